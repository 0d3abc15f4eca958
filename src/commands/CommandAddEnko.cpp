#include "commands/CommandAddEnko.h"

#include <cmath>
#include <memory>

#include "geometry/GeoPrimitives.h"
#include "geometry/util/Messages.h"
#include "model/CDataEnko.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/InputCodes.h"
#include "toolbars/CToolDialogbar.h"

namespace {

constexpr double kDegToRad = kGeoPi / 180.0;

/// The signed sweep from a to b (radians, both in [0, 2π)) in the sense.
double Sweep(double a, double b, bool clockwise) {
  if (clockwise) return a > b ? b - a : -(kGeoFullTurn - (b - a));
  return b > a ? b - a : kGeoFullTurn - (a - b);
}

}  // namespace

CommandAddEnko::CommandAddEnko(ViewHost* view, TDPrnCanvas2d* canvas) : DrawingCommand(view, canvas, kKind) {}

void CommandAddEnko::Begin() {
  DrawingCommand::Begin();
  SkipEraseCount = 1;
}

DrawingCommand::RightDrag CommandAddEnko::RightDragAt(int) const { return RightDrag::Midpoint; }
int CommandAddEnko::PointBStep(int) const { return -1; }
int CommandAddEnko::StepOfPointB(int) const { return -1; }

void CommandAddEnko::OnViewRefit() {
  if (const CToolDialogbar* pages = Pages()) {
    const CToolDlgEnko& page = pages->Enko;
    Radius = page.Radius;
    RadiusSet = page.RadiusSet();
    Flatness = page.Flatness;
    FlatnessSet = page.FlatnessSet();
    Tilt = page.Angle;
    TiltSet = page.AngleSet();
  }
  const CTORMELINDoc* doc = Doc();
  Scale = doc ? DrawingInput::WriteGroupScale(*doc) : 1.0;
}

double CommandAddEnko::TiltRad() const { return Elliptic() && TiltSet ? Tilt * kDegToRad : 0.0; }

double CommandAddEnko::RadiusMm() const {
  // Typed radii are at full size for circular and elliptic arcs alike.
  if (RadiusSet) return Radius / Scale;
  return PointDistance(Centre.x, Centre.y, StartPoint.x, StartPoint.y);
}

bool CommandAddEnko::OnClockwiseSide(GeoPoint2 cursor) const {
  GeoPoint2 s = StartPoint;
  if (Elliptic()) {
    RotatePointRad(&s.x, &s.y, Centre.x, Centre.y, -TiltRad());
    RotatePointRad(&cursor.x, &cursor.y, Centre.x, Centre.y, -TiltRad());
  }
  const int side = SideOfLine(CGeoLine(Centre.x, Centre.y, s.x, s.y), cursor.x, cursor.y);
  if (side == 0) return !Elliptic();
  return side < 0;
}

void CommandAddEnko::TakePoint(int step, GeoPoint2 point, unsigned) {
  OnViewRefit();
  SkipEraseCount = 1;
  if (step == 0) {
    Centre = point;
    SetStep(1);
  } else if (step == 1) {
    StartPoint = point;
    Clockwise = !Elliptic();
    PreviewCount = 0;
    PreviousAngle = 0.0;
    SetStep(2);
  } else if (Build(point)) {
    SetStep(0);
  }
}

bool CommandAddEnko::Build(GeoPoint2 end) {
  EndPoint = end;
  const double r = RadiusMm();
  double a = 0.0, b = 0.0, flatness = 1.0;
  if (!Elliptic()) {
    a = DirectionAngleRad(Centre.x, Centre.y, StartPoint.x, StartPoint.y);
    b = DirectionAngleRad(Centre.x, Centre.y, end.x, end.y);
  } else {
    flatness = Flatness / 100.0;
    // An ellipse without a second axis has no parametric angles.
    if (!(flatness > 0)) {
      StatusPrintf("始点と終点が同じです");
      return false;
    }
    // The parametric angle of the point of the ellipse on the ray from
    // the centre: tan t = y / (flatness · x) in the ellipse's axes.
    auto parametric = [&](GeoPoint2 p) {
      RotatePointRad(&p.x, &p.y, Centre.x, Centre.y, -TiltRad());
      return DirectionAngleRad(0, 0, flatness * (p.x - Centre.x), p.y - Centre.y);
    };
    a = parametric(StartPoint);
    b = parametric(end);
  }
  // Directions are in [0, 2π): just below 2π is as near 0 as just above.
  const double apart = std::fabs(a - b);
  if (apart < 1e-12 || std::fabs(apart - kGeoFullTurn) < 1e-12) {
    StatusPrintf("始点と終点が同じです");
    return false;
  }
  if (!(r > 0)) return false;
  auto arc = std::make_unique<CDataEnko>(Centre.x, Centre.y, r);
  arc->flatness = flatness;
  arc->tiltAngle = TiltRad();
  arc->startAngle = a;
  arc->arcAngle = Sweep(a, b, Clockwise);
  arc->fullCircle = Elliptic() ? 2 : 0;
  std::vector<std::unique_ptr<CData>> figure;
  figure.push_back(std::move(arc));
  return AddFigure(std::move(figure)) > 0;
}

void CommandAddEnko::Preview(unsigned, GeoPoint2 cursor) {
  if (Step != 1 && Step != 2) return;
  const double flatness = Elliptic() ? Flatness / 100.0 : 1.0;
  if (Step == 1) {
    // The figure that a start point at the cursor would give.
    const double r = RadiusSet ? Radius / Scale : PointDistance(Centre.x, Centre.y, cursor.x, cursor.y);
    ShowBand({EllipseOutline(Centre, r, flatness, 0, kGeoFullTurn, TiltRad())});
    return;
  }
  // The sense: the side of the cursor, after five previews only when it
  // crosses the line near the radius.
  const double angle = AngleAtVertex(StartPoint.x, StartPoint.y, Centre.x, Centre.y, cursor.x, cursor.y);
  if (PreviewCount < 5) {
    Clockwise = OnClockwiseSide(cursor);
  } else {
    const bool wasNear = PreviousAngle > -45 && PreviousAngle <= 0;
    const bool isNear = angle > 0 && angle < 45;
    if (wasNear && isNear) Clockwise = OnClockwiseSide(cursor);
    const bool wasOther = PreviousAngle > 0 && PreviousAngle < 45;
    const bool isOther = angle > -45 && angle <= 0;
    if (wasOther && isOther) Clockwise = OnClockwiseSide(cursor);
  }
  ++PreviewCount;
  PreviousAngle = angle;
  ShowBand({{Centre, StartPoint},
            {Centre, cursor},
            EllipseOutline(Centre, RadiusMm(), flatness, 0, kGeoFullTurn, TiltRad())});
}

void CommandAddEnko::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  CommandBaseEditer::OnKeyDown(key, repeat, flags);
  if (key != vkey::kEscape) return;
  if (CTORMELINDoc* doc = Doc()) {
    if (Step == 2) {
      SetStep(1);
    } else if (Step == 1) {
      SetStep(0);
    } else {
      doc->Undo();
    }
  }
  InvalidateView();
}
