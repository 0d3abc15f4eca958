#include "geometry/GeoPrimitives.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegPerRad = 180.0 / kGeoPi;
constexpr double kRadPerDeg = kGeoPi / 180.0;

// Segment window: a crossing 1e-4 of the length beyond either end still
// lies on the segment.
constexpr double kWindowLow = -1e-4;
constexpr double kWindowHigh = 1.0001;

bool InWindow(double t) { return t >= kWindowLow && t <= kWindowHigh; }

// acos that never sees a cosine pushed past ±1 by rounding.
double SafeAcos(double c) { return std::acos(std::clamp(c, -1.0, 1.0)); }

// Diamond angle in [0, 4) of a direction whose deltas are rounded to whole
// units (halves to even, the default rounding mode).
double DiamondAngle(const CGeoLine& l) {
  const double dx = std::nearbyint(l.x2 - l.x1);
  const double dy = std::nearbyint(l.y2 - l.y1);
  if (dx == 0.0 && dy == 0.0) return 0.0;
  const double t = dy / (std::fabs(dx) + std::fabs(dy));
  if (dx < 0.0) return 2.0 - t;
  if (dy < 0.0) return 4.0 + t;
  return t;
}

// The crossing parameters of two segments; false when they are parallel
// (determinant below 1e-4) or a parameter leaves the segment window.
bool SegmentCrossingParameter(const CGeoLine& a, const CGeoLine& b, double* s) {
  const double d1x = a.x2 - a.x1, d1y = a.y2 - a.y1;
  const double d2x = b.x2 - b.x1, d2y = b.y2 - b.y1;
  const double det = d2y * d1x - d2x * d1y;
  if (std::fabs(det) < 1e-4) return false;
  const double u = ((a.y1 - b.y1) * d1x - (a.x1 - b.x1) * d1y) / det;
  if (!InWindow(u)) return false;
  const double det2 = d2x * d1y - d2y * d1x;
  if (std::fabs(det2) < 1e-4) return false;
  const double t = ((b.y1 - a.y1) * d2x - (b.x1 - a.x1) * d2y) / det2;
  if (!InWindow(t)) return false;
  *s = t;
  return true;
}

int Ccw(const GeoPoint3& a, const GeoPoint3& b, const GeoPoint3& c) {
  const double d1x = b.x - a.x, d1y = b.y - a.y;
  const double d2x = c.x - a.x, d2y = c.y - a.y;
  if (d1x * d2y > d1y * d2x) return 1;
  if (d1x * d2y < d1y * d2x) return -1;
  if (d1x * d2x < 0.0 || d1y * d2y < 0.0) return -1;
  if (d2x * d2x + d2y * d2y > d1x * d1x + d1y * d1y) return 1;
  return 0;
}

// Local box of a scheme-A code: column 0 left, 1 centre, 2 right; row 0
// bottom, 1 middle, 2 top.  Codes outside 0..8 act as 0.
void SchemeACell(int code, int* column, int* row) {
  if (code < 0 || code > 8) code = 0;
  *column = code % 3;
  *row = code / 3;
}

void AxisRange(int cell, double size, double* lo, double* hi) {
  switch (cell) {
    case 1:
      *lo = -size / 2.0;
      *hi = size / 2.0;
      return;
    case 2:
      *lo = -size;
      *hi = 0.0;
      return;
    default:
      *lo = 0.0;
      *hi = size;
      return;
  }
}

// Writes the corners of the local box [x0, x1] × [y0, y1] rotated by
// `angle` about P, in the order (x0, y0), (x0, y1), (x1, y1), (x1, y0).
void WriteBox(GeoPoint2 corners[4], double px, double py, double x0, double y0, double x1, double y1, double angle) {
  // Most boxes are not turned: cos and sin of a zero angle are 1 and the
  // zero itself, without the library calls.
  const bool level = angle == 0.0;
  const double c = level ? 1.0 : std::cos(angle), s = level ? angle : std::sin(angle);
  const double lx[4] = {x0, x0, x1, x1};
  const double ly[4] = {y0, y1, y1, y0};
  for (int i = 0; i < 4; ++i) {
    corners[i].x = px + lx[i] * c - ly[i] * s;
    corners[i].y = py + lx[i] * s + ly[i] * c;
  }
}

GeoPoint2 Mid(const GeoPoint2& a, const GeoPoint2& b) { return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0}; }

}  // namespace

