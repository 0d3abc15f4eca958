#include "commands/CommandAddText.h"

CommandAddText::CommandAddText(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
