#include "takeoff/CommandEditSelectSunpouFuzoku.h"

CommandEditSelectSunpouFuzoku::CommandEditSelectSunpouFuzoku(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
