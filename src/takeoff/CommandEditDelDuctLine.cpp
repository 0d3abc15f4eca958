#include "takeoff/CommandEditDelDuctLine.h"

CommandEditDelDuctLine::CommandEditDelDuctLine(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
