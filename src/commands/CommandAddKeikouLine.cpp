#include "commands/CommandAddKeikouLine.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddKeikouLine::CommandAddKeikouLine(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddKeikouLine::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
