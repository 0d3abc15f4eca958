#include "takeoff/CommandEditSelectSunpou.h"

#include "shell/protocol/EscapeHandling.h"

CommandEditSelectSunpou::CommandEditSelectSunpou(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditSelectSunpou::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
