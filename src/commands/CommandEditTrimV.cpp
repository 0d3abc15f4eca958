#include "commands/CommandEditTrimV.h"

#include "shell/protocol/EscapeHandling.h"

CommandEditTrimV::CommandEditTrimV(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditTrimV::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
