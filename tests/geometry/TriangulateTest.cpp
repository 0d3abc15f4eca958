#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/Triangulate.h"
#include "support/RecordingSink.h"

namespace {

const char kFailure[] = "複雑なポリゴンで分割中にエラーが発生しました。分割処理を中止しました。";

double TriangleArea(const GeoPoint2& a, const GeoPoint2& b, const GeoPoint2& c) {
  return 0.5 * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// Point strictly inside the contour by crossing parity.
bool Inside(const std::vector<GeoPoint2>& poly, double x, double y) {
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    if ((poly[i].y > y) != (poly[j].y > y) &&
        x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x) {
      in = !in;
    }
  }
  return in;
}

TEST(Triangulate, SignedPolygonArea) {
  const std::vector<GeoPoint2> ccw = {{0, 0}, {4, 0}, {4, 3}};
  const std::vector<GeoPoint2> cw = {{0, 0}, {4, 3}, {4, 0}};
  EXPECT_DOUBLE_EQ(SignedPolygonArea(ccw), 6);
  EXPECT_DOUBLE_EQ(SignedPolygonArea(cw), -6);
}

TEST(Triangulate, SimplePolygonsGiveCounterClockwiseTrianglesCoveringThem) {
  struct Case {
    const char* name;
    std::vector<GeoPoint2> contour;
    double area;
  } cases[] = {
      {"clockwise triangle", {{0, 0}, {0, 3}, {4, 0}}, 6},
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
      {"L hexagon", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}, 6},
      {"L hexagon clockwise", {{0, 3}, {1, 3}, {1, 1}, {4, 1}, {4, 0}, {0, 0}}, 6},
      {"three points in a row", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
      {"outline in ten-thousandths", {{0, 0}, {100000, 0}, {100000, 100000}, {30000, 100000}, {0, 40000}}, 9.1e9},
      // Corners off the round millimetres and far from the origin.
      {"300 × 200 site at 1/1000", {{-123.456, -87.654}, {176.544, -87.654}, {176.544, 112.346}, {-123.456, 112.346}},
       60000},
      {"L of a site at 1/1",
       {{1234567.891, 7654321.123},
        {1534567.891, 7654321.123},
        {1534567.891, 7754321.123},
        {1334567.891, 7754321.123},
        {1334567.891, 7854321.123},
        {1234567.891, 7854321.123}},
       4e10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<GeoPoint2> out = {{9, 9}};  // appended to
    ASSERT_TRUE(TriangulatePolygon(c.contour, &out));
    ASSERT_EQ(out.size(), 1 + 3 * (c.contour.size() - 2));
    // The triangles are made of the very corners given, so their areas
    // add up to the polygon's.
    for (std::size_t i = 1; i < out.size(); ++i)
      EXPECT_TRUE(std::any_of(c.contour.begin(), c.contour.end(),
                              [&](const GeoPoint2& q) { return out[i].x == q.x && out[i].y == q.y; }))
          << out[i].x << "," << out[i].y;
    EXPECT_NEAR(std::fabs(SignedPolygonArea(c.contour)), c.area, c.area * 1e-12);
    double area = 0;
    for (std::size_t i = 1; i < out.size(); i += 3) {
      const double a = TriangleArea(out[i], out[i + 1], out[i + 2]);
      EXPECT_GE(a, 0);  // counter-clockwise (or flat for a straight corner)
      area += a;
      // No triangle covers the outside (the notch of the L).
      const double cx = (out[i].x + out[i + 1].x + out[i + 2].x) / 3;
      const double cy = (out[i].y + out[i + 1].y + out[i + 2].y) / 3;
      if (a > 0) {
        EXPECT_TRUE(Inside(c.contour, cx, cy));
      }
    }
    EXPECT_NEAR(area, c.area, c.area * 1e-12);
  }
}

TEST(Triangulate, FailureAppendsNothing) {
  testsupport::RecordingSink sink;
  std::vector<GeoPoint2> out = {{9, 9}};
  EXPECT_FALSE(TriangulatePolygon({{0, 0}, {1, 0}}, &out));
  EXPECT_TRUE(sink.status.empty());
  // A figure eight: some ears are clipped before the crossing stops the
  // walk; none of them stays in the result.
  EXPECT_FALSE(TriangulatePolygon({{0, 0}, {2, 0}, {2, 1}, {0, 3}, {0, 4}, {2, 4}, {2, 3}, {0, 1}}, &out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].x, 9);
  EXPECT_EQ(sink.status, std::vector<std::string>{kFailure});
}

}  // namespace
