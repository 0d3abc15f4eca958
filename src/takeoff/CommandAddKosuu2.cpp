#include "takeoff/CommandAddKosuu2.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddKosuu2::CommandAddKosuu2(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddKosuu2::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
