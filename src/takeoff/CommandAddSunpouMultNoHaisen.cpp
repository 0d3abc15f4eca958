#include "takeoff/CommandAddSunpouMultNoHaisen.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddSunpouMultNoHaisen::CommandAddSunpouMultNoHaisen(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddSunpouMultNoHaisen::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
