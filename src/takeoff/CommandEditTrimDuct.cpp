#include "takeoff/CommandEditTrimDuct.h"

CommandEditTrimDuct::CommandEditTrimDuct(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
