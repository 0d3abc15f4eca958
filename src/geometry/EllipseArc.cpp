#include "geometry/EllipseArc.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "geometry/GeoPrimitives.h"

namespace {

constexpr double kRadPerDeg = kGeoPi / 180.0;
constexpr double kHalfPi = 1.5707963267949;
// Chord angle of the nearness walk: 1.25 degrees.
constexpr double kNearChord = kGeoPi / 144.0;
// The crossing walk of IntersectArcs steps about one drawing unit along the
// walked ellipse; this floor keeps a huge radius from walking for hours
// (at most about four million steps).
constexpr double kMinArcWalkStep = 6.3 / 4.0e6;

bool Finite(double v) { return std::isfinite(v); }

// An arc's end raised by one full turn when below its start; a sweep of
// more than a full turn retraces the ellipse and is cut to one turn.
double NormalisedEnd(double start, double end) {
  if (start > end) end += kGeoFullTurn;
  if (end - start > kGeoFullTurn) end = start + kGeoFullTurn;
  return end;
}

bool InWindow(double t) { return t >= -1e-4 && t <= 1.0001; }

bool SameModuloFullTurn(double a, double b) { return std::fabs(std::remainder(a - b, kGeoFullTurn)) < 1e-9; }

}  // namespace

void PointOnEllipse(double* x, double* y, double cx, double cy, double radius, double flatness, double angle,
                    double tilt) {
  const double ux = radius * std::cos(angle), uy = radius * flatness * std::sin(angle);
  const double c = std::cos(tilt), s = std::sin(tilt);
  *x = cx + ux * c - uy * s;
  *y = cy + ux * s + uy * c;
}

void SampleEllipticArc(int n, std::vector<GeoPoint2>* out, double cx, double cy, double radius, double flatness,
                       double start, double end, double tilt, double ySign) {
  if (!(radius >= 1e-4) || !Finite(start) || !Finite(end)) return;
  const double step = kGeoPi / std::max(n, 1);
  end = NormalisedEnd(start, end);
  // The point of angle a is C + M·(cos a, sin a), M the tilted and
  // flattened axes.
  const double ct = std::cos(tilt), st = std::sin(tilt);
  const double mxc = radius * ct, mxs = -radius * flatness * st;
  const double myc = ySign * radius * st, mys = ySign * radius * flatness * ct;
  auto point = [&](double c, double s) { return GeoPoint2{cx + mxc * c + mxs * s, cy + myc * c + mys * s}; };
  // cos and sin of the sample angles by turning through the step: one
  // rotation per sample instead of a cosine and a sine.  They are taken
  // afresh every few dozen steps, so rounding cannot pile up.
  constexpr long kFreshEvery = 64;
  const double cs = std::cos(step), ss = std::sin(step);
  double c = std::cos(start), s = std::sin(start);
  try {
    out->push_back(point(c, s));
    // Angles counted from the start rather than summed, and an end within a
    // rounding error of the last step taken as reached, so that n steps per
    // half turn give exactly n chords and no sliver.
    const double slack = step * 1e-9;
    for (long k = 1; start + static_cast<double>(k - 1) * step < end - slack; ++k) {
      const double a = start + static_cast<double>(k) * step;
      if (a >= end - slack) {
        out->push_back(point(std::cos(end), std::sin(end)));
        break;
      }
      if (k % kFreshEvery == 0) {
        c = std::cos(a);
        s = std::sin(a);
      } else {
        const double turned = c * cs - s * ss;
        s = s * cs + c * ss;
        c = turned;
      }
      out->push_back(point(c, s));
    }
  } catch (const std::bad_alloc&) {
    // The points appended so far stay: a partial outline beats none.
  }
}

