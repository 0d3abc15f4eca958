#include "takeoff/CommandEditSelectSunpou.h"

CommandEditSelectSunpou::CommandEditSelectSunpou(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
