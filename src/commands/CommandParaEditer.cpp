#include "commands/CommandParaEditer.h"

CommandParaEditer::CommandParaEditer(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
