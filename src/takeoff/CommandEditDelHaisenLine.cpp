#include "takeoff/CommandEditDelHaisenLine.h"

CommandEditDelHaisenLine::CommandEditDelHaisenLine(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
