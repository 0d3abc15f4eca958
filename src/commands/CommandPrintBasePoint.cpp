#include "commands/CommandPrintBasePoint.h"

CommandPrintBasePoint::CommandPrintBasePoint(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
