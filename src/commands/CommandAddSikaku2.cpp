#include "commands/CommandAddSikaku2.h"

CommandAddSikaku2::CommandAddSikaku2(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {
  // The prompts come from the builder that also replaces them at run time.
  SetCornerPrompts();
}
