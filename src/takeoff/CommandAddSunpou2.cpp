#include "takeoff/CommandAddSunpou2.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddSunpou2::CommandAddSunpou2(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddSunpou2::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
