#include "commands/CommandAddKeikouEn.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddKeikouEn::CommandAddKeikouEn(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {
  // The prompts come from the builder that also replaces them at run time.
  SetCornerPromptsNoMidpoint();
}

void CommandAddKeikouEn::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
