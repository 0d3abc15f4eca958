#include "commands/CommandAddText.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddText::CommandAddText(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddText::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
