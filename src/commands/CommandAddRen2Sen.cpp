#include "commands/CommandAddRen2Sen.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddRen2Sen::CommandAddRen2Sen(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddRen2Sen::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
