#include "commands/CommandAddSen.h"

CommandAddSen::CommandAddSen(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
