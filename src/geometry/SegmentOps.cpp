/*
 * Computes trims, cuts, corners, offsets, clips and sample points for straight segments, mostly by
 * working with the parameter of a perpendicular foot, where 0 is P1 and 1 is P2. Larger operations
 * build on smaller ones: chamfer and fillet start from TrimLineAtLine, CutLineBetweenPoints splits
 * twice, and the polyline offset runs the corner offset at each inner point. The trimming helpers
 * leave the kept end first and the crossing second, and the chamfer and fillet code depends on
 * that order. Input coordinates are copied before results are written, and no state outlives a
 * call.
 */
#include "geometry/SegmentOps.h"

#include <cmath>

#include "geometry/GeoPrimitives.h"

namespace {

constexpr double kRadPerDeg = kGeoPi / 180.0;

// Coordinates of a segment, copied before any out-record is written so that
// an out-record may alias an input.
struct Seg {
  double x1, y1, x2, y2;
  explicit Seg(const CGeoLine& l) : x1(l.x1), y1(l.y1), x2(l.x2), y2(l.y2) {}
  Seg(double ax1, double ay1, double ax2, double ay2) : x1(ax1), y1(ay1), x2(ax2), y2(ay2) {}
  double Length2() const { return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1); }
};

void SetLine(CGeoLine* out, double x1, double y1, double x2, double y2) {
  out->x1 = x1;
  out->y1 = y1;
  out->x2 = x2;
  out->y2 = y2;
}

// Parameter of the foot of (px, py) on the segment's line, as
// FootOfPerpendicular computes it.
double FootParameter(const Seg& s, double px, double py, double* fx, double* fy) {
  CGeoLine line(s.x1, s.y1, s.x2, s.y2);
  return FootOfPerpendicular(line, px, py, fx, fy);
}

double FootParameter(const Seg& s, double px, double py) {
  double fx = 0.0, fy = 0.0;
  return FootParameter(s, px, py, &fx, &fy);
}

// Crossing of the infinite lines through two segments (IntersectLines).
bool LinesCross(const Seg& a, const Seg& b, double* x, double* y) {
  return IntersectLines(x, y, CGeoLine(a.x1, a.y1, a.x2, a.y2), CGeoLine(b.x1, b.y1, b.x2, b.y2));
}

// One line of TrimLineAtLine: the line from the end on the pick's side to
// the crossing X.  False for a line shorter than 0.001.
bool TrimOneAtPoint(const Seg& s, double pickX, double pickY, double xx, double xy, CGeoLine* out) {
  if (s.Length2() < 1e-6) return false;
  const double t = FootParameter(s, xx, xy);
  const double p = FootParameter(s, pickX, pickY);
  if (t > 1.0 || (t >= 0.0 && p <= t)) {
    SetLine(out, s.x1, s.y1, xx, xy);
  } else {
    SetLine(out, s.x2, s.y2, xx, xy);
  }
  return true;
}

// Compares each axis on its own and ignores z, so points that differ only in height count as
// coincident.
bool Coincide6(const GeoPoint3& p, const GeoPoint3& q) {
  return std::fabs(p.x - q.x) < 1e-6 && std::fabs(p.y - q.y) < 1e-6;
}

GeoPoint3 Moved(const GeoPoint3& p, double dx, double dy) { return {p.x + dx, p.y + dy, p.z}; }

