#include "commands/CommandAddEnko.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddEnko::CommandAddEnko(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddEnko::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
