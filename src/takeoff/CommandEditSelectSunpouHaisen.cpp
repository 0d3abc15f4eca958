#include "takeoff/CommandEditSelectSunpouHaisen.h"

#include "shell/protocol/EscapeHandling.h"

CommandEditSelectSunpouHaisen::CommandEditSelectSunpouHaisen(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditSelectSunpouHaisen::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
