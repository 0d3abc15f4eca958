#include "commands/CommandEditTrimArc.h"

CommandEditTrimArc::CommandEditTrimArc(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
