#include "takeoff/CommandAddSunpouMenseki1.h"

CommandAddSunpouMenseki1::CommandAddSunpouMenseki1(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {
  // The prompts come from the builder that also replaces them at run time.
  SetAreaCornerPrompts();
}
