/*
 * Passes each key press to the shared Escape handling; everything else comes from the base class.
 */
#include "commands/CommandAddSikaku.h"

#include "shell/protocol/EscapeHandling.h"

CommandAddSikaku::CommandAddSikaku(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddSikaku::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
