/*
 * Shortens or lengthens a picked arc by moving one of its ends to the direction of a target point.
 * At step 0 a release of either button goes to PickArc, which holds the arc in a handle and keeps
 * the pick point; at step 1 releases go on to DrawingCommand, and TakePoint receives the target.
 * Stretch then works out the new angles, with the pick point deciding which end moves. The arc is
 * looked up through the handle at each use, and the handle is cleared after a target, on Escape
 * and when the entities are rebuilt.
 */
#include "commands/CommandEditTrimArc.h"

#include <cmath>

#include "geometry/EllipseArc.h"
#include "geometry/GeoPrimitives.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/util/Messages.h"
#include "model/CDataEnko.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"

CommandEditTrimArc::CommandEditTrimArc(ViewHost* view, TDPrnCanvas2d* canvas) : DrawingCommand(view, canvas, kKind) {}

void CommandEditTrimArc::Begin() {
  DrawingCommand::Begin();
  SkipEraseCount = 0;
  Arc.Clear();
}

DrawingCommand::RightDrag CommandEditTrimArc::RightDragAt(int) const { return RightDrag::Midpoint; }
int CommandEditTrimArc::PointBStep(int) const { return -1; }
int CommandEditTrimArc::StepOfPointB(int) const { return -1; }

void CommandEditTrimArc::OnLButtonUp(unsigned flags, int x, int y) {
  if (Step != 0) {
    DrawingCommand::OnLButtonUp(flags, x, y);
    return;
  }
  // At step 0 DrawingCommand is passed over, so that the click picks an arc instead of being taken
  // as a point.
  CommandBaseEditer::OnLButtonUp(flags, x, y);
  if (!ReleaseBelongsToDrag()) PickArc(flags, x, y);
}

void CommandEditTrimArc::OnRButtonUp(unsigned flags, int x, int y) {
  if (Step != 0) {
    DrawingCommand::OnRButtonUp(flags, x, y);
    return;
  }
  CommandBaseEditer::OnRButtonUp(flags, x, y);
  if (!ReleaseBelongsToDrag()) PickArc(flags, x, y);
}

void CommandEditTrimArc::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  if (key == vkey::kEscape) {
    // The arc has to be found and deselected before the handle is cleared, and both before the
    // base class handles the key and may change the step.
    if (CDataEnko* arc = Step == 1 ? Arc.Find<CDataEnko>(Doc()) : nullptr) arc->SetSelected(0);
    Arc.Clear();
  }
  DrawingCommand::OnKeyDown(key, repeat, flags);
}

bool CommandEditTrimArc::OnEntitiesRebuilt() { return Arc.Clear(); }

void CommandEditTrimArc::PickArc(unsigned flags, int x, int y) {
  CTORMELINDoc* doc = Doc();
  if (!Canvas || !doc) return;
  auto* arc = dynamic_cast<CDataEnko*>(PickNearestEntity(flags, x, y, 0));
  if (!arc) return;
  // A full circle has no end to move, so it is deselected again and the step stays at 0.
  if (arc->fullCircle == 1) {
    arc->SetSelected(0);
    StatusPrintf("<<図形は円です>>");
    return;
  }
  Arc.Hold(*doc, *arc);
  Pick = WorldAt(x, y);
  SetStep(1);
  ShowStepHint("図形を選択しました");
}

void CommandEditTrimArc::TakePoint(int, GeoPoint2 point, unsigned) {
  CTORMELINDoc* doc = Doc();
  if (CDataEnko* arc = Arc.Find<CDataEnko>(doc)) {
    CTORMELINDoc::EditScope edit(*doc);
    // Only a successful stretch is marked as a change. The arc is deselected and the command
    // returns to step 0 either way.
    if (Stretch(*arc, point)) edit.MarkChanged();
    arc->SetSelected(0);
  }
  Arc.Clear();
  SetStep(0);
  InvalidateView();
}

bool CommandEditTrimArc::Stretch(CDataEnko& arc, GeoPoint2 target) {
  double s = arc.startAngle, w = arc.arcAngle;
  // Turns a negative sweep into the same arc with a positive one: start 90 with sweep -60 degrees
  // becomes start 30 with sweep 60. The comparisons below rely on s being the lower end.
  if (w < 0) {
    s += w;
    w = -w;
  }
  // Limited to 64 turns, so that an extreme start angle cannot keep the loop running.
  for (int i = 0; s < 0 && i < 64; ++i) s += kGeoFullTurn;
  const double e = s + w;
  // The parameter of the point of the ellipse on the ray towards the target.
  GeoPoint2 m = target;
  // Turns the target back by the tilt, so that the angle can be measured along the ellipse's own
  // axes.
  RotatePointRad(&m.x, &m.y, arc.centreX, arc.centreY, -arc.tiltAngle);
  // Scaling x by the flatness gives the ellipse parameter instead of the plain angle. With
  // flatness 0.5 an offset of (10, 5) becomes (5, 5), a parameter of 45 degrees.
  double t = DirectionAngleRad(0, 0, arc.flatness * (m.x - arc.centreX), m.y - arc.centreY);
  // Moves the target past the start, so that one comparison with e tells inside from outside:
  // start 350 and target 10 degrees give 370.
  if (t - s <= 0) t += kGeoFullTurn;
  double sx = 0, sy = 0, ex = 0, ey = 0;
  PointOnEllipse(&sx, &sy, arc.centreX, arc.centreY, arc.radius, arc.flatness, s, arc.tiltAngle);
  PointOnEllipse(&ex, &ey, arc.centreX, arc.centreY, arc.radius, arc.flatness, e, arc.tiltAngle);
  // The end nearer the pick moves; at equal distances the start does.
  const bool endMoves = std::hypot(Pick.x - ex, Pick.y - ey) < std::hypot(Pick.x - sx, Pick.y - sy);
  // Target inside the arc, which gets shorter. For an arc from 30 to 120 degrees and a target at
  // 90, moving the end leaves start 30, sweep 60; moving the start leaves start 90, sweep 30.
  if (s < t && t < e) {
    arc.startAngle = endMoves ? s : t;
    arc.arcAngle = endMoves ? t - s : e - t;
    StatusPrintf("円弧を伸縮しました1");
  } else if (t > e) {
    // Target outside the arc, which grows. For 30 to 120 degrees and a target at 200, the end
    // moves to give sweep 170; or the start moves to 200 with sweep 360 - 80 = 280, which still
    // ends at 120.
    arc.startAngle = endMoves ? s : t;
    arc.arcAngle = endMoves ? t - s : kGeoFullTurn - (t - e);
    StatusPrintf("円弧を伸縮しました2");
  } else {
    // Reached for example when the target lies exactly on the arc's end; the arc keeps its angles.
    StatusPrintf("<<伸縮できませんでした!!>>");
    return false;
  }
  return true;
}

void CommandEditTrimArc::Preview(unsigned, GeoPoint2) {
  if (Step != 1 || !Canvas || !View) return;
  const double scale = std::fabs(Canvas->ScaleX());
  if (!(scale > 0)) return;
  OverlayPolyline mark;
  mark.argb = 0xFFFF0000;
  // The radius of 2 pixels is converted to drawing units here and back to pixels point by point,
  // so the mark keeps its size at any zoom.
  for (GeoPoint2 p : EllipseOutline(Pick, 2.0 / scale, 1.0, 0, kGeoFullTurn, 0)) {
    Canvas->WorldToDevice(p.x, p.y);
    mark.pointsPx.push_back(p);
  }
  PreviewOverlay overlay;
  overlay.polylines.push_back(std::move(mark));
  View->SetOverlay(std::move(overlay));
}
