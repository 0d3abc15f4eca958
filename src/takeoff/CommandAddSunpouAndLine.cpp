#include "takeoff/CommandAddSunpouAndLine.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddSunpouAndLine::CommandAddSunpouAndLine(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddSunpouAndLine::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