// The mitred corner of one side: the offset line of previous→vertex and
// that of vertex→next, each moved by `normalScale`·(−sin θ, cos θ).
bool OffsetCornerSide(const GeoPoint3& previous, const GeoPoint3& vertex, const GeoPoint3& next, double thetaP,
                      double thetaN, double normalScale, GeoPoint3 rec[3]) {
  const double npx = -std::sin(thetaP) * normalScale, npy = std::cos(thetaP) * normalScale;
  const double nnx = -std::sin(thetaN) * normalScale, nny = std::cos(thetaN) * normalScale;
  const Seg l1(previous.x + npx, previous.y + npy, vertex.x + npx, vertex.y + npy);
  const Seg l2(vertex.x + nnx, vertex.y + nny, next.x + nnx, next.y + nny);
  double cx = 0.0, cy = 0.0;
  // Parallel offset lines, as on a straight run, have no single crossing; rec is then left
  // untouched.
  if (!LinesCross(l1, l2, &cx, &cy)) return false;
  // A first point at (0, 0) marks a record not yet in use. Otherwise the former corner moves down
  // to [0], which has to happen before [1] is overwritten.
  if (rec[0].x == 0.0 && rec[0].y == 0.0) {
    rec[0] = Moved(previous, npx, npy);
  } else {
    rec[0] = rec[1];
  }
  rec[1] = {cx, cy, vertex.z};
  rec[2] = Moved(next, nnx, nny);
  return true;
}

// Outcode of a point against (xmin, ymin, xmax, ymax).
int OutCode(double x, double y, const Seg& r) {
  int c = 0;
  if (x < r.x1) c |= 1;
  if (x > r.x2) c |= 2;
  if (y < r.y1) c |= 4;
  if (y > r.y2) c |= 8;
  return c;
}

double ClampInto(double v, double lo, double hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

}  // namespace

// Here the second point marks the part to remove, the reverse of the picks in TrimLineAtLine. On
// (0,0)–(10,0) with the foot at x = 6, R at x = 8 leaves (0,0)–(6,0), while R at x = 2 leaves
// (10,0)–(6,0).
bool TrimLineToFoot(const CGeoLine& line, CGeoLine* out, double rx, double ry, double qx, double qy) {
  const Seg s(line);
  if (s.Length2() < 1e-6) return false;
  double fx = 0.0, fy = 0.0;
  const double t = FootParameter(s, qx, qy, &fx, &fy);
  const double r = FootParameter(s, rx, ry);
  // R lies on the part that is cut away.
  if (t > 1.0 || (t >= 0.0 && r > t)) {
    SetLine(out, s.x1, s.y1, fx, fy);
  } else {
    SetLine(out, s.x2, s.y2, fx, fy);
  }
  return true;
}

bool TrimLineAtLine(const CGeoLine& line1, const CGeoLine& line2, double pick1x, double pick1y, double pick2x,
                    double pick2y, CGeoLine* out1, CGeoLine* out2) {
  // Both lines are copied first because writing out1 may overwrite line2 when the caller passes
  // the same record.
  const Seg s1(line1), s2(line2);
  double xx = 0.0, xy = 0.0;
  if (!LinesCross(s1, s2, &xx, &xy)) return false;
  if (!TrimOneAtPoint(s1, pick1x, pick1y, xx, xy, out1)) return false;
  return TrimOneAtPoint(s2, pick2x, pick2y, xx, xy, out2);
}

// On (0,0)–(10,0) with the foot at x = 4 and halfGap 1, the pieces are (0,0)–(3,0) and
// (5,0)–(10,0). A halfGap of 0 makes a plain split with a shared point, which is how
// CutLineBetweenPoints uses it.
int SplitLineWithGap(const CGeoLine& line, CGeoLine* out1, double px, double py, double halfGap, CGeoLine* out2) {
  const Seg s(line);
  const double a = DirectionAngleDeg(s.x1, s.y1, s.x2, s.y2) * kRadPerDeg;
  const double ex = std::cos(a), ey = std::sin(a);
  double cx = s.x1, cy = s.y1;  // a segment shorter than 0.01 is cut at P1
  if (s.Length2() >= 1e-4) {
    const double t = FootParameter(s, px, py, &cx, &cy);
    // The outputs are still unwritten here, so a foot outside the segment leaves them as they
    // were.
    if (t < 0.0 || t > 1.0) return 0;
  }
  SetLine(out1, s.x1, s.y1, cx - halfGap * ex, cy - halfGap * ey);
  SetLine(out2, cx + halfGap * ex, cy + halfGap * ey, s.x2, s.y2);
  return 2;
}

