#include "commands/CommandEditSelectArea.h"

#include "shell/protocol/EscapeHandling.h"

CommandEditSelectArea::CommandEditSelectArea(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditSelectArea::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  ResetOrUndoOnEscape(*this, key, repeat, flags);
}
