#include "takeoff/CommandAddSunpouE1.h"

CommandAddSunpouE1::CommandAddSunpouE1(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
