#include "takeoff/CommandAddSunpouE2.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddSunpouE2::CommandAddSunpouE2(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddSunpouE2::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
