#include "commands/CommandAddKeikouBox.h"

CommandAddKeikouBox::CommandAddKeikouBox(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {
  // The prompts come from the builder that also replaces them at run time.
  SetCornerPromptsNoMidpoint();
}
