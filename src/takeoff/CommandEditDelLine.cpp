#include "takeoff/CommandEditDelLine.h"

CommandEditDelLine::CommandEditDelLine(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
