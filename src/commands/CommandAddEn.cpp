#include "commands/CommandAddEn.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddEn::CommandAddEn(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {
  // The prompts come from the builder that also replaces them at run time.
  SetCornerPrompts();
}

void CommandAddEn::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
