#include "takeoff/CommandAddSunpouMultNoHaisen.h"

CommandAddSunpouMultNoHaisen::CommandAddSunpouMultNoHaisen(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
