/*
 * Checks the geometry helpers against answers that can be worked out by hand, moving from records
 * through distances, angles, line and segment tests to rotation, containment and box corners. The
 * tests share no state, so they can run in any order. Inside a test the order can matter, because
 * out-parameters and arrays are reused from one call to the next. Tables of cases name the failing
 * row through SCOPED_TRACE. Many inputs sit just on either side of a tolerance, so changing a
 * threshold in the helpers shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/GeoPrimitives.h"

namespace {

// Absorbs rounding from trigonometry and division, yet stays far below the 0.01 and 1e-4 limits
// probed further down, so it cannot hide a shifted threshold.
constexpr double kEps = 1e-9;

TEST(GeoRecords, ArcPointsFromDegreesAndRadiansAgree) {
  // Centre (1, 2), radius 3, angles 30° to 120°, axis ratio 0.5 and tilt 45°. The ratio shortens
  // the second axis to 3 · 0.5 = 1.5.
  const CGeoArc deg(1.0, 2.0, 3.0, 30.0, 120.0, 0.5, 45.0);
  CGeoArc rad;
  rad.SetFromRadians(1.0, 2.0, 3.0, 30.0 * kGeoPi / 180.0, 120.0 * kGeoPi / 180.0, 0.5, kGeoPi / 4.0);
  EXPECT_EQ(deg.start, 30.0);  // stored unchanged
  EXPECT_EQ(deg.tilt, 45.0);
  EXPECT_NEAR(deg.startX, rad.startX, kEps);
  EXPECT_NEAR(deg.startY, rad.startY, kEps);
  EXPECT_NEAR(deg.endX, rad.endX, kEps);
  EXPECT_NEAR(deg.endY, rad.endY, kEps);
  // Start point: centre + R(45°)·(3·cos 30°, 1.5·sin 30°).
  const double ux = 3.0 * std::cos(kGeoPi / 6.0), uy = 1.5 * 0.5, c = std::cos(kGeoPi / 4.0);
  // At 45° sine and cosine are equal, so c serves for both. With ux ≈ 2.598, uy = 0.75 and c ≈
  // 0.7071 the start point is about (2.307, 4.367).
  EXPECT_NEAR(deg.startX, 1.0 + (ux - uy) * c, 1e-9);
  EXPECT_NEAR(deg.startY, 2.0 + (ux + uy) * c, 1e-9);
}

TEST(GeoRecords, CopiesCarryEveryAttribute) {
  CGeoLine a(1, 2, 3, 4);
  EXPECT_TRUE(a.label.empty());
  EXPECT_EQ(a.attr1, 0);
  EXPECT_EQ(a.flags, 0);
  a.label = "壁";
  a.attr3 = -7;
  // 200 and 0x8001 would come back negative from a signed 8-bit or 16-bit field, so the values
  // also pin the unsigned range.
  a.byte2 = 200;
  a.flags = 0x8001;
  CGeoLine b;
  // b already exists, so this exercises assignment and not copy construction.
  b = a;
  EXPECT_EQ(b.label, "壁");
  EXPECT_EQ(b.attr3, -7);
  EXPECT_EQ(b.byte2, 200);
  EXPECT_EQ(b.flags, 0x8001);
  EXPECT_EQ(b.x2, 3.0);
}

TEST(GeoPrimitives, PointDistanceIsZeroBelowOneHundredth) {
  // Below 0.01 the result is exactly 0, not merely small, so it can be compared with == to detect
  // coincident points.
  EXPECT_EQ(PointDistance(0, 0, 0.009, 0), 0.0);
  EXPECT_NEAR(PointDistance(0, 0, 0.011, 0), 0.011, 1e-12);
  EXPECT_NEAR(PointDistance(1, 1, 4, 5), 5.0, 1e-12);
}

TEST(GeoPrimitives, DirectionAngles) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2, deg;
  } cases[] = {
      {"left", 0, 0, -1, 0, 180},   {"down right", 0, 0, 1, -1, 315}, {"tiny", 0, 0, 5e-5, 0, 0},
      {"up left", 2, 2, 1, 3, 135}, {"down", 0, 0, 0, -2, 270},       {"right", 3, 1, 7, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Angles run counterclockwise from the positive x axis and stay non-negative: (1, -1) gives
    // 315, not -45.
    EXPECT_NEAR(DirectionAngleDeg(c.x1, c.y1, c.x2, c.y2), c.deg, 1e-9);
    EXPECT_NEAR(DirectionAngleRad(c.x1, c.y1, c.x2, c.y2), c.deg * kGeoPi / 180.0, 1e-12);
  }
}

TEST(GeoPrimitives, AngleAtVertex) {
  struct Case {
    const char* name;
    double ax, ay, bx, by, deg;
  } cases[] = {
      {"left turn", 1, 0, 0, 1, 90},
      {"right turn", 1, 0, 0, -1, -90},
      {"opposite", 1, 0, -1, 0, 180},
      {"same direction is 0, not pi", 1, 0, 3, 0, 0},
      {"same direction off by rounding", 1, 0, 3, 1e-12, 0},
      {"A on V", 0, 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The sign gives the turn from A to B, positive counterclockwise. The tolerance is wider than
    // kEps because the arc cosine is steep near ±1: an error of 1e-16 in the cosine becomes about
    // 1e-6 degrees.
    EXPECT_NEAR(AngleAtVertex(0, 0, c.ax, c.ay, c.bx, c.by), c.deg, 1e-6);
  }
  // The law of cosines can push the cosine past ±1: never NaN.
  for (double s : {0.1, 0.3, 1.7, 12.3, 1234.5, 98765.4321}) {
    SCOPED_TRACE(s);
    // A lies 0.1·s to the right of the vertex and B 0.3·s to the left. Rounding may give either
    // +180 or -180, hence the fabs below.
    const double opposite = AngleAtVertex(s, s / 3, s + 0.1 * s, s / 3, s - 0.3 * s, s / 3);
    ASSERT_FALSE(std::isnan(opposite));
    EXPECT_NEAR(std::fabs(opposite), 180.0, 1e-5);
    const double same = AngleAtVertex(s, s / 3, s + 0.1 * s, s / 3, s + 0.3 * s, s / 3);
    ASSERT_FALSE(std::isnan(same));
    EXPECT_NEAR(same, 0.0, 1e-5);
  }
}

TEST(GeoPrimitives, PseudoTurnAngle) {
  const CGeoLine right(0, 0, 10, 0), up(0, 0, 0, 10), down(0, 0, 0, -10), left(0, 0, -10, 0);
  // The turn is counterclockwise from the first direction to the second, wrapped to stay
  // non-negative, so a right turn is 270 and not -90. Exact values are pinned at quarter turns
  // only; between them just the ordering is checked, so use the result for ranking, not as a
  // measured angle.
  EXPECT_EQ(PseudoTurnAngle(right, up), 90.0);
  EXPECT_EQ(PseudoTurnAngle(right, down), 270.0);
  EXPECT_EQ(PseudoTurnAngle(right, right), 0.0);
  EXPECT_EQ(PseudoTurnAngle(up, right), 270.0);
  EXPECT_EQ(PseudoTurnAngle(left, right), 180.0);
  // Deltas are rounded to whole units: (0.4, 0.3) has no direction.
  EXPECT_EQ(PseudoTurnAngle(CGeoLine(0, 0, 0.4, 0.3), up), 90.0);
  // Monotone in the true angle.
  EXPECT_LT(PseudoTurnAngle(right, CGeoLine(0, 0, 10, 3)), PseudoTurnAngle(right, CGeoLine(0, 0, 10, 6)));
}

TEST(GeoPrimitives, SideOfLine) {
  const CGeoLine l(0, 0, 10, 0);
  // Positive means left of the direction from the first point to the second; here the cross
  // product is 10 · 1 = 10.
  EXPECT_EQ(SideOfLine(l, 5, 1), 1);
  EXPECT_EQ(SideOfLine(l, 5, -1), -1);
  // x = 20 is past the end of the segment and still counts as on the line.
  EXPECT_EQ(SideOfLine(l, 20, 0), 0);
  EXPECT_EQ(SideOfLine(l, 5, 9e-7), 0);  // cross product 9e-6
}

TEST(GeoPrimitives, IntersectLinesReportsParallelBelowOneMillionth) {
  // 7 is no coordinate of either line, so the checks after the failed call show that the outputs
  // were left alone.
  double x = 7, y = 7;
  // det = 5e-7: parallel, nothing written.
  EXPECT_FALSE(IntersectLines(&x, &y, CGeoLine(0, 0, 1, 0), CGeoLine(0, 1, 1, 1 + 5e-7)));
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 7);
  ASSERT_TRUE(IntersectLines(&x, &y, CGeoLine(0, 0, 1, 0), CGeoLine(5, -1, 5, 1)));
  EXPECT_NEAR(x, 5, kEps);  // beyond a's end: lines, not segments
  EXPECT_NEAR(y, 0, kEps);
}

TEST(GeoPrimitives, IntersectSegmentsWindow) {
  const CGeoLine a(0, 0, 1, 0);
  double x = 0, y = 0;
  // a has length 1 and the crossing lies 5e-5 past its end, inside the accepted margin; 2e-4 past
  // it is refused. The point returned is the true crossing, not pulled back to the end of a.
  EXPECT_TRUE(IntersectSegments(&x, &y, a, CGeoLine(1.00005, -1, 1.00005, 1)));
  EXPECT_NEAR(x, 1.00005, kEps);
  EXPECT_FALSE(IntersectSegments(&x, &y, a, CGeoLine(1.0002, -1, 1.0002, 1)));
  EXPECT_FALSE(IntersectSegments(&x, &y, a, CGeoLine(0.5, 0.1, 0.5, 1)));  // b ends short of a
  EXPECT_FALSE(IntersectSegments(&x, &y, a, CGeoLine(0, 1, 1, 1)));        // parallel
}

TEST(GeoPrimitives, SegmentJunctionPrefersSharedEnds) {
  // Starting t at -1, outside the range from 0 to 1, reveals a call that succeeds without setting
  // it.
  double x = 0, y = 0, t = -1;
  // b.P1 lies 0.005 from a.P2: b's end and t = 1, no crossing computed.
  ASSERT_TRUE(SegmentJunction(&x, &y, &t, CGeoLine(0, 0, 10, 0), CGeoLine(10.005, 0, 10.005, 5)));
  EXPECT_EQ(x, 10.005);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(t, 1);
  // b's second end is 0.005 from a's first (a 3-4-5 triangle), so the result is that end of b,
  // copied exactly, with t = 0.
  ASSERT_TRUE(SegmentJunction(&x, &y, &t, CGeoLine(0, 0, 10, 0), CGeoLine(3, 5, 0.004, 0.003)));
  EXPECT_EQ(x, 0.004);
  EXPECT_EQ(t, 0);
  // No ends are close, so the real crossing is computed and t is the fraction along a: 4 / 10.
  ASSERT_TRUE(SegmentJunction(&x, &y, &t, CGeoLine(0, 0, 10, 0), CGeoLine(4, -1, 4, 1)));
  EXPECT_NEAR(x, 4, kEps);
  EXPECT_NEAR(t, 0.4, kEps);
  EXPECT_FALSE(SegmentJunction(&x, &y, &t, CGeoLine(0, 0, 10, 0), CGeoLine(4, 1, 4, 2)));
}

TEST(GeoPrimitives, SegmentsCross) {
  struct Case {
    const char* name;
    GeoPoint3 p0, p1, q0, q1;
    bool cross;
  } cases[] = {
      {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
      {"collinear overlapping", {0, 0}, {1, 0}, {0.5, 0}, {2, 0}, true},
      {"collinear separated", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false},
      {"touching at an end", {0, 0}, {1, 0}, {1, 0}, {1, 5}, true},
      {"disjoint", {0, 0}, {1, 0}, {0, 1}, {1, 2}, false},
      {"point on segment", {0, 0}, {2, 0}, {1, 0}, {1, 0}, true},
      {"point beside segment", {0, 0}, {2, 0}, {1, 0.5}, {1, 0.5}, false},
      {"point beyond segment", {0, 0}, {2, 0}, {3, 0}, {3, 0}, false},
      {"two distinct points", {0, 0}, {0, 0}, {1, 0}, {1, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SegmentsCross(c.p0, c.p1, c.q0, c.q1), c.cross);
    // Swapping the segments must not change the answer, including when one of them is a single
    // point.
    EXPECT_EQ(SegmentsCross(c.q0, c.q1, c.p0, c.p1), c.cross);
  }
}

TEST(GeoPrimitives, CompareSegments) {
  const CGeoLine a(0, 0, 10, 0);
  // -2 means equal in the same direction and -1 equal but reversed, each end compared within 0.01.
  // The last case moves one end by 0.02 and so counts as different.
  EXPECT_EQ(CompareSegments(a, CGeoLine(0.005, 0, 10, 0.005)), -2);
  EXPECT_EQ(CompareSegments(a, CGeoLine(10, 0, 0, 0)), -1);
  EXPECT_EQ(CompareSegments(a, CGeoLine(0, 0, 10, 0.02)), 0);
}

TEST(GeoPrimitives, FootOfPerpendicular) {
  double fx = 0, fy = 0;
  // The return value is the position along the line, 15 / 10 = 1.5, and the foot may lie beyond
  // the segment.
  EXPECT_NEAR(FootOfPerpendicular(CGeoLine(0, 0, 10, 0), 15, 3, &fx, &fy), 1.5, kEps);  // unclamped
  EXPECT_NEAR(fx, 15, kEps);
  EXPECT_NEAR(fy, 0, kEps);
  // A segment shorter than 0.01 has no direction: its first point, t = 0
  // (never the drawing origin).
  EXPECT_EQ(FootOfPerpendicular(CGeoLine(50, 60, 50.005, 60), 3, 4, &fx, &fy), 0.0);
  EXPECT_EQ(fx, 50);
  EXPECT_EQ(fy, 60);
}

TEST(GeoPrimitives, ClassifyPointOnSegment) {
  struct Case {
    const char* name;
    double px, py, x1, y1, x2, y2, tol;
    int result;
  } cases[] = {
      {"near first end", 0.1, 0.1, 0, 0, 10, 0, 0.2, 1},
      {"near second end", 9.9, 0.1, 0, 0, 10, 0, 0.2, 2},
      {"beside interior", 5, 0.1, 0, 0, 10, 0, 0.2, 3},
      {"too far beside", 5, 0.3, 0, 0, 10, 0, 0.2, -1},
      {"beyond the end", 12, 0, 0, 0, 10, 0, 0.2, -1},
      {"very short segment, near both ends", 0.001, 0, 0, 0, 0.002, 0, 0.0001, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An end wins over the interior: (0.1, 0.1) is about 0.14 from the first end, within 0.2, so
    // it gives 1 and not 3. In the last row both ends are 0.001 away, more than the tolerance, yet
    // the answer is 1: such tiny distances count as zero, as in PointDistance, and the first end
    // takes precedence.
    EXPECT_EQ(ClassifyPointOnSegment(c.px, c.py, c.x1, c.y1, c.x2, c.y2, c.tol), c.result);
  }
}

TEST(GeoPrimitives, Rotation) {
  double x = 2, y = 1;
  // The offset (1, 0) from the centre turns into (0, 1), giving (1, 2). The point is changed in
  // place, and the next call turns that result back.
  RotatePointDeg(&x, &y, 1, 1, 90);
  EXPECT_NEAR(x, 1, kEps);
  EXPECT_NEAR(y, 2, kEps);
  RotatePointRad(&x, &y, 1, 1, -kGeoPi / 2);
  EXPECT_NEAR(x, 2, kEps);
  EXPECT_NEAR(y, 1, kEps);
}

TEST(GeoPrimitives, PointInQuadIsHalfOpen) {
  const GeoPoint2 square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  struct Case {
    const char* name;
    GeoPoint2 p;
    int inside;
  } cases[] = {
      {"centre", {0.5, 0.5}, 1},  {"bottom edge", {0.5, 0}, 1}, {"top edge", {0.5, 1}, 0},
      {"left edge", {0, 0.5}, 0}, {"right edge", {1, 0.5}, 1},  {"outside", {2, 0.5}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Bottom and right edges belong to the square, top and left do not. Squares laid side by side
    // therefore claim a point on a shared edge once: (0.5, 1) belongs to the square above.
    EXPECT_EQ(PointInQuad(c.p, square), c.inside);
  }
}

TEST(GeoPrimitives, PointInQuadByRayCountsAVertexOnTheRayOnce) {
  struct Case {
    const char* name;
    GeoPoint3 p;
    int inside;
  } cases[] = {
      {"centre", {0, 0.2}, 1},
      {"ray through the right corner", {-0.5, 0}, 1},
      {"ray through both side corners", {-2, 0}, 0},
      {"outside above", {0, 3}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The corners occupy slots 1 to 4. The array is rebuilt for each case because the call writes
    // to slots 0 and 5, copying corner 4 and corner 1 there so that every corner has both
    // neighbours without wrapping.
    GeoPoint3 pts[6] = {{}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}, {}};
    EXPECT_EQ(PointInQuadByRay(pts, c.p), c.inside);
    EXPECT_EQ(pts[0].x, pts[4].x);  // work slots
    EXPECT_EQ(pts[5].y, pts[1].y);
  }
  // The corner on the ray lies right of p while the chord joining its
  // neighbours passes left of p: still inside.
  GeoPoint3 kite[6] = {{}, {5, -20}, {40, 0}, {5, 30}, {-30, 10}, {}};
  EXPECT_EQ(PointInQuadByRay(kite, {10, 0}), 1);
  EXPECT_EQ(PointInQuadByRay(kite, {45, 0}), 0);
  // A ray through a corner where the boundary only touches the ray.
  GeoPoint3 notch[6] = {{}, {0, -1}, {2, 0}, {0, 1}, {1, 0}, {}};
  // The ray to the right meets the corners (1, 0) and (2, 0), each with its neighbours on opposite
  // sides: two crossings, so outside. From (1.5, 0) only the second is ahead, so inside.
  EXPECT_EQ(PointInQuadByRay(notch, {0.5, 0}), 0);
  EXPECT_EQ(PointInQuadByRay(notch, {0.75, 0.5}), 1);
  EXPECT_EQ(PointInQuadByRay(notch, {1.5, 0}), 1);
}

TEST(GeoPrimitives, RectCornersByBasePoint) {
  GeoPoint2 c[4];
  // With code 0, P is the lower left corner, and the corners follow clockwise: lower left, upper
  // left, upper right, lower right.
  RectCornersByBasePoint(c, 0, 10, 20, 4, 2, 0, 0, 0);
  const GeoPoint2 expect0[4] = {{10, 20}, {10, 22}, {14, 22}, {14, 20}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(c[i].x, expect0[i].x, kEps);
    EXPECT_NEAR(c[i].y, expect0[i].y, kEps);
  }
  GeoPoint2 d[4];
  RectCornersByBasePoint(d, 9, 10, 20, 4, 2, 0, 0, 0);  // unknown code acts as 0
  // This must run before c is filled again below, since c still holds the corners for code 0.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d[i].x, c[i].x);
  // Centre code, shifted by (1, 1) in the box frame, turned a quarter.
  RectCornersByBasePoint(c, 4, 0, 0, 4, 2, kGeoPi / 2, 1, 1);
  // Local corners (-1, 0), (-1, 2), (3, 2), (3, 0) turned by 90°.
  const GeoPoint2 expect4[4] = {{0, -1}, {-2, -1}, {-2, 3}, {0, 3}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(c[i].x, expect4[i].x, kEps);
    EXPECT_NEAR(c[i].y, expect4[i].y, kEps);
  }
}

TEST(GeoPrimitives, TextBoxReferencePointIsTheShiftedBasePoint) {
  const double shiftX[3] = {0.5, 0.25, -0.5}, shiftY[3] = {0.2, -0.1, 0.3};
  const double angle = 0.7, px = 3, py = -2;
  for (int code = 0; code < 9; ++code) {
    SCOPED_TRACE(code);
    GeoPoint2 c[4];
    double rx = 0, ry = 0;
    TextBoxCornersByBasePoint(c, code, shiftX, px, py, 6, 2, angle, shiftY, &rx, &ry);
    // The code splits into a column, code % 3, and a row, code / 3, which pick the shifts. Code 5
    // takes shiftX[2] and shiftY[1], so the local offset is (0.5, 0.1) before rotation.
    const double lx = -shiftX[code % 3], ly = -shiftY[code / 3];
    EXPECT_NEAR(rx, px + lx * std::cos(angle) - ly * std::sin(angle), 1e-9);
    EXPECT_NEAR(ry, py + lx * std::sin(angle) + ly * std::cos(angle), 1e-9);
    // Width along the rotated x axis from corner 0 to corner 3.
    EXPECT_NEAR(std::hypot(c[3].x - c[0].x, c[3].y - c[0].y), 6, 1e-9);
    EXPECT_NEAR(std::hypot(c[1].x - c[0].x, c[1].y - c[0].y), 2, 1e-9);
  }
}

TEST(GeoPrimitives, BoxCornersUseTheSecondNumbering) {
  struct Case {
    int code;
    // These codes are not interchangeable with those of RectCornersByBasePoint: here 0 puts corner
    // 1 on P and 8 is the centre, while there 0 puts corner 0 on P and 4 is the centre.
    int cornerAtP;  // index of the corner that lies on P (-1: none)
  } cases[] = {{0, 1}, {9, 1}, {2, 0}, {4, 3}, {6, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    GeoPoint2 corners[4];
    BoxCornersByBasePoint(corners, c.code, 5, 5, 4, 2, 0);
    EXPECT_NEAR(corners[c.cornerAtP].x, 5, kEps);
    EXPECT_NEAR(corners[c.cornerAtP].y, 5, kEps);
  }
  GeoPoint2 corners[4];
  BoxCornersByBasePoint(corners, 8, 5, 5, 4, 2, 0);  // centre
  // Half the size is taken off the centre: (5 - 4 / 2, 5 - 2 / 2) = (3, 4).
  EXPECT_NEAR(corners[0].x, 3, kEps);
  EXPECT_NEAR(corners[0].y, 4, kEps);
}

TEST(GeoPrimitives, BoxReferencePoint) {
  const GeoPoint2 c[4] = {{0, 0}, {0, 2}, {4, 2}, {4, 0}};
  // Codes run left to right, then upwards: code 5 is column 2, row 1, the middle of the right edge
  // at (4, 1). Code 9 is out of range and falls back to the point of code 0.
  const GeoPoint2 expect[10] = {{0, 0}, {2, 0}, {4, 0}, {0, 1}, {2, 1}, {4, 1}, {0, 2}, {2, 2}, {4, 2}, {0, 0}};
  for (int code = 0; code < 10; ++code) {
    SCOPED_TRACE(code);
    // -1 lies outside the box, so an output that was never written fails the comparison.
    double x = -1, y = -1;
    BoxReferencePoint(c, code, &x, &y);
    EXPECT_EQ(x, expect[code].x);
    EXPECT_EQ(y, expect[code].y);
  }
}

}  // namespace
