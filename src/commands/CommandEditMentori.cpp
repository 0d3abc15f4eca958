#include "commands/CommandEditMentori.h"

#include "shell/protocol/EscapeHandling.h"

CommandEditMentori::CommandEditMentori(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandEditMentori::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
