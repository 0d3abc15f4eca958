/*
 * Selects takeoff dimensions by window or click through the shared selection, except that Shift
 * leads both past its code ranges.
 */
#include "takeoff/CommandEditSelectSunpouHaisen.h"

#include "model/CTORMELINDoc.h"
#include "shell/protocol/InputCodes.h"

CommandEditSelectSunpouHaisen::CommandEditSelectSunpouHaisen(ViewHost* view, TDPrnCanvas2d* canvas) : TakeoffSelectCommand(view, canvas, kKind) {}

int CommandEditSelectSunpouHaisen::SelectWindow(unsigned flags, double x1, double y1, double x2, double y2) {
  // Goes straight to the document, so `WindowRange` plays no part here.
  if (flags & mouse_flags::kShift) return ActiveDocument()->SelectInsideRect(x1, y1, x2, y2);
  return TakeoffSelectCommand::SelectWindow(flags, x1, y1, x2, y2);
}

void CommandEditSelectSunpouHaisen::ToggleAt(bool left, unsigned flags, int x, int y) {
  // Only this branch skips the base's toggle, and `ClickRange` with it.
  if (flags & mouse_flags::kShift)
    PickIntoSelection(flags, x, y, left ? 1 : 2);
  else
    TakeoffSelectCommand::ToggleAt(left, flags, x, y);
}
