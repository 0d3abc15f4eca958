#include "takeoff/CommandAddSunpou3.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddSunpou3::CommandAddSunpou3(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddSunpou3::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
