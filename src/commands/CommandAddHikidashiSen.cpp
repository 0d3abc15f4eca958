#include "commands/CommandAddHikidashiSen.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddHikidashiSen::CommandAddHikidashiSen(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddHikidashiSen::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
