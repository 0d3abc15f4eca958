#include "commands/CommandAddMark.h"

CommandAddMark::CommandAddMark(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
