#include "takeoff/CommandAddMensekiLine.h"

CommandAddMensekiLine::CommandAddMensekiLine(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
