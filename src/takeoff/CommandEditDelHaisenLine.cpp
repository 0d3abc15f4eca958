#include "takeoff/CommandEditDelHaisenLine.h"

#include "shell/protocol/EscapeHandling.h"

CommandEditDelHaisenLine::CommandEditDelHaisenLine(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditDelHaisenLine::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
