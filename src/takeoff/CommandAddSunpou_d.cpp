#include "takeoff/CommandAddSunpou_d.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddSunpou_d::CommandAddSunpou_d(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddSunpou_d::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
