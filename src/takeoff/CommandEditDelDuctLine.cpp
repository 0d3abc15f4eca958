#include "takeoff/CommandEditDelDuctLine.h"

#include "shell/protocol/EscapeHandling.h"

CommandEditDelDuctLine::CommandEditDelDuctLine(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditDelDuctLine::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
