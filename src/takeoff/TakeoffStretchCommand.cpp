/*
 * Moves one end of a picked takeoff line to the foot of a given point and renews its length text.
 * Both buttons feed Release, which walks the steps: the pick stores the line and the pick
 * position, the next release gives the stretch point or point A of a centre pick, and point B
 * completes the latter. Stretch reads what those steps left in the members, so it may only run
 * after them.
 */
#include "takeoff/TakeoffStretchCommand.h"

#include <string>
#include <utility>

#include "geometry/GeoPrimitives.h"
#include "geometry/SegmentOps.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/ViewHost.h"
#include "takeoff/TakeoffInput.h"

TakeoffStretchCommand::TakeoffStretchCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind,
                                             TakeoffLineFamily family)
    : TakeoffLineEditCommand(view, canvas, kind, family) {}

void TakeoffStretchCommand::Begin() {
  TakeoffLineEditCommand::Begin();
  ForgetPicked();
  SetStep(0);
}

void TakeoffStretchCommand::OnLButtonUp(unsigned flags, int x, int y) {
  TakeoffLineEditCommand::OnLButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag()) return;
  Release(true, flags, x, y);
}

void TakeoffStretchCommand::OnRButtonUp(unsigned flags, int x, int y) {
  TakeoffLineEditCommand::OnRButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag()) return;
  Release(false, flags, x, y);
}

void TakeoffStretchCommand::Release(bool left, unsigned flags, int x, int y) {
  if (!CanWork()) return;
  switch (GetStep()) {
    case 0:
      if (!left) return;
      // Kept for Stretch, where it decides which end of the line stays.
      PickPoint = takeoff_input::FreePoint(*this, x, y);
      if (const CDataSunpou* dim = PickDimension(flags, x, y, "図形を選択しました")) {
        Line = CGeoLine(dim->line.startX, dim->line.startY, dim->line.endX, dim->line.endY);
        SetStep(kStretchStep);
      }
      InvalidateView();
      return;
    case kStretchStep: {
      const std::optional<TakenPoint> taken = TakePoint(left, flags, x, y);
      // A right click that found nothing leaves the step as it is, so the user can try again.
      if (!taken) return;
      if (taken->centreA) {
        CentreA = taken->point;
        SetStep(kStretchBStep);
        return;
      }
      StretchPoint = taken->point;
      Stretch();
      return;
    }
    case kStretchBStep:
      if (const std::optional<GeoPoint2> b = TakePointB(left, flags, x, y)) {
        // A at (0,0) and B at (10,4) stretch to (5,2).
        StretchPoint = takeoff_input::Middle(CentreA, *b);
        Stretch();
      }
      return;
    default:
      return;
  }
}

void TakeoffStretchCommand::Stretch() {
  CTORMELINDoc* doc = ActiveDocument();
  CDataSunpou* dim = PickedDimension();
  // With the pick at (2,0) and T at (6,0) the mirrored point is (10,0), as far beyond T as the
  // pick lies before it.
  const GeoPoint2 t = StretchPoint;
  // The pick point mirrored about T: the side of T that the line keeps.
  const GeoPoint2 q{2.0 * t.x - PickPoint.x, 2.0 * t.y - PickPoint.y};
  if (doc && dim && TrimLineToFoot(Line, &NewLine, q.x, q.y, t.x, t.y)) {
    // Kept from the old end: turned round so that the line keeps its
    // direction.
    if (NewLine.x1 == Line.x2 && NewLine.y1 == Line.y2) {
      // If (0,0)-(10,0) keeps its end (10,0) and is cut at (4,0), the result (10,0)-(4,0) becomes
      // (4,0)-(10,0). Without the swap the text angle below would turn by 180 degrees. The exact
      // comparison relies on the kept end being carried over unrounded.
      std::swap(NewLine.x1, NewLine.x2);
      std::swap(NewLine.y1, NewLine.y2);
    }
    const CDataSen line = takeoff_input::LineOf({NewLine.x1, NewLine.y1}, {NewLine.x2, NewLine.y2});
    const std::string text = MeasuredText(*dim, line);

    CTORMELINDoc::EditScope edit(*doc, ViewUpdate::Render);
    dim->line.startX = line.startX;
    dim->line.startY = line.startY;
    dim->line.endX = line.endX;
    dim->line.endY = line.endY;
    dim->text.angle = DirectionAngleDeg(line.startX, line.startY, line.endX, line.endY);
    // The middle of the text box's bottom edge on the middle of the line,
    // moved by the drawing's text base-point shifts.
    dim->text.SetText(text, 1, true, doc->BaseOffsetX, doc->BaseOffsetY,
                      (line.startX + line.endX) * 0.5, (line.startY + line.endY) * 0.5);
    dim->selected = 0;
    // The extent is computed last, once the line and the text both have their new places.
    dim->ComputeExtent(doc->blocks, nullptr);
    edit.MarkChanged();
  }
  // Also reached when the line could not be trimmed: the dimension keeps its geometry, but the
  // pick is dropped all the same.
  if (dim) dim->selected = 0;
  ForgetPicked();
  SetStep(0);
  InvalidateView();
}
