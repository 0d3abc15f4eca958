#include "takeoff/CommandEditDelLine.h"

#include "shell/protocol/EscapeHandling.h"

CommandEditDelLine::CommandEditDelLine(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditDelLine::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
