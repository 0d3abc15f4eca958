#include "takeoff/CommandAddSunpouMenseki2.h"

CommandAddSunpouMenseki2::CommandAddSunpouMenseki2(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {
  // The prompts come from the builder that also replaces them at run time.
  SetCornerPrompts();
}

void CommandAddSunpouMenseki2::SetCornerPrompts() { SetSharedPrompts("xuaacaa"); }
