#include "takeoff/CommandEditSelectSunpouDuct.h"

#include "shell/protocol/EscapeHandling.h"

CommandEditSelectSunpouDuct::CommandEditSelectSunpouDuct(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditSelectSunpouDuct::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
