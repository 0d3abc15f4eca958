/*
 * Pins down the results of the plane geometry functions for trimming, cutting, joining,
 * offsetting, clipping and sampling segments, using small coordinates that can be checked by hand.
 * The tests share no state; each builds its own inputs and passes output objects that the function
 * fills. The return value is asserted before the outputs are read. Several outputs are loaded
 * beforehand with marker values, so that a refused call that still writes, or an accepted one that
 * leaves a slot unwritten, shows up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "geometry/GeoPrimitives.h"
#include "geometry/SegmentOps.h"

namespace {

constexpr double kEps = 1e-9;

// End points are compared in order, so a line with the right ends but the opposite direction
// fails. The tests rely on this to fix which end of a result is the cut.
void ExpectLine(const CGeoLine& l, double x1, double y1, double x2, double y2, double eps = kEps) {
  EXPECT_NEAR(l.x1, x1, eps);
  EXPECT_NEAR(l.y1, y1, eps);
  EXPECT_NEAR(l.x2, x2, eps);
  EXPECT_NEAR(l.y2, y2, eps);
}

TEST(SegmentOps, TrimLineToFoot) {
  const CGeoLine line(0, 0, 10, 0);
  CGeoLine out;
  // Set before the call because trimming may change only the coordinates of the caller's line, not
  // its other fields.
  out.label = "kept";
  // Foot beyond P2: from P1 to the foot whatever R is.
  ASSERT_TRUE(TrimLineToFoot(line, &out, 1, 1, 14, 3));
  ExpectLine(out, 0, 0, 14, 0);
  EXPECT_EQ(out.label, "kept");
  ASSERT_TRUE(TrimLineToFoot(line, &out, 9, 0, 4, 5));  // R beyond F: P2's side goes
  ExpectLine(out, 0, 0, 4, 0);
  ASSERT_TRUE(TrimLineToFoot(line, &out, 1, 0, 4, 5));  // R before F: P1's side goes
  ExpectLine(out, 10, 0, 4, 0);
  ASSERT_TRUE(TrimLineToFoot(line, &out, 1, 0, -3, 5));  // foot before P1
  ExpectLine(out, 10, 0, -3, 0);
  EXPECT_FALSE(TrimLineToFoot(CGeoLine(0, 0, 0.0005, 0), &out, 0, 0, 1, 1));
}

TEST(SegmentOps, TrimLineAtLineKeepsThePickedParts) {
  CGeoLine a(-10, 0, 5, 0), b(0, -5, 0, 10);
  // Each result depends on both inputs, so storing the new a must not disturb the cut of b. Each
  // kept part runs from its far end to the crossing at (0, 0).
  ASSERT_TRUE(TrimLineAtLine(a, b, -5, 0, 0, 5, &a, &b));  // outputs may be the inputs
  ExpectLine(a, -10, 0, 0, 0);
  ExpectLine(b, 0, 10, 0, 0);
  // The lines y = 0 and y = 1 never meet. The preset ones show that a refusal leaves the output
  // alone.
  CGeoLine o1(1, 1, 1, 1), o2;
  EXPECT_FALSE(TrimLineAtLine(CGeoLine(0, 0, 10, 0), CGeoLine(0, 1, 10, 1), 1, 0, 1, 1, &o1, &o2));
  ExpectLine(o1, 1, 1, 1, 1);
}

TEST(SegmentOps, SplitLineWithGap) {
  const CGeoLine line(0, 0, 10, 0);
  CGeoLine a(7, 7, 7, 7), b;
  EXPECT_EQ(SplitLineWithGap(line, &a, 10.0001, 3, 1, &b), 0);  // foot at 1.00001
  ExpectLine(a, 7, 7, 7, 7);
  // The point (4, 3) counts only through its foot at x = 4; half a gap of 1 to each side gives the
  // cuts at 3 and 5.
  ASSERT_EQ(SplitLineWithGap(line, &a, 4, 3, 1, &b), 2);
  ExpectLine(a, 0, 0, 3, 0);
  ExpectLine(b, 5, 0, 10, 0);
  ASSERT_EQ(SplitLineWithGap(line, &a, 10, 3, 1, &b), 2);  // foot exactly at P2
  ExpectLine(a, 0, 0, 9, 0);
  ExpectLine(b, 11, 0, 10, 0);  // from beyond P2 back to it
  // A segment shorter than 0.01 is cut at its first point, not at the origin.
  ASSERT_EQ(SplitLineWithGap(CGeoLine(50, 50, 50.005, 50), &a, 0, 0, 1, &b), 2);
  ExpectLine(a, 50, 50, 49, 50);
  ExpectLine(b, 51, 50, 50.005, 50);
}

TEST(SegmentOps, CutLineBetweenPoints) {
  const CGeoLine line(0, 0, 10, 0);
  struct Case {
    const char* name;
    double ax, ay, bx, by;
    // Number of stretches that remain, though both outputs are compared even when it is 1: with B
    // beyond P2 the second is a zero-length line at P2.
    int result;
    CGeoLine out1, out2;
  } cases[] = {
      {"stretch inside", 3, 1, 6, -1, 2, {0, 0, 3, 0}, {6, 0, 10, 0}},
      {"points in reverse", 6, 1, 3, -1, 2, {0, 0, 3, 0}, {6, 0, 10, 0}},
      {"B beyond P2", 4, 1, 12, 0, 1, {0, 0, 4, 0}, {10, 0, 10, 0}},
      {"B before P1", 4, 1, -2, 0, 1, {4, 0, 10, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGeoLine o1, o2;
    ASSERT_EQ(CutLineBetweenPoints(line, &o1, c.ax, c.ay, c.bx, c.by, &o2), c.result);
    ExpectLine(o1, c.out1.x1, c.out1.y1, c.out1.x2, c.out1.y2);
    ExpectLine(o2, c.out2.x1, c.out2.y1, c.out2.x2, c.out2.y2);
  }
  CGeoLine o1, o2;
  // A's foot at -1 is off the line and nothing is cut, whereas B may lie beyond either end. The
  // two points are therefore not interchangeable once one leaves the segment.
  EXPECT_EQ(CutLineBetweenPoints(line, &o1, -1, 0, 5, 0, &o2), 0);
}

TEST(SegmentOps, ChamferLines) {
  const CGeoLine a(-10, 0, 5, 0), b(0, -5, 0, 10);
  CGeoLine o1, o2, ch;
  ASSERT_TRUE(ChamferLines(a, b, -5, 0, 0, 5, 0, 0, &o1, &o2, &ch));
  ExpectLine(o1, -10, 0, 0, 0);
  ExpectLine(o2, 0, 10, 0, 0);
  ExpectLine(ch, 0, 0, 0, 0);
  // The distances are measured back from the corner (0, 0) along each kept part: 1 on the first
  // line gives (-1, 0), 2 on the second gives (0, 2), and the chamfer joins them in that order.
  ASSERT_TRUE(ChamferLines(a, b, -5, 0, 0, 5, 1, 2, &o1, &o2, &ch));
  ExpectLine(o1, -10, 0, -1, 0);
  ExpectLine(o2, 0, 10, 0, 2);
  ExpectLine(ch, -1, 0, 0, 2);
}

TEST(SegmentOps, FilletLines) {
  const CGeoLine a(-10, 0, 5, 0), b(0, -5, 0, 10);
  CGeoLine o1, o2;
  CGeoCircle arc;
  ASSERT_TRUE(FilletLines(a, b, -5, 0, 0, 5, 2, &o1, &o2, &arc));
  EXPECT_NEAR(arc.cx, -2, kEps);
  EXPECT_NEAR(arc.cy, 2, kEps);
  EXPECT_EQ(arc.radius, 2);
  EXPECT_EQ(arc.flatness, 1);
  // Seen from the centre (-2, 2), the tangent point (-2, 0) lies at 270 degrees and (0, 2) at 360.
  // The end is expected as 360 rather than 0, which keeps it above the start.
  EXPECT_NEAR(arc.start, 270, 1e-7);  // counter-clockwise from T2 to T1
  EXPECT_NEAR(arc.end, 360, 1e-7);
  // Filleted lines start at the tangent point and run to the far end, the reverse of what trimming
  // and chamfering return.
  ExpectLine(o1, -2, 0, -10, 0);
  ExpectLine(o2, 0, 2, 0, 10);

  // K2 only 3 above the first line: the radius shrinks to 1.5.
  ASSERT_TRUE(FilletLines(a, CGeoLine(0, -5, 0, 3), -5, 0, 0, 2, 5, &o1, &o2, &arc));
  EXPECT_NEAR(arc.radius, 1.5, kEps);
  // The centre has to follow the reduced radius, not the requested 5, or the arc would no longer
  // touch both lines.
  EXPECT_NEAR(arc.cx, -1.5, kEps);
  EXPECT_NEAR(arc.cy, 1.5, kEps);

  // Both segments lie on y = 0, so there is no corner to round.
  EXPECT_FALSE(FilletLines(CGeoLine(0, 0, 5, 0), CGeoLine(6, 0, 9, 0), 1, 0, 8, 0, 1, &o1, &o2, &arc));
}

TEST(SegmentOps, ExtendSegment) {
  CGeoLine out;
  // The length is 5, so extending by 5 adds the whole vector (3, 4) at each end.
  ASSERT_TRUE(ExtendSegment(CGeoLine(0, 0, 3, 4), &out, 5));
  ExpectLine(out, -3, -4, 6, 8);
  // A length of 0.005 is refused here, while SplitLineWithGap accepts the same length.
  EXPECT_FALSE(ExtendSegment(CGeoLine(0, 0, 0.005, 0), &out, 5));
}

TEST(SegmentOps, OffsetSegmentPair) {
  GeoPoint3 right[2], left[2];
  // Heading along +x, right is -y: distance 1 applies to the right side and 2 to the left. Each z
  // is carried over from its own end point.
  ASSERT_TRUE(OffsetSegmentPair({0, 0, 7}, {10, 0, 8}, 1, 2, right, left));
  EXPECT_NEAR(right[0].y, -1, kEps);
  EXPECT_NEAR(right[1].x, 10, kEps);
  EXPECT_NEAR(right[1].y, -1, kEps);
  EXPECT_NEAR(left[0].y, 2, kEps);
  EXPECT_EQ(right[1].z, 8);
  EXPECT_FALSE(OffsetSegmentPair({1, 1, 0}, {1 + 5e-7, 1, 0}, 1, 2, right, left));
}

TEST(SegmentOps, OffsetCornerPairMitres) {
  // Both records are handed to two successive calls, and the second builds on what the first left
  // in them.
  GeoPoint3 recR[3] = {}, recL[3] = {};
  // Right, then up: the right side lies outside the turn.
  ASSERT_TRUE(OffsetCornerPair({0, 0, 0}, {10, 0, 0}, {10, 10, 0}, recR, recL, 1, 2));
  EXPECT_NEAR(recR[0].x, 0, kEps);  // first use: the previous point's offset
  EXPECT_NEAR(recR[0].y, -1, kEps);
  // The right offsets y = -1 and x = 11 meet at (11, -1); on the left, y = 2 and x = 8 meet at (8,
  // 2).
  EXPECT_NEAR(recR[1].x, 11, kEps);
  EXPECT_NEAR(recR[1].y, -1, kEps);
  EXPECT_NEAR(recR[2].x, 11, kEps);
  EXPECT_NEAR(recR[2].y, 10, kEps);
  EXPECT_NEAR(recL[1].x, 8, kEps);
  EXPECT_NEAR(recL[1].y, 2, kEps);
  // Rolls on: the former corner becomes the first point.
  ASSERT_TRUE(OffsetCornerPair({10, 0, 0}, {10, 10, 0}, {0, 10, 0}, recR, recL, 1, 2));
  EXPECT_NEAR(recR[0].x, 11, kEps);
  // A fresh start at (10, 0) heading up would give y = 0. The -1 proves that the mitred corner of
  // the first call was carried over.
  EXPECT_NEAR(recR[0].y, -1, kEps);
  EXPECT_NEAR(recR[1].x, 11, kEps);
  EXPECT_NEAR(recR[1].y, 11, kEps);
  EXPECT_FALSE(OffsetCornerPair({0, 0, 0}, {10, 0, 0}, {20, 0, 0}, recR, recL, 1, 2));  // straight
}

TEST(SegmentOps, OffsetPolylinePairWritesEverySlot) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<GeoPoint3> points;
    bool result;
    std::vector<GeoPoint2> right;  // expected right-side points (offset 1)
  } cases[] = {
      {"corner", {{0, 0}, {10, 0}, {10, 10}}, true, {{0, -1}, {11, -1}, {11, 10}}},
      {"straight last vertex", {{0, 0}, {10, 0}, {10, 10}, {10, 20}}, true, {{0, -1}, {11, -1}, {11, 10}, {11, 20}}},
      {"repeated end point", {{0, 0}, {10, 0}, {10, 0}}, true, {{0, -1}, {10, -1}, {10, -1}}},
      {"repeated first point", {{0, 0}, {0, 0}, {10, 0}}, true, {{0, -1}, {0, -1}, {10, -1}}},
      {"all points equal", {{3, 3}, {3, 3}, {3, 3}}, false, {{3, 3}, {3, 3}, {3, 3}}},
      {"one point", {{3, 3}}, false, {{3, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Three slots per input point, filled with NaN so that a skipped one is caught, including in
    // the cases that return false.
    std::vector<GeoPoint3> out(3 * c.points.size(), GeoPoint3{nan, nan, nan});
    EXPECT_EQ(OffsetPolylinePair(c.points.data(), static_cast<int>(c.points.size()), out.data(), 1, 2), c.result);
    for (const GeoPoint3& p : out) ASSERT_FALSE(std::isnan(p.x) || std::isnan(p.y));
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      SCOPED_TRACE(i);
      // Slot 3i holds the input point and 3i + 1 its right offset; slot 3i + 2 is checked only for
      // having been written.
      EXPECT_EQ(out[3 * i].x, c.points[i].x);
      EXPECT_NEAR(out[3 * i + 1].x, c.right[i].x, kEps);
      EXPECT_NEAR(out[3 * i + 1].y, c.right[i].y, kEps);
    }
  }
}

TEST(SegmentOps, ClipSegmentToRect) {
  const CGeoLine rect(0, 0, 10, 10);
  struct Case {
    const char* name;
    CGeoLine seg;
    bool result;
    CGeoLine out;
  } cases[] = {
      {"inside", {1, 1, 9, 2}, true, {1, 1, 9, 2}},
      {"horizontal through", {-5, 5, 15, 5}, true, {0, 5, 10, 5}},
      {"vertical through", {5, 15, 5, -5}, true, {5, 10, 5, 0}},
      {"diagonal through corner regions", {-2, 1, 12, 8}, true, {0, 2, 10, 7}},
      {"wholly left", {-5, -5, -1, 20}, false, {}},
      {"missing a corner", {-2, 9, 2, 13}, false, {}},
      {"touching a corner", {-1, 9, 3, 13}, true, {0, 10, 0, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGeoLine out(-99, -99, -99, -99);
    ASSERT_EQ(ClipSegmentToRect(rect, c.seg, &out), c.result);
    // Accepted results keep the direction of the input segment, and touching a corner counts as a
    // hit with a zero-length result. After a refusal the output is not examined.
    if (c.result) ExpectLine(out, c.out.x1, c.out.y1, c.out.x2, c.out.y2);
  }
}

TEST(SegmentOps, QuadTouchesRect) {
  const CGeoLine rect(0, 0, 10, 10);
  const GeoPoint2 crossing[4] = {{-5, 5}, {5, 5}, {5, 20}, {-5, 20}};
  const GeoPoint2 around[4] = {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}};
  const GeoPoint2 apart[4] = {{20, 20}, {30, 20}, {30, 30}, {20, 30}};
  EXPECT_TRUE(QuadTouchesRect(rect, crossing));
  // No side of this quad meets the rectangle and no vertex lies in it, so only a containment check
  // can find the overlap.
  EXPECT_TRUE(QuadTouchesRect(rect, around));
  EXPECT_FALSE(QuadTouchesRect(rect, apart));
  // A quad with a vertex at the height of the rectangle's corners.
  const GeoPoint2 diamond[4] = {{5, -20}, {40, 0}, {5, 30}, {-30, 10}};
  EXPECT_TRUE(QuadTouchesRect(rect, diamond));
}

TEST(SegmentOps, SnapPointToGrid) {
  double x = 2.2, y = 0;
  // The tolerance is 0.5 and the grid starts at (0.3, 0) with pitch 1, so the nearest node to 2.2
  // is 0.3 + 2 = 2.3.
  ASSERT_TRUE(SnapPointToGrid(&x, &y, 0.5, 0.3, 0, 1, 1));
  EXPECT_NEAR(x, 2.3, kEps);
  EXPECT_NEAR(y, 0, kEps);
  x = 2.7;
  y = 0.4;
  // Both coordinates are 0.4 from the node (2.3, 0), more than the tolerance of 0.3, so the point
  // must stay as it was.
  EXPECT_FALSE(SnapPointToGrid(&x, &y, 0.3, 0.3, 0, 1, 1));
  EXPECT_EQ(x, 2.7);
  // A zero pitch is refused however wide the tolerance.
  EXPECT_FALSE(SnapPointToGrid(&x, &y, 9, 0, 0, 0, 1));
}

TEST(SegmentOps, ArrowHeadPoints) {
  GeoPoint3 out[3];
  ASSERT_TRUE(ArrowHeadPoints(out, 0, 0, 10, 0, 0, 3));
  EXPECT_NEAR(out[0].x, 10, kEps);
  EXPECT_NEAR(out[1].x, 7, kEps);
  EXPECT_NEAR(out[1].y, 0, kEps);
  EXPECT_NEAR(out[2].y, 0, kEps);
  ASSERT_TRUE(ArrowHeadPoints(out, 0, 0, 10, 0, 45, 3));
  // The size 3 is measured along the shaft: at 45 degrees the barb stands 3 · tan 45° = 3 off it,
  // not 3 · sin 45°. The absolute value leaves open which barb comes first.
  EXPECT_NEAR(std::fabs(out[1].y), 3, kEps);
  EXPECT_NEAR(out[1].y, -out[2].y, kEps);
  EXPECT_FALSE(ArrowHeadPoints(out, 0, 0, 10, 0, -1, 3));
  EXPECT_FALSE(ArrowHeadPoints(out, 1, 1, 1, 1, 30, 3));
}

TEST(SegmentOps, SampleWaveLine) {
  std::vector<CGeoPoint> pts;
  ASSERT_TRUE(SampleWaveLine(CGeoLine(0, 0, 10, 0), &pts, 10));
  ASSERT_EQ(pts.size(), 4u);
  EXPECT_EQ(pts[0].x, 0);
  EXPECT_EQ(pts[1].x, 0);  // the first pass repeats P1
  EXPECT_NEAR(pts[2].x, 5, kEps);
  EXPECT_NEAR(pts[2].y, -5, kEps);  // right of P1 → P2, half the length away
  EXPECT_EQ(pts[3].x, 10);

  pts.clear();
  ASSERT_TRUE(SampleWaveLine(CGeoLine(0, 0, 10, 0), &pts, 2.5));
  // P1 twice, 10 / 2.5 = 4 apexes, then P2.
  ASSERT_EQ(pts.size(), 7u);
  EXPECT_LT(pts[2].y, 0);  // apexes alternate sides
  EXPECT_GT(pts[3].y, 0);
  EXPECT_LT(pts[4].y, 0);

  pts.clear();
  EXPECT_FALSE(SampleWaveLine(CGeoLine(0, 0, 10, 0), &pts, 11));
  EXPECT_FALSE(SampleWaveLine(CGeoLine(0, 0, 10, 0), &pts, 0));
  EXPECT_FALSE(SampleWaveLine(CGeoLine(0, 0, 10, 0), &pts, std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(SampleWaveLine(CGeoLine(0, 0, 1e12, 0), &pts, 1e-3));  // would never end
  // None of the refused calls may leave points behind.
  EXPECT_TRUE(pts.empty());
}

}  // namespace
