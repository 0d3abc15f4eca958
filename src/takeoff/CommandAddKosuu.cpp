#include "takeoff/CommandAddKosuu.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddKosuu::CommandAddKosuu(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddKosuu::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
