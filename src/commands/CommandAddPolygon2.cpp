/*
 * Collects clicked points in Points and turns them into triangles on Finish. Step 0 means an empty
 * list, step 1 one point and step 2 two or more, and SetStep, TakePoint and OnKeyDown keep list
 * and step in line. The release handlers record which button was used, because TakePoint treats a
 * right release as a possible closing click.
 */
#include "commands/CommandAddPolygon2.h"

#include "commands/SolidTriangles.h"
#include "geometry/GeoPrimitives.h"
#include "geometry/util/Messages.h"
#include "model/CData.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/ToolHost.h"

CommandAddPolygon2::CommandAddPolygon2(ViewHost* view, TDPrnCanvas2d* canvas) : DrawingCommand(view, canvas, kKind) {
  Prompts.assign({"始点を指定してください <L>任意点 <R>検索点", "次点を指定してください <L>任意点 <R>検索点",
                  "次点を指定してください <L>任意点 <R>検索点 <Enter>作図",
                  "次点を指定してください <L>任意点 <R>検索点 <Enter>作図"});
}

void CommandAddPolygon2::Begin() {
  DrawingCommand::Begin();
  AngleStep = 15.0;
}

void CommandAddPolygon2::SetStep(int step) {
  if (step == 0) Points.clear();
  DrawingCommand::SetStep(step);
}

void CommandAddPolygon2::OnLButtonUp(unsigned flags, int x, int y) {
  rightRelease_ = false;
  DrawingCommand::OnLButtonUp(flags, x, y);
}

void CommandAddPolygon2::OnRButtonUp(unsigned flags, int x, int y) {
  rightRelease_ = true;
  DrawingCommand::OnRButtonUp(flags, x, y);
  rightRelease_ = false;
}

GeoPoint2 CommandAddPolygon2::Constrained(GeoPoint2 point, unsigned flags) const {
  if (Points.empty()) return point;
  return ConstrainedByLinePage(Points.back(), point, AngleStep, flags);
}

void CommandAddPolygon2::TakePoint(int step, GeoPoint2 point, unsigned flags) {
  // SetStep(0) empties the list before the first point goes in, so nothing of an earlier polygon
  // remains.
  if (step == 0 || Points.empty()) {
    SetStep(0);
    Points.push_back(point);
    SetStep(1);
    return;
  }
  const GeoPoint2 p = Constrained(point, flags);
  if (step >= 2) {
    if (rightRelease_) {
      const GeoPoint2 first = Points.front();
      // The comparison is exact: only a release that, after the constraint, lands on the first
      // point's very coordinates closes the polygon. The closing point is not stored again.
      if (PointDistance(p.x, p.y, first.x, first.y) == 0) {
        Finish();
        return;
      }
    } else {
      const GeoPoint2 last = Points.back();
      const double dx = p.x - last.x, dy = p.y - last.y;
      // A left click within 0.01 of the last point is ignored and the step stays, so a double
      // click does not store the point twice.
      if (dx * dx + dy * dy < 1e-4) return;
    }
  }
  // With 199 points stored, another would make 200 and empties the list. The closing click is
  // handled earlier, so a full polygon can still be finished.
  if (static_cast<int>(Points.size()) + 1 > kMaxPoints) {
    // The list starts again from its first point (the step of an empty list).
    Points.clear();
    MessagePrintf("ポイント数は、%dまでです", kMaxPoints);
    SetStep(0);
    return;
  }
  Points.push_back(p);
  SetStep(2);
}

void CommandAddPolygon2::Finish() {
  CTORMELINDoc* doc = Doc();
  // Fewer than three points enclose no area: nothing is added, but the command still starts again.
  if (doc && Points.size() >= 3) {
    AddSolids(TriangleSolids(Points, 1.0, SolidColour()));
  }
  if (View && View->Tools()) View->Tools()->SetRedrawCountdown(0);
  SetStep(0);
  InvalidateView();
}

void CommandAddPolygon2::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  CommandBaseEditer::OnKeyDown(key, repeat, flags);
  if (key == vkey::kReturn) {
    if (Step >= 1) Finish();
    return;
  }
  if (key != vkey::kEscape) return;
  if (!Points.empty()) {
    Points.pop_back();
    if (Points.empty()) {
      SetStep(0);
    } else {
      // Going from three points to two stays at step 2; going from two to one returns to step 1.
      DrawingCommand::SetStep(Points.size() == 1 ? 1 : 2);
    }
  } else if (CTORMELINDoc* doc = Doc()) {
    doc->Undo();
    SetStep(0);
  }
  InvalidateView();
}

void CommandAddPolygon2::Preview(unsigned flags, GeoPoint2 cursor) {
  if (Points.empty()) return;
  std::vector<GeoPoint2> band = Points;
  // The band runs through the stored points to the constrained cursor and is left open.
  band.push_back(Constrained(cursor, flags));
  ShowBand({band});
}