// Splits at A, then splits again the piece on B's side and drops the stretch between. On
// (0,0)–(10,0) with A at x = 3, B at x = 7 leaves 0–3 and 7–10. B at x = 12 misses the second
// piece, so 0–3 remains and out2 shrinks to the point (10,0).
int CutLineBetweenPoints(const CGeoLine& line, CGeoLine* out1, double ax, double ay, double bx, double by,
                         CGeoLine* out2) {
  const Seg s(line);
  const double dA = PointDistance(s.x1, s.y1, ax, ay);
  const double dB = PointDistance(s.x1, s.y1, bx, by);
  CGeoLine s1, s2;
  if (SplitLineWithGap(line, &s1, ax, ay, 0.0, &s2) == 0) return 0;
  CGeoLine p1, p2;
  if (dB > dA) {
    if (SplitLineWithGap(s2, &p1, bx, by, 0.0, &p2) == 2) {
      SetLine(out1, s1.x1, s1.y1, s1.x2, s1.y2);
      SetLine(out2, p2.x1, p2.y1, p2.x2, p2.y2);
      return 2;
    }
    SetLine(out1, s1.x1, s1.y1, s1.x2, s1.y2);
    SetLine(out2, s.x2, s.y2, s.x2, s.y2);
    return 1;
  }
  // B lies towards P1, so the first piece is split and the second is kept whole: A at x = 3 and B
  // at x = 1 leave 0–1 and 3–10.
  if (SplitLineWithGap(s1, &p1, bx, by, 0.0, &p2) == 2) {
    SetLine(out1, p1.x1, p1.y1, p1.x2, p1.y2);
    SetLine(out2, s2.x1, s2.y1, s2.x2, s2.y2);
    return 2;
  }
  SetLine(out1, s2.x1, s2.y1, s2.x2, s2.y2);
  SetLine(out2, s.x1, s.y1, s.x1, s.y1);
  return 1;
}

bool ChamferLines(const CGeoLine& line1, const CGeoLine& line2, double pick1x, double pick1y, double pick2x,
                  double pick2y, double d1, double d2, CGeoLine* out1, CGeoLine* out2, CGeoLine* chamfer) {
  if (!TrimLineAtLine(line1, line2, pick1x, pick1y, pick2x, pick2y, out1, out2)) return false;
  CGeoLine* outs[2] = {out1, out2};
  const double dist[2] = {d1, d2};
  for (int i = 0; i < 2; ++i) {
    CGeoLine* o = outs[i];
    // After the trim, (x2, y2) is the corner and (x1, y1) the kept end, so v points away from the
    // corner. With the corner at (0,0), a kept end at (10,0) and distance 2, the new end is (2,0).
    const double vx = o->x1 - o->x2, vy = o->y1 - o->y2;
    const double len2 = vx * vx + vy * vy;
    const double len = std::sqrt(len2);
    // A kept part shorter than 0.01 gives no reliable direction. The trimmed lines have already
    // been written when this fails.
    if (len2 < 1e-4 || len < 1e-6) return false;
    const double nx = o->x2 + vx * dist[i] / len, ny = o->y2 + vy * dist[i] / len;
    o->x2 = nx;
    o->y2 = ny;
  }
  SetLine(chamfer, out1->x2, out1->y2, out2->x2, out2->y2);
  return true;
}

