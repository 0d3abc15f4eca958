#include "commands/CommandAddRen2Sen.h"

CommandAddRen2Sen::CommandAddRen2Sen(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