CGeoArc::CGeoArc(double centreX, double centreY, double r, double startDeg, double endDeg, double flat, double tiltDeg)
    : CGeoCircle(centreX, centreY, r, flat, tiltDeg) {
  start = startDeg;
  end = endDeg;
  const double t = tiltDeg * kRadPerDeg, a0 = startDeg * kRadPerDeg, a1 = endDeg * kRadPerDeg;
  const double ct = std::cos(t), st = std::sin(t);
  const double ux0 = r * std::cos(a0), uy0 = r * flat * std::sin(a0);
  const double ux1 = r * std::cos(a1), uy1 = r * flat * std::sin(a1);
  startX = centreX + ux0 * ct - uy0 * st;
  startY = centreY + ux0 * st + uy0 * ct;
  endX = centreX + ux1 * ct - uy1 * st;
  endY = centreY + ux1 * st + uy1 * ct;
}

CGeoArc& CGeoArc::SetFromRadians(double centreX, double centreY, double r, double startRad, double endRad, double flat,
                                 double tiltRad) {
  cx = centreX;
  cy = centreY;
  radius = r;
  flatness = flat;
  start = startRad;
  end = endRad;
  tilt = tiltRad;
  const double ct = std::cos(tiltRad), st = std::sin(tiltRad);
  const double ux0 = r * std::cos(startRad), uy0 = r * flat * std::sin(startRad);
  const double ux1 = r * std::cos(endRad), uy1 = r * flat * std::sin(endRad);
  startX = centreX + ux0 * ct - uy0 * st;
  startY = centreY + ux0 * st + uy0 * ct;
  endX = centreX + ux1 * ct - uy1 * st;
  endY = centreY + ux1 * st + uy1 * ct;
  return *this;
}

double PointDistance(double x1, double y1, double x2, double y2) {
  const double s = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
  if (s < 1e-4) return 0.0;
  return std::sqrt(s);
}

double DirectionAngleRad(double x1, double y1, double x2, double y2) {
  double vx = x2 - x1, vy = y2 - y1, base = 0.0;
  if (y2 < y1) {
    vx = -vx;
    vy = -vy;
    base = kGeoPi;
  }
  const double len = std::sqrt(vx * vx + vy * vy);
  if (len < 1e-4) return 0.0;
  return SafeAcos(vx / len) + base;
}

double DirectionAngleDeg(double x1, double y1, double x2, double y2) {
  double vx = x2 - x1, vy = y2 - y1, base = 0.0;
  if (y2 < y1) {
    vx = -vx;
    vy = -vy;
    base = 180.0;
  }
  const double len = std::sqrt(vx * vx + vy * vy);
  if (len < 1e-4) return 0.0;
  return SafeAcos(vx / len) * kDegPerRad + base;
}

double AngleAtVertex(double vx, double vy, double ax, double ay, double bx, double by) {
  const double a = PointDistance(ax, ay, bx, by);
  const double b = PointDistance(bx, by, vx, vy);
  const double c = PointDistance(vx, vy, ax, ay);
  if (a == 0.0 || b == 0.0 || c == 0.0 || 2.0 * b * c == 0.0) return 0.0;
  // The cosine may leave [-1, 1] by rounding; A and B in the same direction
  // from V is an angle of 0 degrees.
  const double q = (c * c + b * b - a * a) / (2.0 * b * c);
  const double magnitude = q >= 1.0 ? 0.0 : SafeAcos(q) * kDegPerRad;
  const double cross = (ax - vx) * (by - vy) - (ay - vy) * (bx - vx);
  return cross <= -1e-5 ? -magnitude : magnitude;
}

double PseudoTurnAngle(const CGeoLine& from, const CGeoLine& to) {
  const double r = 90.0 * DiamondAngle(to) - 90.0 * DiamondAngle(from);
  if (r == 0.0) return 0.0;
  return r < 0.0 ? r + 360.0 : r;
}

int SideOfLine(const CGeoLine& line, double px, double py) {
  const double cross = (line.x2 - line.x1) * (py - line.y1) - (line.y2 - line.y1) * (px - line.x1);
  if (std::fabs(cross) < 1e-5) return 0;
  return cross > 0.0 ? 1 : -1;
}

bool IntersectLines(double* x, double* y, const CGeoLine& a, const CGeoLine& b) {
  const double d1x = a.x2 - a.x1, d1y = a.y2 - a.y1;
  const double d2x = b.x2 - b.x1, d2y = b.y2 - b.y1;
  const double det = d1y * d2x - d1x * d2y;
  if (std::fabs(det) < 1e-6) return false;
  const double t = ((b.y1 - a.y1) * d2x - (b.x1 - a.x1) * d2y) / det;
  *x = a.x1 + t * d1x;
  *y = a.y1 + t * d1y;
  return true;
}

