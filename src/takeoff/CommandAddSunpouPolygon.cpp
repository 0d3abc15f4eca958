#include "takeoff/CommandAddSunpouPolygon.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddSunpouPolygon::CommandAddSunpouPolygon(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddSunpouPolygon::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
