#include "takeoff/CommandAddSunpouPolygon.h"

CommandAddSunpouPolygon::CommandAddSunpouPolygon(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
