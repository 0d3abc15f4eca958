// The window selection and the edit origin.
#include "commands/CommandEditSelectArea.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "geometry/util/Messages.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/EscapeHandling.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/CToolDialogbar.h"

CommandEditSelectArea::CommandEditSelectArea(ViewHost* view, TDPrnCanvas2d* canvas)
    : DrawingCommand(view, canvas, kKind) {}

void CommandEditSelectArea::Begin() {
  DrawingCommand::Begin();
  if (CToolDialogbar* pages = Pages()) pages->Edit.UpdateSelectByAttributeButton();
}

void CommandEditSelectArea::TakePoint(int step, GeoPoint2 point, unsigned) {
  if (step == 0) {
    // Both corners start on the same point, so the second does not keep a corner of the previous
    // window.
    FirstCorner = SecondCorner = point;
    SetStep(1);
  } else if (step == 1) {
    SecondCorner = point;
    SelectWindow();
    // Step 2 takes no points through here; its clicks are handled in the two release handlers.
    SetStep(2);
  }
}

void CommandEditSelectArea::SelectWindow() {
  SelectInWindow(FirstCorner, SecondCorner);
  InvalidateView();
}

// Called after each handled release, since a click may have changed the selection that the button
// on the edit page depends on.
void CommandEditSelectArea::AfterRelease() {
  if (CToolDialogbar* pages = Pages()) pages->Edit.UpdateSelectByAttributeButton();
  if (View && View->Tools()) View->Tools()->SetRedrawCountdown(1);
}

void CommandEditSelectArea::OnLButtonUp(unsigned flags, int x, int y) {
  // Goes past DrawingCommand to CommandBaseEditer, because this class decides itself whether a
  // release gives a corner or picks an entity.
  CommandBaseEditer::OnLButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag() || !Canvas || !Doc()) return;
  if (Step == 2) {
    PickIntoSelection(flags, x, y, 1);
    ShowStepHint("左ボタンで線分・円を選択・解除します");
    InvalidateView();
  } else {
    // A left click takes the position under the cursor as it is, without looking for an existing
    // point.
    TakePoint(Step, WorldAt(x, y), flags);
  }
  LastBand = ClientPoint{x, y};
  AfterRelease();
}

bool CommandEditSelectArea::MoveOriginByDrag(unsigned flags, int x, int y, bool& dragged) {
  // Measured in pixels from the press; client y grows downwards, so an upward drag has a negative
  // dy. With a threshold of 10, a move of (3, -25) is up and (25, 3) is right, while (25, -25) is
  // neither and is treated as a click, as are drags to the left or down.
  const int dx = x - RightPress.x;
  const int dy = y - RightPress.y;
  const bool up = -dy > DragThreshold && std::abs(dx) < DragThreshold;
  const bool right = dx > DragThreshold && std::abs(dy) < DragThreshold;
  // Reported apart from the return value: a drag that finds no point returns false, but the caller
  // must still not treat it as a pick.
  dragged = up || right;
  if (!dragged) return false;
  GeoPoint2 point;
  bool found = false;
  if (up) {
    // The search is made at the press, not at the release; the drag only chooses which kind of
    // point is wanted.
    SnapToPoint(flags, RightPress.x, RightPress.y, point.x, point.y, found);
  } else {
    SnapToMidpoint(flags, RightPress.x, RightPress.y, point.x, point.y, found);
  }
  if (!found) return false;
  // Not checked for null here: OnRButtonUp calls this only after testing Doc().
  CTORMELINDoc* doc = Doc();
  doc->editBaseX = point.x;
  doc->editBaseY = point.y;
  StatusPrintf(up ? "編集原点を線分の端点(交点) %f,%f に変更しました\n" : "編集原点を円の中心点 %f,%f に変更しました\n",
               point.x, point.y);
  if (View) View->UpdateAllViews(0);
  return true;
}

void CommandEditSelectArea::OnRButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnRButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag() || !Canvas || !Doc()) return;
  GeoPoint2 point;
  if (Step == 2) {
    bool dragged = false;
    MoveOriginByDrag(flags, x, y, dragged);
    if (!dragged) {
      PickIntoSelection(flags, x, y, 2);
      ShowStepHint("右ボタンで文字を選択・解除します");
      InvalidateView();
    }
  } else if (Step == 0) {
    // The first corner needs an existing point on a right click; without one the step stays at 0
    // and the click has no further effect. The second corner falls back to the cursor position
    // instead.
    if (!FoundPointAt(flags, x, y, point)) return;
    TakePoint(0, point, flags);
  } else {
    if (!FoundPointAt(flags, x, y, point)) point = WorldAt(x, y);
    TakePoint(1, point, flags);
    if (View) View->UpdateAllViews(0);
  }
  LastBand = ClientPoint{x, y};
  AfterRelease();
}

void CommandEditSelectArea::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  ResetOrUndoOnEscape(*this, key, repeat, flags);
}

void CommandEditSelectArea::Preview(unsigned flags, GeoPoint2 cursor) {
  if (Step != 1) return;
  GeoPoint2 corner = cursor;
  if (flags & mouse_flags::kShift) {
    const double dx = cursor.x - FirstCorner.x;
    const double dy = cursor.y - FirstCorner.y;
    // The shorter side sets the square and copysign keeps it on the cursor's side of the corner:
    // offsets of 30 and -20 give 20 and -20.
    const double side = std::min(std::fabs(dx), std::fabs(dy));
    corner = {FirstCorner.x + std::copysign(side, dx), FirstCorner.y + std::copysign(side, dy)};
  }
  const GeoPoint2 a = FirstCorner;
  // The first corner is repeated at the end to close the outline.
  ShowBand({{a, {corner.x, a.y}, corner, {a.x, corner.y}, a}});
}
