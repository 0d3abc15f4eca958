#include "takeoff/CommandAddMensekiLine.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddMensekiLine::CommandAddMensekiLine(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddMensekiLine::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
