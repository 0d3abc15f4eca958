#include "takeoff/CommandAddSunpouEn.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddSunpouEn::CommandAddSunpouEn(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {
  // The prompts come from the builder that also replaces them at run time.
  SetAreaCornerPrompts();
}

void CommandAddSunpouEn::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
