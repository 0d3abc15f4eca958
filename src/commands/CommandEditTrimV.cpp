#include "commands/CommandEditTrimV.h"

CommandEditTrimV::CommandEditTrimV(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
