#include "takeoff/CommandAddSunpou.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddSunpou::CommandAddSunpou(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddSunpou::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