bool IntersectSegments(double* x, double* y, const CGeoLine& a, const CGeoLine& b) {
  double s = 0.0;
  if (!SegmentCrossingParameter(a, b, &s)) return false;
  *x = a.x1 + s * (a.x2 - a.x1);
  *y = a.y1 + s * (a.y2 - a.y1);
  return true;
}

bool SegmentJunction(double* x, double* y, double* t, const CGeoLine& a, const CGeoLine& b) {
  struct Try {
    double bx, by, ax, ay, t;
  };
  const Try tries[4] = {{b.x1, b.y1, a.x1, a.y1, 0.0},
                        {b.x1, b.y1, a.x2, a.y2, 1.0},
                        {b.x2, b.y2, a.x1, a.y1, 0.0},
                        {b.x2, b.y2, a.x2, a.y2, 1.0}};
  for (const Try& c : tries) {
    if (PointDistance(c.bx, c.by, c.ax, c.ay) < 1e-4) {
      *x = c.bx;
      *y = c.by;
      *t = c.t;
      return true;
    }
  }
  double s = 0.0;
  if (!SegmentCrossingParameter(a, b, &s)) return false;
  *x = a.x1 + s * (a.x2 - a.x1);
  *y = a.y1 + s * (a.y2 - a.y1);
  *t = s;
  return true;
}

bool SegmentsCross(GeoPoint3 p0, GeoPoint3 p1, GeoPoint3 q0, GeoPoint3 q1) {
  // A zero-length segment is a point: it crosses a segment it lies on.  The
  // orientation test alone never says so (its ccw of a point is 1), which
  // would count a ray through a corner twice in PointInQuadByRay.
  const bool pPoint = p0.x == p1.x && p0.y == p1.y, qPoint = q0.x == q1.x && q0.y == q1.y;
  if (pPoint && qPoint) return p0.x == q0.x && p0.y == q0.y;
  if (pPoint) return Ccw(q0, q1, p0) == 0;
  if (qPoint) return Ccw(p0, p1, q0) == 0;
  if (Ccw(p0, p1, q0) * Ccw(p0, p1, q1) > 0) return false;
  return Ccw(q0, q1, p0) * Ccw(q0, q1, p1) <= 0;
}

int CompareSegments(const CGeoLine& a, const CGeoLine& b) {
  if (PointDistance(a.x1, a.y1, b.x1, b.y1) == 0.0 && PointDistance(a.x2, a.y2, b.x2, b.y2) == 0.0) return -2;
  if (PointDistance(a.x1, a.y1, b.x2, b.y2) == 0.0 && PointDistance(a.x2, a.y2, b.x1, b.y1) == 0.0) return -1;
  return 0;
}

double FootOfPerpendicular(const CGeoLine& line, double px, double py, double* fx, double* fy) {
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
  const double s = dx * dx + dy * dy;
  if (s < 1e-4) {
    // No direction to project on: the segment is its first point.
    *fx = line.x1;
    *fy = line.y1;
    return 0.0;
  }
  const double t = ((px - line.x1) * dx + (py - line.y1) * dy) / s;
  *fx = line.x1 + t * dx;
  *fy = line.y1 + t * dy;
  return t;
}

int ClassifyPointOnSegment(double px, double py, double x1, double y1, double x2, double y2, double tol) {
  const double e1 = PointDistance(px, py, x1, y1);
  const double e2 = PointDistance(px, py, x2, y2);
  const double len = PointDistance(x1, y1, x2, y2);
  double h = 0.0;
  if (len >= 1e-4) h = std::fabs((x2 - x1) * (py - y1) - (y2 - y1) * (px - x1)) / len;
  if (e1 <= tol) return 1;
  if (e2 <= tol) return 2;
  if (h <= tol && len > e1 && len > e2) return 3;
  return -1;
}

void RotatePointRad(double* x, double* y, double cx, double cy, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  const double dx = *x - cx, dy = *y - cy;
  *x = cx + dx * c - dy * s;
  *y = cy + dx * s + dy * c;
}

void RotatePointDeg(double* x, double* y, double cx, double cy, double angle) {
  RotatePointRad(x, y, cx, cy, angle * kRadPerDeg);
}

