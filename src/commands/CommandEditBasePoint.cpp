#include "commands/CommandEditBasePoint.h"

#include "shell/protocol/EscapeHandling.h"

CommandEditBasePoint::CommandEditBasePoint(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditBasePoint::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
