#include "commands/CommandEditText.h"

CommandEditText::CommandEditText(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