int PointInQuad(GeoPoint2 p, const GeoPoint2 quad[4]) {
  int count = 0;
  for (int j = 0; j < 4; ++j) {
    GeoPoint2 lo = quad[j], hi = quad[(j + 1) % 4];
    if (hi.y < lo.y) std::swap(lo, hi);
    if (lo.y == hi.y || p.y < lo.y || p.y >= hi.y) continue;
    const double x = ((hi.y - p.y) * lo.x + (p.y - lo.y) * hi.x) / (hi.y - lo.y);
    if (x < p.x) ++count;
  }
  return count % 2;
}

int PointInQuadByRay(GeoPoint3 pts[6], GeoPoint3 p) {
  pts[0] = pts[4];
  pts[5] = pts[1];
  const GeoPoint3 rayEnd{2000000000.0, p.y, 0.0};
  auto onRay = [&](int i) { return SegmentsCross(pts[i], pts[i], p, rayEnd); };
  // Start from the last corner off the ray, so that a run of corners on the
  // ray is never split by the wrap from corner 4 to corner 1.
  int prev = 0;
  for (int i = 4; i >= 1 && prev == 0; --i) {
    if (!onRay(i)) prev = i;
  }
  if (prev == 0) return 0;  // every corner on the ray: no area
  const int first = prev;
  int count = 0;
  bool skipped = false;
  for (int step = 1; step <= 4; ++step) {
    const int i = (first + step - 1) % 4 + 1;
    if (onRay(i)) {
      skipped = true;
      continue;
    }
    // Corners on the ray are skipped.  The boundary through them crosses
    // the ray exactly when the corners before and after them lie on
    // opposite sides of its line; the chord between those two corners may
    // pass left of p, so it is not tested against the ray itself.
    if (skipped) {
      if ((pts[prev].y - p.y) * (pts[i].y - p.y) < 0.0) ++count;
    } else if (SegmentsCross(pts[i], pts[prev], p, rayEnd)) {
      ++count;
    }
    prev = i;
    skipped = false;
  }
  return count % 2;
}

GeoPoint2* RectCornersByBasePoint(GeoPoint2 corners[4], int code, double px, double py, double width, double height,
                                  double angle, double dx, double dy) {
  int column = 0, row = 0;
  SchemeACell(code, &column, &row);
  double x0, x1, y0, y1;
  AxisRange(column, width, &x0, &x1);
  AxisRange(row, height, &y0, &y1);
  WriteBox(corners, px, py, x0 + dx, y0 + dy, x1 + dx, y1 + dy, angle);
  return corners;
}

GeoPoint2* TextBoxCornersByBasePoint(GeoPoint2 corners[4], int code, const double shiftX[3], double px, double py,
                                     double width, double height, double angle, const double shiftY[3], double* refX,
                                     double* refY) {
  int column = 0, row = 0;
  SchemeACell(code, &column, &row);
  double x0, x1, y0, y1;
  AxisRange(column, width, &x0, &x1);
  AxisRange(row, height, &y0, &y1);
  x0 -= shiftX[column];
  x1 -= shiftX[column];
  y0 -= shiftY[row];
  y1 -= shiftY[row];
  WriteBox(corners, px, py, x0, y0, x1, y1, angle);
  BoxReferencePoint(corners, code, refX, refY);
  return corners;
}

GeoPoint2* BoxCornersByBasePoint(GeoPoint2 corners[4], int code, double px, double py, double width, double height,
                                 double angle) {
  int schemeA = 6;  // top left
  switch (code) {
    case 2:
      schemeA = 0;
      break;
    case 3:
      schemeA = 1;
      break;
    case 4:
      schemeA = 2;
      break;
    case 1:
      schemeA = 3;
      break;
    case 8:
      schemeA = 4;
      break;
    case 5:
      schemeA = 5;
      break;
    case 7:
      schemeA = 7;
      break;
    case 6:
      schemeA = 8;
      break;
    default:
      break;
  }
  return RectCornersByBasePoint(corners, schemeA, px, py, width, height, angle, 0.0, 0.0);
}

void BoxReferencePoint(const GeoPoint2 corners[4], int code, double* x, double* y) {
  GeoPoint2 r = corners[0];
  switch (code) {
    case 1:
      r = Mid(corners[0], corners[3]);
      break;
    case 2:
      r = corners[3];
      break;
    case 3:
      r = Mid(corners[0], corners[1]);
      break;
    case 4:
      r = Mid(corners[0], corners[2]);
      break;
    case 5:
      r = Mid(corners[2], corners[3]);
      break;
    case 6:
      r = corners[1];
      break;
    case 7:
      r = Mid(corners[1], corners[2]);
      break;
    case 8:
      r = corners[2];
      break;
    default:
      break;
  }
  *x = r.x;
  *y = r.y;
}