bool PointNearArc(const CGeoPoint& p, const CGeoCircle& arc, double tol) {
  if (!(arc.radius >= 1e-6) || !Finite(arc.start) || !Finite(arc.end)) return false;
  const double end = NormalisedEnd(arc.start, arc.end);
  double q0x = 0.0, q0y = 0.0;
  PointOnEllipse(&q0x, &q0y, arc.cx, arc.cy, arc.radius, arc.flatness, arc.start, arc.tilt);
  // Chord ends counted from the start rather than summed: on a start angle
  // so large that adding one chord does not change it (a damaged file), a
  // sum would never reach the end.
  for (long k = 1;; ++k) {
    const double a1 = std::min(arc.start + static_cast<double>(k) * kNearChord, end);
    double q1x = 0.0, q1y = 0.0;
    PointOnEllipse(&q1x, &q1y, arc.cx, arc.cy, arc.radius, arc.flatness, a1, arc.tilt);
    if (ClassifyPointOnSegment(p.x, p.y, q0x, q0y, q1x, q1y, tol) > 0) return true;
    if (!(a1 < end)) return false;
    q0x = q1x;
    q0y = q1y;
  }
}

bool ArcTangentApex(GeoPoint2* startPoint, GeoPoint2* endPoint, GeoPoint2* apex, double cx, double cy, double radius,
                    double flatness, double start, double end, double tilt, double ySign) {
  if (!(radius >= 1e-6)) return false;
  if (start > end) end += kGeoFullTurn;
  const GeoPoint2 s{cx + radius * std::cos(start), cy + ySign * radius * std::sin(start)};
  const GeoPoint2 e{cx + radius * std::cos(end), cy + ySign * radius * std::sin(end)};
  // The centre turned a quarter about an end point lies on the tangent there.
  double tsx = cx, tsy = cy, tex = cx, tey = cy;
  RotatePointRad(&tsx, &tsy, s.x, s.y, kHalfPi);
  RotatePointRad(&tex, &tey, e.x, e.y, -kHalfPi);
  double ax = 0.0, ay = 0.0;
  if (!IntersectLines(&ax, &ay, CGeoLine(s.x, s.y, tsx, tsy), CGeoLine(e.x, e.y, tex, tey))) return false;
  ay = cy + flatness * (ay - cy);
  const double c = std::cos(tilt), sn = ySign * std::sin(tilt);
  const double dx = ax - cx, dy = ay - cy;
  *startPoint = s;
  *endPoint = e;
  *apex = {cx + dx * c - dy * sn, cy + dx * sn + dy * c};
  return true;
}

bool IntersectLineArc(double* x, double* y, const CGeoLine& line, const CGeoCircle& ellipse) {
  double refX = *x, refY = *y;
  double x1 = line.x1, y1 = line.y1, x2 = line.x2, y2 = line.y2;
  const bool rotated = ellipse.flatness != 1.0 && ellipse.tilt != 0.0;
  if (rotated) {
    RotatePointDeg(&x1, &y1, ellipse.cx, ellipse.cy, -ellipse.tilt);
    RotatePointDeg(&x2, &y2, ellipse.cx, ellipse.cy, -ellipse.tilt);
    RotatePointDeg(&refX, &refY, ellipse.cx, ellipse.cy, -ellipse.tilt);
  }
  const double dx = x2 - x1, dy = y2 - y1;
  const double d2 = dx * dx + dy * dy;
  if (d2 == 0.0) return false;

  if (ellipse.flatness == 1.0) {
    const double cross = (ellipse.cy - y1) * dx - (ellipse.cx - x1) * dy;
    const double disc = ellipse.radius * ellipse.radius * d2 - cross * cross;
    if (disc < -1e-6) return false;
    const double u = (ellipse.cy - y1) * dy + (ellipse.cx - x1) * dx;
    if (disc < 1e-6) {
      *x = x1 + u / d2 * dx;
      *y = y1 + u / d2 * dy;
      return true;
    }
    const double s = std::sqrt(disc);
    const double t1 = (u + s) / d2, t2 = (u - s) / d2;
    const double p1x = x1 + t1 * dx, p1y = y1 + t1 * dy;
    const double p2x = x1 + t2 * dx, p2y = y1 + t2 * dy;
    const bool firstNearer = std::hypot(p1x - refX, p1y - refY) < std::hypot(p2x - refX, p2y - refY);
    *x = firstNearer ? p1x : p2x;
    *y = firstNearer ? p1y : p2y;
    return true;
  }

  double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
  if (IntersectLineAxisEllipse(&ax, &ay, &bx, &by, ellipse.radius, ellipse.radius * ellipse.flatness, ellipse.cx,
                               ellipse.cy, x1, y1, x2, y2) != 2) {
    return false;
  }
  const bool firstNearer = PointDistance(ax, ay, refX, refY) <= PointDistance(bx, by, refX, refY);
  double rx = firstNearer ? ax : bx, ry = firstNearer ? ay : by;
  if (rotated) RotatePointDeg(&rx, &ry, ellipse.cx, ellipse.cy, ellipse.tilt);
  *x = rx;
  *y = ry;
  return true;
}

