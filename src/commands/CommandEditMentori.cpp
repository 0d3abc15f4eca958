#include "commands/CommandEditMentori.h"

CommandEditMentori::CommandEditMentori(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
