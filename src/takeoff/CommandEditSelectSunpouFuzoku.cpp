#include "takeoff/CommandEditSelectSunpouFuzoku.h"

#include "shell/protocol/EscapeHandling.h"

CommandEditSelectSunpouFuzoku::CommandEditSelectSunpouFuzoku(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditSelectSunpouFuzoku::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