int IntersectLineAxisEllipse(double* outX1, double* outY1, double* outX2, double* outY2, double a, double b, double cx,
                             double cy, double x1, double y1, double x2, double y2) {
  const double ca = (y1 - y2) * a;
  const double cb = (x2 - x1) * b;
  const double cc = x1 * y2 - y1 * x2 + (y1 - y2) * cx + (x2 - x1) * cy;
  const double m = ca * ca + cb * cb;
  if (!(cc * cc <= m)) return 0;
  const double o = std::atan2(std::sqrt(m - cc * cc), -cc);
  const double r = std::atan2(cb, ca);
  *outX1 = cx + a * std::cos(r + o);
  *outY1 = cy + b * std::sin(r + o);
  *outX2 = cx + a * std::cos(r - o);
  *outY2 = cy + b * std::sin(r - o);
  return cc * cc == m ? 1 : 2;
}

bool IntersectCircles(double* x, double* y, const CGeoCircle& c1, const CGeoCircle& c2) {
  if (c1.radius == 0.0 || c2.radius == 0.0) return false;
  const double dx = c2.cx - c1.cx, dy = c2.cy - c1.cy;
  const double dd = std::sqrt(dx * dx + dy * dy);
  if (dd < 1e-6) return false;
  const double k = c1.radius * c1.radius - c2.radius * c2.radius + dd * dd;
  const double m = 2.0 * c1.radius * dd;
  const double ratio = k / m;
  if (!(ratio >= -1.0 && ratio <= 1.0)) return false;
  const double disc = m * m - k * k;
  if (disc < -1e-6) return false;
  const double s = std::sqrt(std::max(disc, 0.0));
  const double den = 2.0 * dd * dd;
  const double p1x = c1.cx + (k * dx - s * dy) / den, p1y = c1.cy + (k * dy + s * dx) / den;
  const double p2x = c1.cx + (k * dx + s * dy) / den, p2y = c1.cy + (k * dy - s * dx) / den;
  const bool firstNearer = std::hypot(p1x - *x, p1y - *y) < std::hypot(p2x - *x, p2y - *y);
  *x = firstNearer ? p1x : p2x;
  *y = firstNearer ? p1y : p2y;
  return true;
}

int IntersectSegmentEllipse(double* x1, double* y1, double* x2, double* y2, const CGeoLine& segment,
                            const CGeoCircle& ellipse) {
  if (ellipse.flatness == 0.0) return 0;
  // Solve in the ellipse's own frame, where it is a circle of `radius` about
  // the origin: move, turn by −tilt and stretch y by 1/flatness.  These maps
  // keep the segment parameter, so the crossings are taken on the original
  // segment by their parameters.
  double ax = segment.x1, ay = segment.y1, bx = segment.x2, by = segment.y2;
  if (ellipse.flatness != 1.0) {
    if (ellipse.tilt != 0.0) {
      RotatePointDeg(&ax, &ay, ellipse.cx, ellipse.cy, -ellipse.tilt);
      RotatePointDeg(&bx, &by, ellipse.cx, ellipse.cy, -ellipse.tilt);
    }
    ay = ellipse.cy + (ay - ellipse.cy) / ellipse.flatness;
    by = ellipse.cy + (by - ellipse.cy) / ellipse.flatness;
  }
  const double dx = bx - ax, dy = by - ay;
  const double d2 = dx * dx + dy * dy;
  if (d2 == 0.0) return 0;
  const double cross = (ellipse.cy - ay) * dx - (ellipse.cx - ax) * dy;
  const double disc = ellipse.radius * ellipse.radius * d2 - cross * cross;
  if (!(disc >= -1e-6)) return 0;
  const double u = (ellipse.cy - ay) * dy + (ellipse.cx - ax) * dx;

  double params[2];
  int candidates = 0;
  if (disc < 1e-6) {
    params[candidates++] = u / d2;
  } else {
    const double s = std::sqrt(disc);
    params[candidates++] = (u + s) / d2;
    params[candidates++] = (u - s) / d2;
  }
  double* outs[2][2] = {{x1, y1}, {x2, y2}};
  const double sdx = segment.x2 - segment.x1, sdy = segment.y2 - segment.y1;
  int found = 0;
  for (int i = 0; i < candidates; ++i) {
    if (!InWindow(params[i])) continue;
    *outs[found][0] = segment.x1 + params[i] * sdx;
    *outs[found][1] = segment.y1 + params[i] * sdy;
    ++found;
  }
  return found;
}

