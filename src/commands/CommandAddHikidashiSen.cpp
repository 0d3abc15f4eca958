#include "commands/CommandAddHikidashiSen.h"

CommandAddHikidashiSen::CommandAddHikidashiSen(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
