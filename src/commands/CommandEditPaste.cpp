#include "commands/CommandEditPaste.h"

#include "shell/protocol/EscapeHandling.h"

CommandEditPaste::CommandEditPaste(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditPaste::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