bool IntersectArcs(double* x, double* y, const CGeoCircle& fixed, const CGeoCircle& walked, double tol) {
  if (!(walked.radius > 0.0) || !Finite(walked.radius) || fixed.flatness == 0.0) return false;
  const double step = std::max(1.0 / walked.radius, kMinArcWalkStep);
  const double offX = walked.cx - fixed.cx, offY = walked.cy - fixed.cy;
  const double wc = std::cos(walked.tilt * kRadPerDeg), ws = std::sin(walked.tilt * kRadPerDeg);
  const double fc = std::cos(-fixed.tilt * kRadPerDeg), fs = std::sin(-fixed.tilt * kRadPerDeg);
  const double ff2 = fixed.flatness * fixed.flatness, fr2 = fixed.radius * fixed.radius;

  // Q(θ): the walked point relative to the fixed centre.
  auto q = [&](double theta, double* qx, double* qy) {
    const double lx = walked.radius * std::sin(theta), ly = walked.radius * walked.flatness * std::cos(theta);
    *qx = offX + lx * wc - ly * ws;
    *qy = offY + lx * ws + ly * wc;
  };
  // Implicit function of the fixed ellipse: negative inside, positive out.
  auto f = [&](double theta) {
    double qx = 0.0, qy = 0.0;
    q(theta, &qx, &qy);
    const double u = qx * fc - qy * fs, v = qx * fs + qy * fc;
    return u * u + v * v / ff2 - fr2;
  };
  // Bisection of a sign change between lo and hi.
  auto root = [&](double lo, double flo, double hi) {
    double mid = (lo + hi) / 2.0;
    for (int i = 0; i < 45; ++i) {
      mid = (lo + hi) / 2.0;
      const double fm = f(mid);
      if (fm == 0.0) break;
      if ((fm < 0.0) == (flo < 0.0)) {
        lo = mid;
        flo = fm;
      } else {
        hi = mid;
      }
    }
    return mid;
  };

  // A crossing bracketed by a sign change: written when close enough.
  auto crossingNearReference = [&](double lo, double flo, double hi, double fhi) {
    const double r = fhi == 0.0 ? hi : (flo == 0.0 ? lo : root(lo, flo, hi));
    double qx = 0.0, qy = 0.0;
    q(r, &qx, &qy);
    const double px = fixed.cx + qx, py = fixed.cy + qy;
    if (PointDistance(px, py, *x, *y) > tol) return false;
    *x = px;
    *y = py;
    return true;
  };

  double theta = -1.1 * step;
  if (theta > 6.3) return false;
  // f one and two steps back, and where they were taken.
  double fPrev1 = 0.0, fPrev2 = 0.0;
  double thetaPrev1 = theta - step, thetaPrev2 = theta - 2.0 * step;
  for (; theta <= 6.3; theta += step) {
    const double value = f(theta);
    if (theta > 0.0) {
      // Two crossings between samples of one sign: the middle sample is an
      // extremum closer to zero than its neighbours' mean.  Find the
      // extremum; when it lies across zero, a crossing lies on either side
      // of it, the earlier one tried first.
      const bool reversed = (fPrev1 - fPrev2) * (value - fPrev1) < 0.0;
      if (value * fPrev1 >= 0.0 && reversed && std::fabs(fPrev2 + value) > 2.0 * std::fabs(fPrev1)) {
        const bool minimum = fPrev1 < fPrev2 || fPrev1 < value;
        double lo = thetaPrev2, hi = theta, flo = fPrev2, fhi = value;
        double mid = thetaPrev1, fm = fPrev1;
        for (int i = 0; i < 45; ++i) {
          mid = (lo + hi) / 2.0;
          fm = f(mid);
          const bool moveLo = minimum ? flo > fhi : flo < fhi;
          if (moveLo) {
            lo = mid;
            flo = fm;
          } else {
            hi = mid;
            fhi = fm;
          }
        }
        if (fm == 0.0 || (fm < 0.0) != (fPrev1 < 0.0)) {
          const bool early = mid < thetaPrev1;
          const double before = early ? thetaPrev2 : thetaPrev1, fBefore = early ? fPrev2 : fPrev1;
          const double after = early ? thetaPrev1 : theta, fAfter = early ? fPrev1 : value;
          if (crossingNearReference(before, fBefore, mid, fm)) return true;
          if (crossingNearReference(mid, fm, after, fAfter)) return true;
        }
      }
      if (value * fPrev1 <= 0.0 && crossingNearReference(thetaPrev1, fPrev1, theta, value)) return true;
    }
    fPrev2 = fPrev1;
    fPrev1 = value;
    thetaPrev2 = thetaPrev1;
    thetaPrev1 = theta;
  }
  return false;
}

