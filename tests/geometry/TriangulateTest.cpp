#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/Triangulate.h"
#include "support/RecordingSink.h"

namespace {

const char kFailure[] = "複雑なポリゴンで分割中にエラーが発生しました。分割処理を中止しました。";

double TriangleArea(const GeoPoint2f& a, const GeoPoint2f& b, const GeoPoint2f& c) {
  return 0.5 * ((double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x));
}

// Point strictly inside the contour by crossing parity.
bool Inside(const std::vector<GeoPoint2f>& poly, double x, double y) {
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    if ((poly[i].y > y) != (poly[j].y > y) &&
        x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (double(poly[j].y) - poly[i].y) + poly[i].x) {
      in = !in;
    }
  }
  return in;
}

TEST(Triangulate, SignedPolygonArea) {
  const std::vector<GeoPoint2f> ccw = {{0, 0}, {4, 0}, {4, 3}};
  const std::vector<GeoPoint2f> cw = {{0, 0}, {4, 3}, {4, 0}};
  EXPECT_FLOAT_EQ(SignedPolygonArea(ccw), 6);
  EXPECT_FLOAT_EQ(SignedPolygonArea(cw), -6);
}

TEST(Triangulate, SimplePolygonsGiveCounterClockwiseTrianglesCoveringThem) {
  struct Case {
    const char* name;
    std::vector<GeoPoint2f> contour;
    double area;
  } cases[] = {
      {"clockwise triangle", {{0, 0}, {0, 3}, {4, 0}}, 6},
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
      {"L hexagon", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}, 6},
      {"L hexagon clockwise", {{0, 3}, {1, 3}, {1, 1}, {4, 1}, {4, 0}, {0, 0}}, 6},
      {"three points in a row", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
      {"outline in ten-thousandths", {{0, 0}, {100000, 0}, {100000, 100000}, {30000, 100000}, {0, 40000}}, 9.1e9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<GeoPoint2f> out = {{9, 9}};  // appended to
    ASSERT_TRUE(TriangulatePolygon(c.contour, &out));
    ASSERT_EQ(out.size(), 1 + 3 * (c.contour.size() - 2));
    double area = 0;
    for (std::size_t i = 1; i < out.size(); i += 3) {
      const double a = TriangleArea(out[i], out[i + 1], out[i + 2]);
      EXPECT_GE(a, 0);  // counter-clockwise (or flat for a straight corner)
      area += a;
      // No triangle covers the outside (the notch of the L).
      const double cx = (double(out[i].x) + out[i + 1].x + out[i + 2].x) / 3;
      const double cy = (double(out[i].y) + out[i + 1].y + out[i + 2].y) / 3;
      if (a > 0) {
        EXPECT_TRUE(Inside(c.contour, cx, cy));
      }
    }
    EXPECT_NEAR(area, c.area, c.area * 1e-6);
  }
}

TEST(Triangulate, FailureAppendsNothing) {
  testsupport::RecordingSink sink;
  std::vector<GeoPoint2f> out = {{9, 9}};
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
