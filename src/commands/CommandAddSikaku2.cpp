#include "commands/CommandAddSikaku2.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddSikaku2::CommandAddSikaku2(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {
  // The prompts come from the builder that also replaces them at run time.
  SetCornerPrompts();
}

void CommandAddSikaku2::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
