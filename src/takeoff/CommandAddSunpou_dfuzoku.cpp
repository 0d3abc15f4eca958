#include "takeoff/CommandAddSunpou_dfuzoku.h"

CommandAddSunpou_dfuzoku::CommandAddSunpou_dfuzoku(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
