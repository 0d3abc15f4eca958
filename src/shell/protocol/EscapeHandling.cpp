// Escape: step back or undo.
#include "shell/protocol/EscapeHandling.h"

#include "model/CTORMELINDoc.h"
#include "shell/protocol/CommandBaseEditer.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"

namespace {

/// Navigation, then on Escape with a document: the steps from 1 up to
/// `lastStepBack` go back to step 0, every other step undoes.
void OnEscape(CommandBaseEditer& command, unsigned key, unsigned repeat, unsigned flags, int lastStepBack) {
  command.CommandBaseEditer::OnKeyDown(key, repeat, flags);
  if (key != vkey::kEscape) return;
  if (CTORMELINDoc* doc = command.View ? command.View->Document() : nullptr) {
    const int step = command.GetStep();
    if (step >= 1 && step <= lastStepBack) {
      command.SetStep(0);
    } else {
      doc->Undo();
    }
  }
  command.InvalidateView();
}

}  // namespace

void StepBackOrUndoOnEscape(CommandBaseEditer& command, unsigned key, unsigned repeat, unsigned flags) {
  OnEscape(command, key, repeat, flags, 1);
}

void ResetOrUndoOnEscape(CommandBaseEditer& command, unsigned key, unsigned repeat, unsigned flags) {
  OnEscape(command, key, repeat, flags, command.GetStepCount());
}
