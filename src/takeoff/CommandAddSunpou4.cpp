#include "takeoff/CommandAddSunpou4.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddSunpou4::CommandAddSunpou4(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddSunpou4::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
