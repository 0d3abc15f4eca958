// The point arithmetic of the drawing commands.
#include "commands/DrawingInput.h"

#include <cmath>

#include "geometry/GeoPrimitives.h"
#include "geometry/util/Rounding.h"
#include "model/CJwwDoc.h"
#include "shell/protocol/InputCodes.h"

namespace DrawingInput {

namespace {

// Constrains a second point against a first, converts full-size lengths to drawing millimetres,
// and builds and places boxes. Results depend only on the arguments; nothing is kept between
// calls. Angles mostly arrive in degrees and become radians just before the trigonometry, while a
// Box stores its tilt in radians. Centre and PlaceByNearestReference work from a box's corners,
// not from its dx and dy.
constexpr double kDegToRad = kGeoPi / 180.0;

/// The direction S→E rounded to the nearest whole multiple of `step`
/// degrees; `projected` is the distance S–E projected onto it.
GeoPoint2 OnRoundedDirection(GeoPoint2 s, GeoPoint2 e, double stepDeg, bool fixedLength, double lengthMm) {
  const double angle = DirectionAngleDeg(s.x, s.y, e.x, e.y);
  // With a step of 15, a direction of 50 gives 3.33, rounded to 3, so 45 degrees. The step must
  // not be zero.
  const double rounded = RoundHalfUpDecimals(angle / stepDeg, 0) * stepDeg;
  double length = lengthMm;
  // The cosine drops E perpendicularly onto the rounded direction: 10 long at 50 degrees becomes
  // about 9.96 at 45.
  if (!fixedLength) length = std::hypot(e.x - s.x, e.y - s.y) * std::cos((angle - rounded) * kDegToRad);
  const double r = rounded * kDegToRad;
  return {s.x + length * std::cos(r), s.y + length * std::sin(r)};
}

}  // namespace

GeoPoint2 ConstrainEndPoint(GeoPoint2 start, GeoPoint2 end, const EndPointRule& rule, unsigned flags) {
  const bool shift = (flags & mouse_flags::kShift) != 0;
  const bool ctrl = (flags & mouse_flags::kControl) != 0;
  // A set tilt of 0 counts as no tilt, which keeps a zero divisor out of OnRoundedDirection and
  // lets the length or the modifier keys decide.
  const bool tilt = rule.tiltSet && std::fabs(rule.tiltDeg) > 1e-6;
  if (tilt) return OnRoundedDirection(start, end, rule.tiltDeg, rule.lengthSet, rule.lengthMm);
  if (rule.lengthSet) {
    const double r = DirectionAngleDeg(start.x, start.y, end.x, end.y) * kDegToRad;
    return {start.x + rule.lengthMm * std::cos(r), start.y + rule.lengthMm * std::sin(r)};
  }
  if (shift && !ctrl) {
    if (std::fabs(end.y - start.y) > std::fabs(end.x - start.x)) return {start.x, end.y};
    return {end.x, start.y};
  }
  if (shift && ctrl) return OnRoundedDirection(start, end, rule.angleStepDeg, false, 0.0);
  return end;
}

GeoPoint2 Midpoint(GeoPoint2 a, GeoPoint2 b) { return {(a.x + b.x) * 0.5, (a.y + b.y) * 0.5}; }

double WriteGroupScale(const CJwwDoc& doc) {
  const double scale = doc.GroupDrawScale[doc.WriteLayerGroup() % 16];
  // NaN fails the first test and infinity the second, so ToDrawingMm divides by a positive finite
  // number.
  return scale > 0.0 && std::isfinite(scale) ? scale : 1.0;
}

// At a group scale of 50, a typed 1000 becomes 20.
double ToDrawingMm(const CJwwDoc& doc, double fullSizeMm) { return fullSizeMm / WriteGroupScale(doc); }

GeoPoint2 Box::Centre() const {
  GeoPoint2 c;
  for (const GeoPoint2& p : corners) {
    c.x += p.x * 0.25;
    c.y += p.y * 0.25;
  }
  return c;
}

Box BoxByCorners(GeoPoint2 s, GeoPoint2 e, bool tiltSet, double tiltDeg, bool square) {
  Box box;
  box.tiltRad = tiltSet ? tiltDeg * kDegToRad : 0.0;
  // E is turned back about S so that dx and dy are measured along the box's own axes; the loop
  // below turns the corners forward again by the same angle.
  if (tiltSet) RotatePointRad(&e.x, &e.y, s.x, s.y, -box.tiltRad);
  box.dx = e.x - s.x;
  box.dy = e.y - s.y;
  if (square) {
    if (std::fabs(box.dy) > std::fabs(box.dx)) {
      box.dy = std::copysign(std::fabs(box.dx), box.dy >= 0 ? 1.0 : -1.0);
    } else {
      box.dx = std::copysign(std::fabs(box.dy), box.dx >= 0 ? 1.0 : -1.0);
    }
  }
  const GeoPoint2 local[4] = {{0, 0}, {0, box.dy}, {box.dx, box.dy}, {box.dx, 0}};
  for (int i = 0; i < 4; ++i) {
    GeoPoint2 p{s.x + local[i].x, s.y + local[i].y};
    RotatePointRad(&p.x, &p.y, s.x, s.y, box.tiltRad);
    box.corners[i] = p;
  }
  return box;
}

Box BoxAroundCentre(GeoPoint2 centre, double width, double height, double tiltRad) {
  Box box;
  box.dx = width;
  box.dy = height;
  box.tiltRad = tiltRad;
  BoxCornersByBasePoint(box.corners, 8, centre.x, centre.y, width, height, tiltRad);
  return box;
}

Box PlaceByNearestReference(const Box& centred, GeoPoint2 direction) {
  const GeoPoint2 centre = centred.Centre();
  GeoPoint2 best{};
  double bestSquare = 0.0;
  for (int code = 0; code <= 8; ++code) {
    GeoPoint2 r;
    BoxReferencePoint(centred.corners, code, &r.x, &r.y);
    double square = (r.x - direction.x) * (r.x - direction.x) + (r.y - direction.y) * (r.y - direction.y);
    // Points within 0.01 of the target all count as distance zero, so the lowest code among them
    // wins.
    if (square < 1e-4) square = 0.0;
    if (code == 0 || square < bestSquare) {
      best = r;
      bestSquare = square;
    }
  }
  // The centre moves onto the chosen point. A 40 × 20 box centred on (0, 0) with (20, 10) chosen
  // then spans 0 to 40 and 0 to 20.
  Box placed = centred;
  for (GeoPoint2& p : placed.corners) {
    p.x += best.x - centre.x;
    p.y += best.y - centre.y;
  }
  return placed;
}

}  // namespace DrawingInput
