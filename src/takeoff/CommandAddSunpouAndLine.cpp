#include "takeoff/CommandAddSunpouAndLine.h"

CommandAddSunpouAndLine::CommandAddSunpouAndLine(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
