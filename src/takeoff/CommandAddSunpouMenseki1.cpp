#include "takeoff/CommandAddSunpouMenseki1.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddSunpouMenseki1::CommandAddSunpouMenseki1(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {
  // The prompts come from the builder that also replaces them at run time.
  SetAreaCornerPrompts();
}

void CommandAddSunpouMenseki1::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
