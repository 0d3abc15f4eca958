// Escape: step back or undo.
#include "shell/protocol/EscapeHandling.h"

#include "model/CTORMELINDoc.h"
#include "shell/protocol/CommandBaseEditer.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"

void StepBackOrUndoOnEscape(CommandBaseEditer& command, unsigned key, unsigned repeat, unsigned flags) {
  command.CommandBaseEditer::OnKeyDown(key, repeat, flags);
  if (key != vkey::kEscape) return;
  if (CTORMELINDoc* doc = command.View ? command.View->Document() : nullptr) {
    if (command.GetStep() == 1) {
      command.SetStep(0);
    } else {
      doc->Undo();
    }
  }
  command.InvalidateView();
}
