#include "takeoff/CommandEditSelectSunpouHaisen.h"

CommandEditSelectSunpouHaisen::CommandEditSelectSunpouHaisen(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