bool FilletLines(const CGeoLine& line1, const CGeoLine& line2, double pick1x, double pick1y, double pick2x,
                 double pick2y, double radius, CGeoLine* out1, CGeoLine* out2, CGeoCircle* arc) {
  if (!TrimLineAtLine(line1, line2, pick1x, pick1y, pick2x, pick2y, out1, out2)) return false;
  const double k1x = out1->x1, k1y = out1->y1;
  const double xx = out1->x2, xy = out1->y2;
  const double k2x = out2->x1, k2y = out2->y1;
  // Turns out2 round to run from the corner to its kept end. From here on a failure leaves out1
  // and out2 trimmed to the corner but not rounded.
  SetLine(out2, xx, xy, k2x, k2y);
  if ((xx - k1x) * (xx - k1x) + (xy - k1y) * (xy - k1y) < 1e-6) return false;
  if ((k2x - xx) * (k2x - xx) + (k2y - xy) * (k2y - xy) < 1e-6) return false;

  // Orient the path A → X → B so that it turns right (or runs straight):
  // the fillet centre then lies right of both directions.
  const bool swapped = (xx - k1x) * (k2y - k1y) - (xy - k1y) * (k2x - k1x) > 0.0;
  const double ax = swapped ? k2x : k1x, ay = swapped ? k2y : k1y;
  const double bx = swapped ? k1x : k2x, by = swapped ? k1y : k2y;
  const double avx = xx - ax, avy = xy - ay;
  const double bvx = bx - xx, bvy = by - xy;
  // Points of the line A → X satisfy avy·x − avx·y = c1; adding n1·r to the right-hand side shifts
  // the line r to its right. The same holds for X → B with c2 and n2.
  const double n1 = std::hypot(avy, avx), c1 = avy * ax - avx * ay;
  const double n2 = std::hypot(bvy, bvx), c2 = bvy * xx - bvx * xy;
  const double det = avy * bvx - bvy * avx;
  // Close to zero when the two legs are parallel; the centre formula divides by it.
  if (std::fabs(det) < 1e-6) return false;

  double r = radius;
  // Solves the two shifted line equations for their crossing, which is r away from both legs. With
  // A = (10,0), X = (0,0), B = (0,10) and r = 2, det is 100 and the centre (2, 2).
  auto centre = [&](double rr, double* ox, double* oy) {
    const double cc1 = n1 * rr + c1, cc2 = n2 * rr + c2;
    *ox = (cc1 * bvx - cc2 * avx) / det;
    *oy = (cc2 * (-avy) - cc1 * (-bvy)) / det;
  };
  double ox = 0.0, oy = 0.0;
  centre(r, &ox, &oy);

  double fx = 0.0, fy = 0.0;
  FootOfPerpendicular(CGeoLine(k1x, k1y, xx, xy), k2x, k2y, &fx, &fy);
  const double l = PointDistance(xx, xy, ox, oy);
  const double m = PointDistance(k2x, k2y, fx, fy);
  if (std::fabs(l) < 1e-6 || std::fabs(m) < 1e-6) return false;
  // In the example above m is 10, so a radius of 6 is cut to 5. The centre belongs to the old
  // radius and must be computed again.
  if (m <= 2.0 * r) {
    r = m / 2.0;
    centre(r, &ox, &oy);
  }

  const double ux = ox - xx, uy = oy - xy;
  const double inner = ux * ux + uy * uy;
  // Tangents from the corner exist only while the corner lies outside the circle; otherwise the
  // root below would have no positive argument.
  if (std::fabs(inner) < 1e-6 || r * r >= inner) return false;
  // p is the tangent length from the corner to the circle. In the example inner is 8 and p is 2,
  // which gives T1 = (2, 0) on A → X and T2 = (0, 2) on X → B.
  const double p = std::sqrt(inner - r * r);
  const double t1x = ox - (r / inner) * (r * ux - p * uy), t1y = oy - (r / inner) * (p * ux + r * uy);
  const double t2x = ox + (r / inner) * (-r * ux - p * uy), t2y = oy + (r / inner) * (p * ux - r * uy);

  // The arc runs counter-clockwise from T2 to T1, so full turns are added to a1 until it is no
  // longer below a2. In the example it spans 180 to 270 degrees.
  double a1 = DirectionAngleDeg(ox, oy, t1x, t1y);
  const double a2 = DirectionAngleDeg(ox, oy, t2x, t2y);
  while (a2 > a1) a1 += 360.0;
  arc->cx = ox;
  arc->cy = oy;
  arc->radius = r;
  arc->flatness = 1.0;
  arc->start = a2;
  arc->end = a1;
  arc->tilt = 0.0;
  if (swapped) {
    SetLine(out1, t2x, t2y, k1x, k1y);
    SetLine(out2, t1x, t1y, k2x, k2y);
  } else {
    SetLine(out1, t1x, t1y, k1x, k1y);
    SetLine(out2, t2x, t2y, k2x, k2y);
  }
  return true;
}

