#include "takeoff/CommandEditSelectSuuryoumoji.h"

#include "shell/protocol/EscapeHandling.h"

CommandEditSelectSuuryoumoji::CommandEditSelectSuuryoumoji(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditSelectSuuryoumoji::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
