#include "commands/CommandEditTrimArc.h"

#include "shell/protocol/EscapeHandling.h"

CommandEditTrimArc::CommandEditTrimArc(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditTrimArc::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
