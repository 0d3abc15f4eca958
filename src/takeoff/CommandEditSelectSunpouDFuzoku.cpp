#include "takeoff/CommandEditSelectSunpouDFuzoku.h"

#include "shell/protocol/EscapeHandling.h"

CommandEditSelectSunpouDFuzoku::CommandEditSelectSunpouDFuzoku(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditSelectSunpouDFuzoku::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
