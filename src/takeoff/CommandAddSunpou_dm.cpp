#include "takeoff/CommandAddSunpou_dm.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddSunpou_dm::CommandAddSunpou_dm(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddSunpou_dm::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
