#include "commands/CommandAddSikaku.h"

CommandAddSikaku::CommandAddSikaku(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