CGeoArc* MirrorArc(const CGeoArc& arc, const CGeoLine& axis, CGeoArc* out) {
  const double ax = axis.x2 - axis.x1, ay = axis.y2 - axis.y1;
  if (ax * ax + ay * ay < 1e-4) {
    const std::string label = out->label;
    if (out != &arc) *out = arc;
    out->label = label;
    return out;
  }
  auto reflect = [&](double px, double py, double* rx, double* ry) {
    double fx = 0.0, fy = 0.0;
    FootOfPerpendicular(axis, px, py, &fx, &fy);
    *rx = 2.0 * fx - px;
    *ry = 2.0 * fy - py;
  };
  const double radius = arc.radius, flatness = arc.flatness, tilt = arc.tilt;
  const double start = arc.start, end = arc.end;
  double ncx = 0.0, ncy = 0.0, nsx = 0.0, nsy = 0.0, nex = 0.0, ney = 0.0;
  reflect(arc.cx, arc.cy, &ncx, &ncy);
  // The reflection reverses the sense: the old end becomes the new start.
  reflect(arc.endX, arc.endY, &nsx, &nsy);
  reflect(arc.startX, arc.startY, &nex, &ney);
  double nStart = 0.0, nEnd = 0.0, nTilt = 0.0;
  if (flatness == 1.0) {
    nStart = DirectionAngleRad(ncx, ncy, nsx, nsy);
    nEnd = DirectionAngleRad(ncx, ncy, nex, ney);
    if (SameModuloFullTurn(nStart, nEnd)) {
      nStart = 0.0;
      nEnd = kGeoFullTurn;
    }
  } else {
    // Points of the auxiliary circle at tilt, tilt + start and tilt + end.
    double tx = 0.0, ty = 0.0, sx = 0.0, sy = 0.0, ex = 0.0, ey = 0.0;
    reflect(arc.cx + radius * std::cos(tilt), arc.cy + radius * std::sin(tilt), &tx, &ty);
    reflect(arc.cx + radius * std::cos(tilt + start), arc.cy + radius * std::sin(tilt + start), &sx, &sy);
    reflect(arc.cx + radius * std::cos(tilt + end), arc.cy + radius * std::sin(tilt + end), &ex, &ey);
    nTilt = DirectionAngleRad(ncx, ncy, tx, ty);
    nStart = DirectionAngleRad(ncx, ncy, ex, ey) - nTilt;
    nEnd = DirectionAngleRad(ncx, ncy, sx, sy) - nTilt;
  }
  out->cx = ncx;
  out->cy = ncy;
  out->radius = radius;
  out->flatness = flatness;
  out->start = nStart;
  out->end = nEnd;
  out->tilt = nTilt;
  out->startX = nsx;
  out->startY = nsy;
  out->endX = nex;
  out->endY = ney;
  return out;
}

