#include "commands/CommandAddKeikouLine.h"

CommandAddKeikouLine::CommandAddKeikouLine(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
