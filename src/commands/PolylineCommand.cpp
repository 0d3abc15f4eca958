// Polylines point by point.
#include "commands/PolylineCommand.h"

#include "geometry/GeoPrimitives.h"
#include "geometry/util/Messages.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/InputCodes.h"

// Collects points click by click and has the derived command build its figure from them on Enter.
// TakePoint and Preview both use Constrained, so the band follows the same rule as the click.
// After each point taken or dropped, the step is 0 for an empty list, 1 for one point and 2 for
// more. Setting step 0 empties the list, so Finish has to run before it.
PolylineCommand::PolylineCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind)
    : DrawingCommand(view, canvas, kind) {}

void PolylineCommand::Begin() {
  Points.clear();
  DrawingCommand::Begin();
  AngleStep = 15.0;
}

void PolylineCommand::SetStep(int step) {
  DrawingCommand::SetStep(step);
  if (Step == 0) Points.clear();
}

DrawingCommand::RightDrag PolylineCommand::RightDragAt(int) const { return RightDrag::Midpoint; }
int PolylineCommand::PointBStep(int) const { return -1; }
int PolylineCommand::StepOfPointB(int) const { return -1; }

GeoPoint2 PolylineCommand::Constrained(GeoPoint2 point, unsigned flags) const {
  if (Points.empty()) return point;
  DrawingInput::EndPointRule rule = BoxPageAngleRule();
  rule.angleStepDeg = AngleStep;
  return DrawingInput::ConstrainEndPoint(Points.back(), point, rule, flags);
}

void PolylineCommand::TakePoint(int, GeoPoint2 point, unsigned flags) {
  point = Constrained(point, flags);
  // Written as a negated comparison, so a NaN distance is refused as well as a zero one.
  if (!Points.empty() && !(PointDistance(Points.back().x, Points.back().y, point.x, point.y) > 0)) return;
  // With 199 points held, the 200th is refused.
  if (static_cast<int>(Points.size()) >= kMaxPoints) {
    // The points so far stay: Enter still builds them.
    MessagePrintf("ポイント数は、%dまでです", kMaxPoints);
    return;
  }
  Points.push_back(point);
  SkipEraseCount = 10;
  SetStep(Points.size() == 1 ? 1 : 2);
}

void PolylineCommand::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  CommandBaseEditer::OnKeyDown(key, repeat, flags);
  if (key == vkey::kReturn) {
    if (Step >= 1 && Doc()) {
      Finish();
      SetStep(0);
    }
    return;
  }
  if (key != vkey::kEscape) return;
  if (CTORMELINDoc* doc = Doc()) {
    if (Points.empty()) {
      doc->Undo();
      SetStep(0);
    } else {
      // Only the pending point goes; earlier changes of the drawing stay.
      Points.pop_back();
      const std::vector<GeoPoint2> kept = Points;
      // Escape with three points leaves two at step 2, with two leaves one at step 1, and with one
      // leaves none at step 0.
      SetStep(kept.empty() ? 0 : kept.size() == 1 ? 1 : 2);
      Points = kept;
    }
  }
  SkipEraseCount = 0;
  InvalidateView();
}

void PolylineCommand::Preview(unsigned flags, GeoPoint2 cursor) {
  if (Points.empty()) return;
  // The band is a copy, so the cursor's point never enters Points.
  std::vector<GeoPoint2> band = Points;
  band.push_back(Constrained(cursor, flags));
  ShowBand({band});
}
