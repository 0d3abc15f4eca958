#include "takeoff/CommandEditSelectSunpouDuct.h"

CommandEditSelectSunpouDuct::CommandEditSelectSunpouDuct(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
