#include "takeoff/CommandAddSunpou_dm.h"

CommandAddSunpou_dm::CommandAddSunpou_dm(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
