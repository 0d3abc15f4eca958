#include "takeoff/CommandAddSunpouE1.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddSunpouE1::CommandAddSunpouE1(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddSunpouE1::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
