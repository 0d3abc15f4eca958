#include "commands/CommandEditPaste.h"

CommandEditPaste::CommandEditPaste(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
