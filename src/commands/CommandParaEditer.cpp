#include "commands/CommandParaEditer.h"

#include "shell/protocol/EscapeHandling.h"

CommandParaEditer::CommandParaEditer(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandParaEditer::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
