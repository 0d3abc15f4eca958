#include "commands/CommandEditSelectArea.h"

CommandEditSelectArea::CommandEditSelectArea(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
