#include "commands/CommandAddEnko.h"

CommandAddEnko::CommandAddEnko(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
