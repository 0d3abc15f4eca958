#include "commands/CommandEditBasePoint.h"

CommandEditBasePoint::CommandEditBasePoint(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
