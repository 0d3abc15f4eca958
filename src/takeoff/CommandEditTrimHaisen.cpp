#include "takeoff/CommandEditTrimHaisen.h"

CommandEditTrimHaisen::CommandEditTrimHaisen(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
