#include "commands/CommandEditText.h"

#include "shell/protocol/EscapeHandling.h"

CommandEditText::CommandEditText(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditText::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