bool ExtendSegment(const CGeoLine& line, CGeoLine* out, double distance) {
  const Seg s(line);
  const double vx = s.x2 - s.x1, vy = s.y2 - s.y1;
  const double len2 = vx * vx + vy * vy;
  const double len = std::sqrt(len2);
  if (len2 < 1e-4 || len < 1e-4) return false;
  // The shift is the direction scaled to the given distance: (0,0)–(10,0) with distance 2 becomes
  // (−2,0)–(12,0). A negative distance draws the ends inwards.
  const double mx = vx * distance / len, my = vy * distance / len;
  SetLine(out, s.x1 - mx, s.y1 - my, s.x2 + mx, s.y2 + my);
  return true;
}

bool OffsetSegmentPair(GeoPoint3 p0, GeoPoint3 p1, double a, double b, GeoPoint3 outRight[2], GeoPoint3 outLeft[2]) {
  if (Coincide6(p0, p1)) return false;
  // The angle runs from p1 back to p0, so its normal points right of travel. From (0,0) to (10,0)
  // the normal is (0, −1): a = 1 gives y = −1 and b = 1 gives y = 1.
  const double theta = std::atan2(p0.y - p1.y, p0.x - p1.x);
  const double nx = -std::sin(theta), ny = std::cos(theta);
  outRight[0] = Moved(p0, a * nx, a * ny);
  outRight[1] = Moved(p1, a * nx, a * ny);
  outLeft[0] = Moved(p0, -b * nx, -b * ny);
  outLeft[1] = Moved(p1, -b * nx, -b * ny);
  return true;
}

bool OffsetCornerPair(GeoPoint3 previous, GeoPoint3 vertex, GeoPoint3 next, GeoPoint3 recRight[3], GeoPoint3 recLeft[3],
                      double a, double b) {
  if (Coincide6(previous, vertex) || Coincide6(next, vertex)) return false;
  const double thetaP = std::atan2(previous.y - vertex.y, previous.x - vertex.x);
  const double thetaN = std::atan2(vertex.y - next.y, vertex.x - next.x);
  if (!OffsetCornerSide(previous, vertex, next, thetaP, thetaN, a, recRight)) return false;
  // The negated distance flips the normal to the left side. By now recRight has already rolled on.
  return OffsetCornerSide(previous, vertex, next, thetaP, thetaN, -b, recLeft);
}

bool OffsetPolylinePair(const GeoPoint3* points, int n, GeoPoint3* out, double a, double b) {
  if (n <= 0 || points == nullptr || out == nullptr) return false;
  // Every slot first gets a defined value: the point itself, then the plain
  // offset by the nearest non-degenerate segment (the one before the point
  // when there is one).  Mitred corners replace the plain offsets below.
  for (int i = 0; i < n; ++i) out[3 * i] = out[3 * i + 1] = out[3 * i + 2] = points[i];
  if (n < 2) return false;
  bool anySegment = false;
  for (int k = 0; k + 1 < n; ++k) {
    if (!Coincide6(points[k], points[k + 1])) anySegment = true;
  }
  // Guarantees that the search below finds a segment for every point; without it seg could stay −1
  // and index before the array.
  if (!anySegment) return false;
  for (int i = 0; i < n; ++i) {
    int seg = -1;
    // Looks backwards first, then forwards. For the points (0,0), (0,0), (5,0) the first two both
    // take the segment from index 1 to 2, because the one before it has no direction.
    for (int k = i - 1; k >= 0 && seg < 0; --k) {
      if (!Coincide6(points[k], points[k + 1])) seg = k;
    }
    for (int k = i; k + 1 < n && seg < 0; ++k) {
      if (!Coincide6(points[k], points[k + 1])) seg = k;
    }
    const double theta = std::atan2(points[seg].y - points[seg + 1].y, points[seg].x - points[seg + 1].x);
    const double nx = -std::sin(theta), ny = std::cos(theta);
    out[3 * i + 1] = Moved(points[i], a * nx, a * ny);
    out[3 * i + 2] = Moved(points[i], -b * nx, -b * ny);
  }
  // Zeroed so that the first mitred corner sees an unused record; both records then carry over
  // from corner to corner.
  GeoPoint3 recRight[3] = {}, recLeft[3] = {};
  for (int i = 1; i + 1 < n; ++i) {
    // A corner that cannot be mitred keeps the plain offsets written above.
    if (!OffsetCornerPair(points[i - 1], points[i], points[i + 1], recRight, recLeft, a, b)) continue;
    out[3 * i + 1] = recRight[1];
    out[3 * i + 2] = recLeft[1];
    // Provisional: the next corner replaces these if it can be mitred, while the last point of the
    // polyline keeps them.
    out[3 * (i + 1) + 1] = recRight[2];
    out[3 * (i + 1) + 2] = recLeft[2];
  }
  return true;
}

