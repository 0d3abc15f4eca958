#include "takeoff/CommandAddSunpouMenseki2.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddSunpouMenseki2::CommandAddSunpouMenseki2(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {
  // The prompts come from the builder that also replaces them at run time.
  SetCornerPrompts();
}

void CommandAddSunpouMenseki2::SetCornerPrompts() { SetSharedPrompts("xuaacaa"); }

void CommandAddSunpouMenseki2::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
