#include "commands/CommandAddMark.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddMark::CommandAddMark(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddMark::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
