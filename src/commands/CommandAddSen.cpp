#include "commands/CommandAddSen.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddSen::CommandAddSen(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddSen::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
