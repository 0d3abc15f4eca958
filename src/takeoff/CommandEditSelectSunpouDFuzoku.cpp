#include "takeoff/CommandEditSelectSunpouDFuzoku.h"

CommandEditSelectSunpouDFuzoku::CommandEditSelectSunpouDFuzoku(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
