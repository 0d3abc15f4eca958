/*
 * Checks the ellipse arc functions: sampling, nearness, tangents, intersections, mirroring and
 * transforming. EllipsePoint gives the expected points for many tests, so its own test against a
 * hand-computed point comes first. Angles need care: the sampling, nearness and transform tests
 * give tilts in radians, the intersection tests put degrees into CGeoCircle. IntersectLineArc,
 * IntersectCircles and IntersectArcs use x and y both ways: on entry they hold the reference point
 * that picks a crossing, on success the crossing, so the tests set them again before a call that
 * depends on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "geometry/EllipseArc.h"
#include "geometry/GeoPrimitives.h"

namespace {

constexpr double kEps = 1e-9;
constexpr double kRad = kGeoPi / 180.0;

// Returns by value what PointOnEllipse writes through pointers. r is the first half axis, r × f
// the second, a the angle along the ellipse before tilting, and tilt is in radians.
GeoPoint2 EllipsePoint(double cx, double cy, double r, double f, double a, double tilt) {
  GeoPoint2 p;
  PointOnEllipse(&p.x, &p.y, cx, cy, r, f, a, tilt);
  return p;
}

TEST(EllipseArc, PointOnEllipse) {
  // The half axes are 4 and 2. A quarter along gives (0, 2), the tilt turns it to (-2, 0), and the
  // centre (1, 2) moves it to (-1, 2).
  const GeoPoint2 p = EllipsePoint(1, 2, 4, 0.5, kGeoPi / 2, kGeoPi / 2);
  EXPECT_NEAR(p.x, -1, kEps);  // (0, 2) turned a quarter
  EXPECT_NEAR(p.y, 2, kEps);
}

TEST(EllipseArc, SampleEllipticArc) {
  std::vector<GeoPoint2> pts;
  SampleEllipticArc(6, &pts, 0, 0, 1, 1, 0, kGeoPi, 0, 1);
  ASSERT_EQ(pts.size(), 7u);  // six steps per half turn
  for (int n : {7, 40, 50, 144}) {
    SCOPED_TRACE(n);
    pts.clear();
    SampleEllipticArc(n, &pts, 0, 0, 10, 1, 0, kGeoPi, 0, 1);
    EXPECT_EQ(pts.size(), static_cast<std::size_t>(n) + 1);
    pts.clear();
    // A full turn takes 2n steps and so 2n + 1 points: the last one falls on the first again. The
    // start of 0.3 shows that the count does not depend on where the turn begins.
    SampleEllipticArc(n, &pts, 0, 0, 10, 1, 0.3, 0.3 + kGeoFullTurn, 0, 1);
    EXPECT_EQ(pts.size(), static_cast<std::size_t>(2 * n) + 1);
  }
  pts.clear();
  SampleEllipticArc(6, &pts, 0, 0, 1, 1, 0, kGeoPi, 0, 1);
  EXPECT_NEAR(pts[1].x, std::cos(kGeoPi / 6), kEps);
  EXPECT_NEAR(pts.back().x, -1, kEps);

  // From 350° to 10°: across 0 through the 20-degree arc.
  pts.clear();
  // The end angle is smaller than the start, which means going on through 0. At 36 steps per half
  // turn a step is 5 degrees, so 20 degrees take four steps and five points.
  SampleEllipticArc(36, &pts, 0, 0, 1, 1, 350 * kRad, 10 * kRad, 0, 1);
  ASSERT_EQ(pts.size(), 5u);  // four 5-degree steps, no sliver from rounding
  // cos 10° is about 0.985, so each point lies on the short arc; the long way round would pass x =
  // -1.
  for (const GeoPoint2& p : pts) EXPECT_GT(p.x, 0.98);
  EXPECT_NEAR(pts.front().y, std::sin(-10 * kRad), 1e-9);
  EXPECT_NEAR(pts.back().y, std::sin(10 * kRad), 1e-9);

  pts.clear();
  // The last argument of -1 turns y downwards: a quarter turn on half axes 2 and 1 about (5, 5)
  // ends at y = 5 - 1 = 4.
  SampleEllipticArc(2, &pts, 5, 5, 2, 0.5, 0, kGeoPi / 2, 0, -1);  // y-down device coordinates
  EXPECT_NEAR(pts.back().x, 5, kEps);
  EXPECT_NEAR(pts.back().y, 4, kEps);

  pts.clear();
  // A radius too small to draw and an angle that is not a number both add no points, which is
  // checked once for the two calls.
  SampleEllipticArc(6, &pts, 0, 0, 5e-5, 1, 0, 1, 0, 1);
  SampleEllipticArc(6, &pts, 0, 0, 1, 1, std::numeric_limits<double>::quiet_NaN(), 1, 0, 1);
  EXPECT_TRUE(pts.empty());
  // The sweep of 1e12 is cut to one turn, 12 steps and 13 points, so a wild angle cannot fill the
  // memory.
  SampleEllipticArc(6, &pts, 0, 0, 1, 1, 0, 1e12, 0, 1);  // more than a turn: one turn
  EXPECT_EQ(pts.size(), 13u);
}

// Samples turn from one to the next: over the longest sampling (a tilted,
// flattened full turn in the finest steps) every sample stays on its point
// of the ellipse.
TEST(EllipseArc, SamplesOfAFineFullTurnStayOnTheEllipse) {
  std::vector<GeoPoint2> pts;
  const double start = 0.3, cx = 120, cy = -40, r = 5000, f = 0.4, tilt = 0.7;
  SampleEllipticArc(500, &pts, cx, cy, r, f, start, start + kGeoFullTurn, tilt, 1);
  ASSERT_EQ(pts.size(), 1001u);
  for (std::size_t k = 0; k < pts.size(); ++k) {
    // Each expected point is computed afresh from its own angle, so an error that builds up from
    // sample to sample would show towards the end of the 1001 points.
    const GeoPoint2 e = EllipsePoint(cx, cy, r, f, start + static_cast<double>(k) * kGeoPi / 500, tilt);
    ASSERT_NEAR(pts[k].x, e.x, 1e-8) << k;
    ASSERT_NEAR(pts[k].y, e.y, 1e-8) << k;
  }
}

TEST(EllipseArc, PointNearArc) {
  // A quarter circle of radius 10, tested with a tolerance of 0.1. The point (7.1, 7.1) is about
  // 10.04 from the centre and so near; (-10, 0) lies on the circle but not on the quarter.
  CGeoCircle arc(0, 0, 10, 1, 0);
  arc.start = 0;
  arc.end = kGeoPi / 2;
  struct Case {
    const char* name;
    double x, y;
    bool near;
  } cases[] = {
      {"beside the middle", 7.1, 7.1, true},
      {"near the end", 0.05, 10.05, true},
      {"on the missing part", -10, 0, false},
      {"centre", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PointNearArc(CGeoPoint(c.x, c.y), arc, 0.1), c.near);
  }
  // The point is within the tolerance of 1, yet an arc of so small a radius is never near
  // anything.
  CGeoCircle tiny(0, 0, 1e-7, 1, 0);
  tiny.end = kGeoFullTurn;
  EXPECT_FALSE(PointNearArc(CGeoPoint(0, 0), tiny, 1));
  // A tilted ellipse (radians).
  CGeoCircle ell(3, 4, 10, 0.5, 0.6);
  ell.start = 0;
  ell.end = kGeoPi;
  const GeoPoint2 on = EllipsePoint(3, 4, 10, 0.5, 1.0, 0.6);
  EXPECT_TRUE(PointNearArc(CGeoPoint(on.x, on.y), ell, 0.05));
  // Angle 4.0 lies on the same ellipse but beyond the arc's end at π, so it must not count.
  const GeoPoint2 off = EllipsePoint(3, 4, 10, 0.5, 4.0, 0.6);
  EXPECT_FALSE(PointNearArc(CGeoPoint(off.x, off.y), ell, 0.05));
  // Angles from a damaged file so large that one chord does not change
  // them: the walk still ends (it never did when chords were summed).
  for (const double start : {1e15, -1e15, 1e17}) {
    // Neighbouring doubles are 0.125 apart near 1e15 and 16 apart near 1e17. There start + 6
    // rounds back to start, so the arc has no length left at all.
    SCOPED_TRACE(start);
    CGeoCircle huge(0, 0, 10, 1, 0);
    huge.start = start;
    huge.end = start + 6.0;
    EXPECT_FALSE(PointNearArc(CGeoPoint(100, 100), huge, 0.1));
  }
}

TEST(EllipseArc, ArcTangentApex) {
  GeoPoint2 s, e, apex;
  // The tangents at (10, 0) and (0, 10) are the lines x = 10 and y = 10, which meet at (10, 10).
  ASSERT_TRUE(ArcTangentApex(&s, &e, &apex, 0, 0, 10, 1, 0, kGeoPi / 2, 0, 1));
  EXPECT_NEAR(s.x, 10, kEps);
  EXPECT_NEAR(e.y, 10, kEps);
  EXPECT_NEAR(apex.x, 10, 1e-9);
  EXPECT_NEAR(apex.y, 10, 1e-9);
  ASSERT_TRUE(ArcTangentApex(&s, &e, &apex, 0, 0, 10, 0.5, 0, kGeoPi / 2, kGeoPi / 2, 1));
  EXPECT_NEAR(apex.x, -5, 1e-9);  // (10, 5) turned a quarter
  EXPECT_NEAR(apex.y, 10, 1e-9);
  EXPECT_FALSE(ArcTangentApex(&s, &e, &apex, 0, 0, 10, 1, 0, kGeoPi, 0, 1));  // parallel tangents
  EXPECT_FALSE(ArcTangentApex(&s, &e, &apex, 0, 0, 1e-7, 1, 0, 1, 0, 1));
}

TEST(EllipseArc, IntersectLineArc) {
  const CGeoCircle circle(0, 0, 5, 1, 0);
  double x = 0, y = 0;
  ASSERT_TRUE(IntersectLineArc(&x, &y, CGeoLine(-10, 5, 10, 5), circle));  // tangent
  EXPECT_NEAR(x, 0, kEps);
  EXPECT_NEAR(y, 5, kEps);
  // The line crosses at (5, 0) and (-5, 0), and the values set here pick the nearer one. With -4
  // below, the other crossing is taken.
  x = 4, y = 1;
  ASSERT_TRUE(IntersectLineArc(&x, &y, CGeoLine(-10, 0, 10, 0), circle));
  EXPECT_NEAR(x, 5, kEps);
  x = -4, y = 1;
  ASSERT_TRUE(IntersectLineArc(&x, &y, CGeoLine(-10, 0, 10, 0), circle));
  EXPECT_NEAR(x, -5, kEps);

  // The same tangent on an ellipse does not count.
  x = 1, y = 2;
  EXPECT_FALSE(IntersectLineArc(&x, &y, CGeoLine(-10, 5, 10, 5), CGeoCircle(0, 0, 10, 0.5, 0)));
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);

  // Tilt 90 degrees: the first axis (10) is vertical.
  const CGeoCircle upright(0, 0, 10, 0.5, 90);
  // Upright, the ellipse reaches 5 to each side, so the line crosses at x = ±5 and the reference
  // takes the right one. Read as radians, the tilt of 90 would give another crossing.
  x = 4, y = 0;
  ASSERT_TRUE(IntersectLineArc(&x, &y, CGeoLine(-20, 0, 20, 0), upright));
  EXPECT_NEAR(x, 5, 1e-9);
  EXPECT_NEAR(y, 0, 1e-9);
  // A miss on a tilted ellipse leaves the reference point as it was.
  x = 3, y = 7;
  EXPECT_FALSE(IntersectLineArc(&x, &y, CGeoLine(-20, 50, 20, 50), upright));
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 7);
}

TEST(EllipseArc, IntersectLineAxisEllipse) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  EXPECT_EQ(IntersectLineAxisEllipse(&x1, &y1, &x2, &y2, 2, 1, 0, 0, -5, 1, 5, 1), 1);  // exact tangent
  EXPECT_NEAR(x1, 0, kEps);
  EXPECT_NEAR(y1, 1, kEps);
  EXPECT_EQ(IntersectLineAxisEllipse(&x1, &y1, &x2, &y2, 2, 1, 0, 0, -5, 0.999, 5, 0.999), 2);
  // The line runs through the centre (1, 1) and crosses at x = -1 and x = 3. Just the distance of
  // 4 is checked, so the test does not depend on which comes first.
  ASSERT_EQ(IntersectLineAxisEllipse(&x1, &y1, &x2, &y2, 2, 1, 1, 1, -5, 1, 5, 1), 2);
  EXPECT_NEAR(std::fabs(x1 - x2), 4, kEps);
  EXPECT_NEAR(y1, 1, kEps);
  EXPECT_EQ(IntersectLineAxisEllipse(&x1, &y1, &x2, &y2, 2, 1, 0, 0, -5, 1.001, 5, 1.001), 0);
}

TEST(EllipseArc, IntersectCircles) {
  double x = 0, y = 0;
  EXPECT_FALSE(IntersectCircles(&x, &y, CGeoCircle(0, 0, 5, 1, 0), CGeoCircle(0, 0, 3, 1, 0)));
  // The distance of 10 equals the sum of the radii, so the circles touch in the single point (5,
  // 0).
  ASSERT_TRUE(IntersectCircles(&x, &y, CGeoCircle(0, 0, 5, 1, 0), CGeoCircle(10, 0, 5, 1, 0)));
  EXPECT_NEAR(x, 5, kEps);
  EXPECT_NEAR(y, 0, kEps);
  // The centres are 6 apart, so the crossings have x = 3 and y = ±√(25 - 9) = ±4. The reference
  // (3, 10) is nearer to the upper one.
  const CGeoCircle a(0, 0, 5, 1, 0), b(6, 0, 5, 1, 0);
  x = 3, y = 10;
  ASSERT_TRUE(IntersectCircles(&x, &y, a, b));
  EXPECT_NEAR(y, 4, kEps);
  x = 3, y = 0;  // a tie takes the crossing right of a → b
  ASSERT_TRUE(IntersectCircles(&x, &y, a, b));
  EXPECT_NEAR(x, 3, kEps);
  EXPECT_NEAR(y, -4, kEps);
  EXPECT_FALSE(IntersectCircles(&x, &y, a, CGeoCircle(20, 0, 5, 1, 0)));
  // A circle of radius 0 has no crossings.
  EXPECT_FALSE(IntersectCircles(&x, &y, a, CGeoCircle(6, 0, 0, 1, 0)));
}

TEST(EllipseArc, IntersectSegmentEllipseOnlyOnTheSegment) {
  const CGeoCircle circle(0, 0, 5, 1, 0);
  // Coordinates beyond the expected count are fillers: the loop compares the first point from a
  // count of 1 and the second at 2. The "through" row also fixes the order, with x = 5 reported
  // before x = -5.
  struct Case {
    const char* name;
    CGeoLine seg;
    int count;
    double x1, y1, x2, y2;
  } cases[] = {
      {"wholly inside", {-1, 0, 1, 0}, 0, 0, 0, 0, 0},
      {"inside to outside", {0, 0, 10, 0}, 1, 5, 0, 0, 0},
      {"outside to inside", {0, 10, 0, 1}, 1, 0, 5, 0, 0},
      {"through", {-10, 0, 10, 0}, 2, 5, 0, -5, 0},
      {"outside, line crosses", {6, 0, 10, 0}, 0, 0, 0, 0, 0},
      {"tangent", {-3, 5, 3, 5}, 1, 0, 5, 0, 0},
      {"tangent point beyond the end", {1, 5, 3, 5}, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(IntersectSegmentEllipse(&x1, &y1, &x2, &y2, c.seg, circle), c.count);
    if (c.count >= 1) {
      EXPECT_NEAR(x1, c.x1, kEps);
      EXPECT_NEAR(y1, c.y1, kEps);
    }
    if (c.count == 2) {
      EXPECT_NEAR(x2, c.x2, kEps);
      EXPECT_NEAR(y2, c.y2, kEps);
    }
  }
}

TEST(EllipseArc, IntersectSegmentEllipseOnTiltedEllipses) {
  const CGeoCircle ell(2, 3, 10, 0.5, 30);  // tilt in degrees
  // Turns the point back by the tilt about the centre and puts it into the equation of the upright
  // ellipse with half axes 10 and 5. The result is 1 just on the outline, whatever crossing was
  // found.
  auto onEllipse = [&](double x, double y) {
    double u = x, v = y;
    RotatePointDeg(&u, &v, ell.cx, ell.cy, -ell.tilt);
    u -= ell.cx;
    v -= ell.cy;
    return u * u / 100 + v * v / 25;
  };
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ASSERT_EQ(IntersectSegmentEllipse(&x1, &y1, &x2, &y2, CGeoLine(2, 3, 30, 20), ell), 1);
  EXPECT_NEAR(onEllipse(x1, y1), 1, 1e-9);
  ASSERT_EQ(IntersectSegmentEllipse(&x1, &y1, &x2, &y2, CGeoLine(-30, 3, 30, 3), ell), 2);
  EXPECT_NEAR(onEllipse(x1, y1), 1, 1e-9);
  EXPECT_NEAR(onEllipse(x2, y2), 1, 1e-9);
  // Keeps the order seen on the circle: for a segment running to the right, the crossing nearer
  // its end comes first.
  EXPECT_GT(x1, x2);
  // This segment lies wholly inside, so its line crosses the ellipse but the segment does not. The
  // next one passes above it at y = 20, where the top is at about 9.6.
  EXPECT_EQ(IntersectSegmentEllipse(&x1, &y1, &x2, &y2, CGeoLine(1, 3, 3, 3), ell), 0);
  EXPECT_EQ(IntersectSegmentEllipse(&x1, &y1, &x2, &y2, CGeoLine(-30, 20, 30, 20), ell), 0);
}

TEST(EllipseArc, IntersectArcsFindsTheCrossingNearTheReference) {
  const CGeoCircle fixed(0, 0, 5, 1, 0), walked(6, 0, 5, 1, 0);
  // The circles cross at (3, ±4). The reference is about 0.14 from the upper crossing, inside the
  // allowed 0.5; the point (0, 0) tried later is 5 away and finds nothing.
  double x = 3.1, y = 3.9;
  ASSERT_TRUE(IntersectArcs(&x, &y, fixed, walked, 0.5));
  EXPECT_NEAR(x, 3, 1e-9);
  EXPECT_NEAR(y, 4, 1e-9);
  x = 3, y = -4;
  ASSERT_TRUE(IntersectArcs(&x, &y, fixed, walked, 0.5));
  EXPECT_NEAR(y, -4, 1e-9);
  x = 0, y = 0;
  EXPECT_FALSE(IntersectArcs(&x, &y, fixed, walked, 0.5));
  EXPECT_EQ(x, 0);

  // Two crossings 0.26 apart, both between two samples of the walk (one
  // radian apart): found through the extremum between them.
  const CGeoCircle small(5.99, 0, 1, 1, 0);
  // Subtracting the two circle equations gives x = (25 - 1 + 5.99²) / (2 × 5.99), about 4.998, and
  // from it y of about ±0.129.
  const double cx = (24 + 5.99 * 5.99) / 11.98, cy = std::sqrt(25 - cx * cx);
  x = 5, y = 0;
  ASSERT_TRUE(IntersectArcs(&x, &y, fixed, small, 0.2));
  EXPECT_NEAR(x, cx, 1e-9);
  EXPECT_NEAR(y, -cy, 1e-9);  // the first along the walk
  // With a tolerance of 0.05 just the upper crossing is in reach, so the lower one, which comes
  // first along the walk, must not be returned.
  x = 5, y = 0.13;
  ASSERT_TRUE(IntersectArcs(&x, &y, fixed, small, 0.05));
  EXPECT_NEAR(y, cy, 1e-9);

  // Ellipses with tilts in degrees.
  const CGeoCircle e1(0, 0, 8, 0.5, 20), e2(1, 1, 6, 0.7, -35);
  x = 0, y = 0;
  bool any = false;
  // The crossings are not known beforehand, so reference points are tried round the first ellipse.
  // A step of 0.05 is at most 8 × 0.05 = 0.4 long, so some guess comes within 0.2 of a crossing,
  // inside the tolerance of 0.3.
  for (double a = 0; a < kGeoFullTurn && !any; a += 0.05) {
    const GeoPoint2 guess = EllipsePoint(0, 0, 8, 0.5, a, 20 * kRad);
    x = guess.x, y = guess.y;
    any = IntersectArcs(&x, &y, e1, e2, 0.3);
  }
  ASSERT_TRUE(any);
  // The crossing has to satisfy both equations: the half axes are 8 and 4 for the first ellipse, 6
  // and 4.2 for the second, each after turning the point back by that ellipse's tilt.
  double u = x, v = y;
  RotatePointDeg(&u, &v, 0, 0, -20);
  EXPECT_NEAR(u * u / 64 + v * v / 16, 1, 1e-9);
  u = x - 1, v = y - 1;
  RotatePointDeg(&u, &v, 0, 0, 35);
  EXPECT_NEAR(u * u / 36 + v * v / (4.2 * 4.2), 1, 1e-9);
}

TEST(EllipseArc, MirrorArc) {
  CGeoArc full;
  full.SetFromRadians(3, 4, 2, 0, kGeoFullTurn, 1, 0);
  CGeoArc out;
  MirrorArc(full, CGeoLine(0, 0, 1, 2), &out);
  // A full turn keeps its angles of 0 and one turn instead of getting mirrored ones.
  EXPECT_EQ(out.start, 0);
  EXPECT_EQ(out.end, kGeoFullTurn);

  CGeoArc quarter;
  quarter.SetFromRadians(1, 0, 1, 0, kGeoPi / 2, 1, 0);
  // The label belongs to the target: mirroring fills in the geometry and leaves this text alone.
  out.label = "mine";
  // The quarter runs from (2, 0) to (1, 1). Mirrored in the y axis its direction reverses, so the
  // new arc starts at the image of the old end, (-1, 1) at 90 degrees, and ends at (-2, 0) at 180.
  MirrorArc(quarter, CGeoLine(0, 0, 0, 1), &out);
  EXPECT_EQ(out.label, "mine");
  EXPECT_NEAR(out.cx, -1, kEps);
  EXPECT_NEAR(out.start, kGeoPi / 2, kEps);
  EXPECT_NEAR(out.end, kGeoPi, kEps);
  EXPECT_NEAR(out.startX, -1, kEps);
  EXPECT_NEAR(out.startY, 1, kEps);
  EXPECT_NEAR(out.endX, -2, kEps);

  // An elliptic arc: the new arc runs through the reflected points.
  CGeoArc ell;
  ell.SetFromRadians(1, 2, 2, 0.2, 1.0, 0.5, 0.3);
  const CGeoLine axis(0, -1, 3, 5);
  MirrorArc(ell, axis, &out);
  // The image of a point lies as far behind the axis as the point lies before it, which is twice
  // the foot of the perpendicular minus the point.
  auto reflect = [&](GeoPoint2 p) {
    double fx = 0, fy = 0;
    FootOfPerpendicular(axis, p.x, p.y, &fx, &fy);
    return GeoPoint2{2 * fx - p.x, 2 * fy - p.y};
  };
  for (double t : {0.0, 0.3, 0.5, 1.0}) {
    SCOPED_TRACE(t);
    // The mirrored arc runs backwards along the original: t = 0 belongs to the old end at 1.0 and
    // t = 1 to the old start at 0.2.
    const GeoPoint2 orig = reflect(EllipsePoint(1, 2, 2, 0.5, 1.0 - t * 0.8, 0.3));
    // The end angle may be smaller than the start when the arc passes 0, so the difference is
    // brought into a positive turn before it is divided up.
    double sweep = std::remainder(out.end - out.start, kGeoFullTurn);
    if (sweep < 0) sweep += kGeoFullTurn;
    const GeoPoint2 mirrored = EllipsePoint(out.cx, out.cy, out.radius, out.flatness, out.start + t * sweep, out.tilt);
    EXPECT_NEAR(mirrored.x, orig.x, 1e-9);
    EXPECT_NEAR(mirrored.y, orig.y, 1e-9);
  }

  // An axis without direction mirrors nothing.
  MirrorArc(quarter, CGeoLine(5, 5, 5.001, 5), &out);
  EXPECT_EQ(out.label, "mine");
  EXPECT_EQ(out.cx, 1);
  EXPECT_EQ(out.start, 0);
  EXPECT_EQ(out.endY, quarter.endY);
}

TEST(EllipseArc, TransformEllipseAxesKeepsEveryPoint) {
  double r = 0, b = 0, s = 0, e = 0, t = 0;
  // Without tilt the scales act on the half axes directly, 3 × 2 = 6 and 1 × 5 = 5, even though
  // the second scale is the larger.
  TransformEllipseAxes(&r, &b, &s, &e, &t, 3, 1, 0.1, 0.9, 0, 2, 5);
  EXPECT_EQ(r, 6);
  EXPECT_EQ(b, 5);
  EXPECT_EQ(t, 0);
  struct Case {
    const char* name;
    double tilt, sx, sy;
  } cases[] = {{"unit scale", 0.7, 1, 1}, {"stretch", 0.7, 2, 0.5}, {"squash", 2.2, 0.3, 1.7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TransformEllipseAxes(&r, &b, &s, &e, &t, 3, 1, 0.1, 0.9, c.tilt, c.sx, c.sy);
    for (double a : {0.1, 0.5, 0.9, 2.0}) {
      const GeoPoint2 p = EllipsePoint(0, 0, 3, 1.0 / 3.0, a, c.tilt);
      // Stretching a tilted ellipse gives it new axes, so the angle of a point along it shifts.
      // The shift s - 0.1, read from the start angle, has to hold for the other points too, also
      // for 2.0, which lies beyond the arc.
      const GeoPoint2 q = EllipsePoint(0, 0, r, b / r, a + (s - 0.1), t);
      EXPECT_NEAR(q.x, p.x * c.sx, 1e-9);
      EXPECT_NEAR(q.y, p.y * c.sy, 1e-9);
    }
  }
}

TEST(EllipseArc, TransformArc) {
  // Mirror about the arc's own vertical axis, centre to 2·baseX − cx; the
  // mirrored arc keeps its sweep of 20 degrees.
  double cx, cy, r, start, sweep, tilt, flat;
  // With the base at x = 1 the centre 5 goes to 2 - 5 = -3. The arc from 170° to 190° becomes the
  // one from 350° to 10°, so the start is the image of the old end.
  TransformArc(&cx, &cy, &r, &start, &sweep, &tilt, &flat, 5, 0, 2, 170 * kRad, 20 * kRad, 0, 1, 1, 0, 0, 0, -1, 1, 0);
  EXPECT_NEAR(cx, -3, kEps);
  EXPECT_NEAR(cy, 0, kEps);
  EXPECT_NEAR(r, 2, kEps);
  EXPECT_NEAR(sweep, 20 * kRad, 1e-9);
  // Compared modulo a full turn, so a start given as -10° is as good as 350°.
  EXPECT_NEAR(std::remainder(start - 350 * kRad, kGeoFullTurn), 0, 1e-9);

  // A general scale, rotation and move maps the end points.
  struct Case {
    const char* name;
    double sx, sy, rotation;
    // A mirror in one axis reverses the direction of the arc, and since the sweep stays positive
    // the ends change places. Two mirrors cancel out, as a half turn does.
    bool swapsEnds;
  } cases[] = {{"scale", 2, 3, 0.5, false}, {"mirror x", -2, 3, 0.5, true}, {"mirror both", -1.5, -0.5, -1, false}};
  const double ocx = 4, ocy = 1, orad = 3, ostart = 0.4, osweep = 1.1, otilt = 0.25, oflat = 0.6;
  const double bx = 1, by = -2, dx = 10, dy = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TransformArc(&cx, &cy, &r, &start, &sweep, &tilt, &flat, ocx, ocy, orad, ostart, osweep, otilt, oflat, bx, by, dx,
                 dy, c.sx, c.sy, c.rotation);
    EXPECT_GT(sweep, 0);
    // The expected order of the steps: scale about the base point, rotate about the same point,
    // then move. With unequal scales, another order would give other points.
    auto map = [&](GeoPoint2 p) {
      double x = bx + (p.x - bx) * c.sx, y = by + (p.y - by) * c.sy;
      RotatePointRad(&x, &y, bx, by, c.rotation);
      return GeoPoint2{x + dx, y + dy};
    };
    const GeoPoint2 s0 = map(EllipsePoint(ocx, ocy, orad, oflat, ostart, otilt));
    const GeoPoint2 e0 = map(EllipsePoint(ocx, ocy, orad, oflat, ostart + osweep, otilt));
    const GeoPoint2 s1 = EllipsePoint(cx, cy, r, flat, start, tilt);
    const GeoPoint2 e1 = EllipsePoint(cx, cy, r, flat, start + sweep, tilt);
    const GeoPoint2& expectStart = c.swapsEnds ? e0 : s0;
    const GeoPoint2& expectEnd = c.swapsEnds ? s0 : e0;
    EXPECT_NEAR(s1.x, expectStart.x, 1e-9);
    EXPECT_NEAR(s1.y, expectStart.y, 1e-9);
    EXPECT_NEAR(e1.x, expectEnd.x, 1e-9);
    EXPECT_NEAR(e1.y, expectEnd.y, 1e-9);
  }

  // A full circle turned keeps tilt 0.
  TransformArc(&cx, &cy, &r, &start, &sweep, &tilt, &flat, 0, 0, 1, 0, kGeoFullTurn, 0, 1, 0, 0, 0, 0, 1, 1, 0.5);
  EXPECT_EQ(tilt, 0);
}

TEST(EllipseArc, MirroredEllipsesKeepTheirShapeAndSweep) {
  // Full ellipses and elliptic arcs, upright and tilted, mirrored in x, in
  // y and in both about a base point and moved: the result runs over the
  // mirrored outline with the same positive sweep (a full turn stays one),
  // from the mirrored end when one axis is mirrored, from the mirrored
  // start when both are.
  struct Shape {
    const char* name;
    double start, sweep, tilt;
  } shapes[] = {{"full", 0, kGeoFullTurn, 0},          {"full tilted", 0, kGeoFullTurn, 0.4},
                {"full from 1", 1, kGeoFullTurn, 0},    {"arc", 0.3, 1.9, 0},
                {"arc tilted", 0.3, 1.9, 0.4},          {"arc over the axis", 5.5, 1.5, 0},
                {"arc from pi", kGeoPi, 0.5 * kGeoPi, 3.1}};
  struct Mirror {
    double sx, sy;
  } mirrors[] = {{-1, 1}, {1, -1}, {-1, -1}};
  const double ocx = 15, ocy = 42, orad = 45, oflat = 0.7111, bx = 3, by = -5, dx = 7, dy = 11;
  for (const Shape& s : shapes) {
    for (const Mirror& m : mirrors) {
      SCOPED_TRACE(std::string(s.name) + " sx " + std::to_string(m.sx) + " sy " + std::to_string(m.sy));
      double cx, cy, r, start, sweep, tilt, flat;
      TransformArc(&cx, &cy, &r, &start, &sweep, &tilt, &flat, ocx, ocy, orad, s.start, s.sweep, s.tilt, oflat, bx,
                   by, dx, dy, m.sx, m.sy, 0);
      // The scales are ±1 and nothing is rotated, so sweep, radius and flatness must come back
      // unchanged, and the sweep must not turn negative.
      EXPECT_NEAR(sweep, s.sweep, 1e-9);
      EXPECT_NEAR(r, orad, 1e-9);
      EXPECT_NEAR(flat, oflat, 1e-9);
      // For a mirror in x the centre goes to 3 - (15 - 3) + 7 = -2.
      EXPECT_NEAR(cx, bx + (ocx - bx) * m.sx + dx, 1e-9);
      EXPECT_NEAR(cy, by + (ocy - by) * m.sy + dy, 1e-9);
      // True when exactly one axis is mirrored. The result then runs from the image of the old
      // end: for the arc from 0.3 with sweep 1.9, t = 0 belongs to the angle 2.2.
      const bool reversed = (m.sx < 0) != (m.sy < 0);
      // Inner points are compared as well as the ends, because an arc running the wrong way round
      // or on a wrongly tilted ellipse could still have the right end points.
      for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        const double a = reversed ? s.start + (1 - t) * s.sweep : s.start + t * s.sweep;
        const GeoPoint2 p = EllipsePoint(ocx, ocy, orad, oflat, a, s.tilt);
        const GeoPoint2 q = EllipsePoint(cx, cy, r, flat, start + t * sweep, tilt);
        EXPECT_NEAR(q.x, bx + (p.x - bx) * m.sx + dx, 1e-7) << t;
        EXPECT_NEAR(q.y, by + (p.y - by) * m.sy + dy, 1e-7) << t;
      }
    }
  }
}

}  // namespace
