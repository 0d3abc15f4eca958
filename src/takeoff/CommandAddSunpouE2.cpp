#include "takeoff/CommandAddSunpouE2.h"

CommandAddSunpouE2::CommandAddSunpouE2(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
