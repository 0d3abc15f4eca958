#include "takeoff/CommandEditTrimDuct.h"

#include "shell/protocol/EscapeHandling.h"

CommandEditTrimDuct::CommandEditTrimDuct(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditTrimDuct::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
