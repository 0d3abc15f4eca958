#include "takeoff/CommandEditTrimHaisen.h"

#include "shell/protocol/EscapeHandling.h"

CommandEditTrimHaisen::CommandEditTrimHaisen(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditTrimHaisen::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