bool ClipSegmentToRect(const CGeoLine& rect, const CGeoLine& segment, CGeoLine* out) {
  const Seg r(rect);
  double x1 = segment.x1, y1 = segment.y1, x2 = segment.x2, y2 = segment.y2;
  int c1 = OutCode(x1, y1, r), c2 = OutCode(x2, y2, r);
  // Each pass moves one outside end onto a border line and recomputes its code. For the rectangle
  // (0,0,10,10) and the segment (−4,2)–(6,7), the first end moves to (0,4) and the loop stops. The
  // step limit ends the loop even when rounding keeps an end just outside.
  for (int step = 0; step < 8; ++step) {
    if (c1 == 0 && c2 == 0) break;
    if ((c1 & c2) != 0) return false;
    const bool first = c1 != 0;
    const int c = first ? c1 : c2;
    double x = first ? x1 : x2, y = first ? y1 : y2;
    // A vertical segment has no slope to divide by, so y is clamped and x kept; horizontal
    // segments are treated likewise below.
    if (x1 == x2) {
      if (y2 < r.y1 || y2 > r.y2) y = ClampInto(y2, r.y1, r.y2);
      if (y1 < r.y1 || y1 > r.y2) y = ClampInto(y1, r.y1, r.y2);
      x = x1;
    } else {
      if (c & 1) {
        x = r.x1;
        y = y1 + (y2 - y1) * (r.x1 - x1) / (x2 - x1);
      }
      if (c & 2) {
        x = r.x2;
        y = y1 + (y2 - y1) * (r.x2 - x1) / (x2 - x1);
      }
    }
    if (y1 == y2) {
      if (x2 < r.x1 || x2 > r.x2) x = ClampInto(x2, r.x1, r.x2);
      if (x1 < r.x1 || x1 > r.x2) x = ClampInto(x1, r.x1, r.x2);
      y = y1;
    } else {
      // For an end outside two sides, this result replaces the one from left or right. If the end
      // is still outside, its new code brings another pass.
      if (c & 4) {
        y = r.y1;
        x = x1 + (x2 - x1) * (r.y1 - y1) / (y2 - y1);
      }
      if (c & 8) {
        y = r.y2;
        x = x1 + (x2 - x1) * (r.y2 - y1) / (y2 - y1);
      }
    }
    if (first) {
      x1 = x;
      y1 = y;
      c1 = OutCode(x1, y1, r);
    } else {
      x2 = x;
      y2 = y;
      c2 = OutCode(x2, y2, r);
    }
  }
  SetLine(out, x1, y1, x2, y2);
  return true;
}

// Once no edge reaches into the rectangle, the shape holds either all of it or none, so a single
// rectangle corner outside the shape settles the answer as false.
bool QuadTouchesRect(const CGeoLine& rect, const GeoPoint2 quad[4]) {
  const int edges[4][2] = {{0, 1}, {2, 3}, {1, 2}, {3, 0}};
  CGeoLine clipped;
  for (const auto& e : edges) {
    const CGeoLine edge(quad[e[0]].x, quad[e[0]].y, quad[e[1]].x, quad[e[1]].y);
    if (ClipSegmentToRect(rect, edge, &clipped)) return true;
  }
  const GeoPoint3 corners[4] = {
      {rect.x1, rect.y1, 0.0}, {rect.x2, rect.y1, 0.0}, {rect.x2, rect.y2, 0.0}, {rect.x1, rect.y2, 0.0}};
  for (const GeoPoint3& c : corners) {
    GeoPoint3 pts[6] = {};
    for (int i = 0; i < 4; ++i) pts[i + 1] = {quad[i].x, quad[i].y, 0.0};
    if (PointInQuadByRay(pts, c) == 0) return false;
  }
  return true;
}

