#include "commands/CommandAddKeikouBox.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddKeikouBox::CommandAddKeikouBox(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {
  // The prompts come from the builder that also replaces them at run time.
  SetCornerPromptsNoMidpoint();
}

void CommandAddKeikouBox::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
