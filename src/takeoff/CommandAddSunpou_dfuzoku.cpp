#include "takeoff/CommandAddSunpou_dfuzoku.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddSunpou_dfuzoku::CommandAddSunpou_dfuzoku(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddSunpou_dfuzoku::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