bool SnapPointToGrid(double* x, double* y, double maxDistance, double originX, double originY, double pitchX,
                     double pitchY) {
  // Negated so that a NaN pitch is refused along with zero, negative and tiny ones.
  if (!(pitchX > 1e-6) || !(pitchY > 1e-6)) return false;
  // Reducing the origin by whole pitches keeps the same nodes. With origin 23 and pitch 10 the
  // offset is 3, so x = 17 gives 1.4, rounds to 1 and snaps to 13, a move of 4.
  const double offX = std::fmod(originX, pitchX), offY = std::fmod(originY, pitchY);
  const double gx = std::nearbyint((*x - offX) / pitchX) * pitchX + offX;
  const double gy = std::nearbyint((*y - offY) / pitchY) * pitchY + offY;
  if (std::hypot(gx - *x, gy - *y) > maxDistance) return false;
  *x = gx;
  *y = gy;
  return true;
}

bool ArrowHeadPoints(GeoPoint3 out[3], double x0, double y0, double x1, double y1, double angle, double length) {
  if (angle < 0.0) return false;
  if (std::fabs(x1 - x0) < 1e-6 && std::fabs(y1 - y0) < 1e-6) return false;
  // length is measured along the shaft and w across it. For the shaft (0,0) → (10,0), 45 degrees
  // and length 2, w is 2 and the wings are (8, −2) and (8, 2).
  const double w = length * std::tan(angle * kRadPerDeg);
  const double theta = std::atan2(y0 - y1, x0 - x1);
  const double c = std::cos(theta), s = std::sin(theta);
  out[0].x = x1;
  out[0].y = y1;
  out[1].x = x1 + length * c - w * s;
  out[1].y = y1 + length * s + w * c;
  out[2].x = x1 + length * c + w * s;
  out[2].y = y1 + length * s - w * c;
  return true;
}

bool SampleWaveLine(const CGeoLine& line, std::vector<CGeoPoint>* out, double pitch) {
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
  const double len2 = dx * dx + dy * dy;
  // Written so that NaN fails every test: a wave must make progress.
  if (!(std::fabs(len2) >= 1e-5) || !(pitch > 0.0)) return false;
  const double len = std::sqrt(len2);
  // The upper limit bounds the number of points appended and also rejects an infinite length.
  if (!(pitch <= len) || len / pitch > kMaxWaveApexes) return false;
  const double step = pitch / len;
  double t = 0.0, angle = 90.0;
  double ax = line.x1, ay = line.y1;
  out->emplace_back(line.x1, line.y1);
  // Turns the end of the current stretch by a quarter turn about the stretch's midpoint, which
  // puts the apex half a pitch off the line. The end then becomes the start of the next stretch.
  auto apex = [&](double bx, double by) {
    double px = bx, py = by;
    RotatePointDeg(&px, &py, (ax + bx) / 2.0, (ay + by) / 2.0, angle);
    out->emplace_back(px, py);
    ax = bx;
    ay = by;
  };
  // The first call has a zero-length stretch and yields P1 again. For length 10 and pitch 4, t
  // takes 0, 0.4 and 0.8 here and 1.2 after the loop, so the apexes sit at 2, 6 and 10 along the
  // line; flipping the angle alternates their sides.
  for (;;) {
    apex(line.x1 + t * dx, line.y1 + t * dy);
    angle = -angle;
    t += step;
    if (t >= 1.0) break;
  }
  apex(line.x1 + t * dx, line.y1 + t * dy);
  out->emplace_back(line.x2, line.y2);
  return true;
}
