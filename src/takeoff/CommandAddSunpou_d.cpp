#include "takeoff/CommandAddSunpou_d.h"

CommandAddSunpou_d::CommandAddSunpou_d(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
