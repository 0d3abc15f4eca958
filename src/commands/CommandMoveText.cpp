#include "commands/CommandMoveText.h"

#include "shell/protocol/EscapeHandling.h"

CommandMoveText::CommandMoveText(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandMoveText::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
