#include "takeoff/CommandEditTrim.h"

#include "shell/protocol/EscapeHandling.h"

CommandEditTrim::CommandEditTrim(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditTrim::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
