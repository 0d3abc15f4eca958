#include "commands/CommandAddPolygon2.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddPolygon2::CommandAddPolygon2(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddPolygon2::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
