#include "commands/CommandAddPolygon.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddPolygon::CommandAddPolygon(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddPolygon::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