void TransformEllipseAxes(double* outRadius, double* outSecond, double* outStart, double* outEnd, double* outTilt,
                          double radius, double second, double start, double end, double tilt, double sx, double sy) {
  const double s = std::sin(tilt), c = std::cos(tilt);
  const double o = (radius * sy + second * sx) * s;
  const double r = (second * sy + radius * sx) * c;
  const double t = second * sx - radius * sy;
  const double l = t * s;
  const double u = (radius * sx - second * sy) * c;
  if (tilt == 0.0 || tilt == kGeoPi || (o == 0.0 && r == 0.0) || (l == 0.0 && u == 0.0)) {
    *outRadius = radius * sx;
    *outSecond = second * sy;
    *outStart = start;
    *outEnd = end;
    *outTilt = tilt;
    return;
  }
  const double v = std::atan2(l, u), w = std::atan2(o, r);
  const double shift = (w + v) / 2.0;
  auto divide = [](double num, double den) { return den == 0.0 ? 0.0 : num / den; };
  double rp = 0.0, up = 0.0;
  if (t != 0.0) {
    rp = divide(o, std::sin(w));
    up = divide(l, std::sin(v));
  } else {
    rp = divide(r, std::cos(w));
    up = divide(u, std::cos(v));
  }
  *outRadius = (up + rp) / 2.0;
  *outSecond = (rp - up) / 2.0;
  *outStart = start + shift;
  *outEnd = end + shift;
  *outTilt = (w - v) / 2.0;
}

void TransformArc(double* outCx, double* outCy, double* outRadius, double* outStart, double* outSweep, double* outTilt,
                  double* outFlatness, double cx, double cy, double radius, double start, double sweep, double tilt,
                  double flatness, double baseX, double baseY, double dx, double dy, double sx, double sy,
                  double rotation) {
  double end = start + sweep;
  if (sx != 1.0 || sy != 1.0) {
    const bool whole = sweep != 0.0 && SameModuloFullTurn(sweep, 0.0);
    double lsx = sx, lsy = sy;
    bool mirrored = false;
    auto mirror = [&](double ax2, double ay2) {
      CGeoArc a;
      a.SetFromRadians(cx, cy, radius, start, end, flatness, tilt);
      MirrorArc(a, CGeoLine(cx, cy, ax2, ay2), &a);
      cx = a.cx;
      cy = a.cy;
      radius = a.radius;
      flatness = a.flatness;
      start = a.start;
      end = a.end;
      tilt = a.tilt;
      mirrored = true;
    };
    if (sx < 0.0) {
      mirror(cx, cy + 10000.0);
      lsx = -sx;
    }
    if (sy < 0.0) {
      mirror(cx + 10000.0, cy);
      lsy = -sy;
    }
    double second = 0.0;
    TransformEllipseAxes(&radius, &second, &start, &end, &tilt, radius, radius * flatness, start, end, tilt, lsx, lsy);
    flatness = radius == 0.0 ? 1.0 : second / radius;
    // The mirror gives its angles as directions in [0, 2π); the arc still
    // runs counter-clockwise from start, so the end must not lie below it.
    // A whole ellipse mirrors to a start and end that meet: it stays whole.
    if (mirrored && whole) {
      end = start + std::fabs(sweep);
    } else if (mirrored && end < start && Finite(start) && Finite(end)) {
      end += std::ceil((start - end) / kGeoFullTurn) * kGeoFullTurn;
    }
    cx = cx * sx + (1.0 - sx) * baseX;
    cy = cy * sy + (1.0 - sy) * baseY;
  }
  if (rotation != 0.0) {
    RotatePointRad(&cx, &cy, baseX, baseY, rotation);
    if (flatness == 1.0 && SameModuloFullTurn(start, end)) {
      tilt = 0.0;
    } else {
      tilt += rotation;
    }
  }
  *outCx = cx + dx;
  *outCy = cy + dy;
  *outRadius = radius;
  *outStart = start;
  *outSweep = end - start;
  *outTilt = tilt;
  *outFlatness = flatness;
}
