#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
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

// Corners on one line with others, at decimals whose doubles fall a hair
// to either side of it: every triangle has area and none covers the notch
// of an L, and the triangles add up to the outline's area.  A corner given
// twice, or the tip of a side that doubles back, goes without a triangle.
TEST(Triangulate, CornersInLineWithOthersSplitIntoTheOutlinesArea) {
  struct Case {
    const char* name;
    std::vector<GeoPoint2> contour;
    double area;
    std::size_t triangles;
  } cases[] = {
      // 8 m × 8 m less 4 m × 4 m at 1/50: the first ear tried, (10.1,100.2)
      // (10.1,20.2) (90.1,20.2), has the inner corner on its long side.
      {"L with its inner corner on a diagonal",
       {{10.1, 20.2}, {90.1, 20.2}, {90.1, 60.2}, {50.1, 60.2}, {50.1, 100.2}, {10.1, 100.2}},
       4800,
       4},
      {"L of 6 × 6 less 3.6 × 2.4",
       {{10.1, 20.2}, {16.1, 20.2}, {16.1, 23.8}, {12.5, 23.8}, {12.5, 26.2}, {10.1, 26.2}},
       27.36,
       4},
      {"L notched at its lower left",
       {{12.7, 20.2}, {23.1, 20.2}, {23.1, 29.2}, {10.1, 29.2}, {10.1, 27.4}, {12.7, 27.4}},
       98.28,
       4},
      {"L at negative decimals",
       {{-17.3, -40.6}, {-7.3, -40.6}, {-7.3, -35.8}, {-13.3, -35.8}, {-13.3, -32.6}, {-17.3, -32.6}},
       60.8,
       4},
      {"rectangle with corners along its sides",
       {{0.1, 0.3}, {1.2, 0.3}, {2.3, 0.3}, {3.4, 0.3}, {3.4, 1.4}, {3.4, 2.5}, {2.3, 2.5}, {1.2, 2.5}, {0.1, 2.5},
        {0.1, 1.4}},
       7.26,
       8},
      {"triangle with a corner on each side",
       {{0.1, 0.1}, {3.1, 0.1}, {6.1, 0.1}, {3.1, 3.1}, {0.1, 6.1}, {0.1, 3.1}},
       18,
       4},
      {"L with a corner given twice",
       {{10.1, 20.2}, {90.1, 20.2}, {90.1, 60.2}, {90.1, 60.2}, {50.1, 60.2}, {50.1, 100.2}, {10.1, 100.2}},
       4800,
       4},
      {"L closed on its first corner again",
       {{10.1, 20.2}, {90.1, 20.2}, {90.1, 60.2}, {50.1, 60.2}, {50.1, 100.2}, {10.1, 100.2}, {10.1, 20.2}},
       4800,
       4},
      {"top side doubling back", {{0, 0}, {4, 0}, {4, 3}, {1, 3}, {2, 3}, {0, 3}}, 12, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::RecordingSink sink;
    std::vector<GeoPoint2> out;
    ASSERT_TRUE(TriangulatePolygon(c.contour, &out));
    EXPECT_TRUE(sink.status.empty());
    EXPECT_NEAR(std::fabs(SignedPolygonArea(c.contour)), c.area, c.area * 1e-12);
    ASSERT_EQ(out.size(), 3 * c.triangles);
    double area = 0;
    for (std::size_t i = 0; i < out.size(); i += 3) {
      const double a = TriangleArea(out[i], out[i + 1], out[i + 2]);
      EXPECT_GT(a, c.area * 1e-6);
      area += a;
      EXPECT_TRUE(Inside(c.contour, (out[i].x + out[i + 1].x + out[i + 2].x) / 3,
                         (out[i].y + out[i + 1].y + out[i + 2].y) / 3));
    }
    EXPECT_NEAR(area, c.area, c.area * 1e-12);
  }
}

// Random outlines whose sides do not cross, corners on a coarse grid in
// tenths of a millimetre at random offsets and pitches, so many corners
// lie on one line with others: orthogonal outlines of up to 14 unit cells
// with every grid point along their sides or some of them, and outlines
// around a point through grid points in the order of their direction.
// Each splits into n − 2 counter-clockwise triangles with area, adding up
// to its area.
class RandomOutlines {
 public:
  explicit RandomOutlines(unsigned seed) : rng_(seed) {}

  int Below(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }

  /// Grid points of an orthogonal outline, counter-clockwise.
  std::vector<std::pair<int, int>> Orthogonal() {
    constexpr int kGrid = 6;
    for (;;) {
      bool cell[kGrid + 2][kGrid + 2] = {};  // a frame of empty cells around
      cell[1 + Below(kGrid)][1 + Below(kGrid)] = true;
      const int cells = 2 + Below(13);
      for (int k = 1; k < cells;) {
        const int x = 1 + Below(kGrid), y = 1 + Below(kGrid);
        if (!cell[x][y] && (cell[x - 1][y] || cell[x + 1][y] || cell[x][y - 1] || cell[x][y + 1])) {
          cell[x][y] = true;
          ++k;
        }
      }
      // Cells that touch at a corner only, or a hole, would make the
      // outline touch itself or leave a second one.
      bool touching = false;
      for (int x = 0; x + 1 < kGrid + 2; ++x)
        for (int y = 0; y + 1 < kGrid + 2; ++y)
          touching |=
              cell[x][y] == cell[x + 1][y + 1] && cell[x + 1][y] == cell[x][y + 1] && cell[x][y] != cell[x + 1][y];
      bool outside[kGrid + 2][kGrid + 2] = {};
      std::vector<std::pair<int, int>> stack = {{0, 0}};
      outside[0][0] = true;
      while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& q : next)
          if (q[0] >= 0 && q[1] >= 0 && q[0] < kGrid + 2 && q[1] < kGrid + 2 && !cell[q[0]][q[1]] &&
              !outside[q[0]][q[1]]) {
            outside[q[0]][q[1]] = true;
            stack.push_back({q[0], q[1]});
          }
      }
      bool hole = false;
      for (int x = 0; x < kGrid + 2; ++x)
        for (int y = 0; y < kGrid + 2; ++y) hole |= !cell[x][y] && !outside[x][y];
      if (touching || hole) continue;
      // The cells' sides with an empty cell beyond, the cells on their left.
      std::map<std::pair<int, int>, std::pair<int, int>> next;
      for (int x = 1; x <= kGrid; ++x)
        for (int y = 1; y <= kGrid; ++y) {
          if (!cell[x][y]) continue;
          if (!cell[x][y - 1]) next[{x, y}] = {x + 1, y};
          if (!cell[x + 1][y]) next[{x + 1, y}] = {x + 1, y + 1};
          if (!cell[x][y + 1]) next[{x + 1, y + 1}] = {x, y + 1};
          if (!cell[x - 1][y]) next[{x, y + 1}] = {x, y};
        }
      std::vector<std::pair<int, int>> outline = {next.begin()->first};
      for (auto p = next.at(outline[0]); p != outline[0]; p = next.at(p)) outline.push_back(p);
      return outline;
    }
  }

  /// Grid points around the origin in the order of their direction, the
  /// nearest of a direction, at most a half turn apart.
  std::vector<std::pair<int, int>> Star() {
    for (;;) {
      std::vector<std::pair<int, int>> points;
      const int count = 3 + Below(22);
      while (static_cast<int>(points.size()) < count) {
        const std::pair<int, int> p = {Below(13) - 6, Below(13) - 6};
        if (p != std::pair<int, int>{0, 0} && std::find(points.begin(), points.end(), p) == points.end())
          points.push_back(p);
      }
      const auto half = [](std::pair<int, int> p) { return p.second < 0 || (p.second == 0 && p.first < 0); };
      const auto cross = [](std::pair<int, int> a, std::pair<int, int> b) {
        return a.first * b.second - a.second * b.first;
      };
      std::sort(points.begin(), points.end(), [&](std::pair<int, int> a, std::pair<int, int> b) {
        if (half(a) != half(b)) return half(b);
        if (cross(a, b) != 0) return cross(a, b) > 0;
        return std::abs(a.first) + std::abs(a.second) < std::abs(b.first) + std::abs(b.second);
      });
      std::vector<std::pair<int, int>> star;
      for (const auto& p : points)
        if (star.empty() || cross(star.back(), p) != 0 || half(star.back()) != half(p)) star.push_back(p);
      bool open = star.size() < 3;
      for (std::size_t i = 0; i < star.size() && !open; ++i) open = cross(star[i], star[(i + 1) % star.size()]) <= 0;
      if (!open) return star;
    }
  }

  /// An outline and its area, from the grid's own arithmetic.
  struct GridOutline {
    std::vector<GeoPoint2> contour;
    double area;
  };
  /// The grid points at tenths of a millimetre: a random offset and pitch
  /// along each axis, in either sense from a random first corner; the
  /// points between two others on a side kept or left out at random when
  /// `thin`.
  GridOutline Place(std::vector<std::pair<int, int>> grid, bool thin) {
    if (thin) {
      std::vector<std::pair<int, int>> kept;
      for (std::size_t i = 0; i < grid.size(); ++i) {
        const auto a = grid[(i + grid.size() - 1) % grid.size()], b = grid[i], c = grid[(i + 1) % grid.size()];
        const bool straight =
            (b.first - a.first) * (c.second - a.second) == (b.second - a.second) * (c.first - a.first);
        if (!straight || Below(2)) kept.push_back(b);
      }
      grid = kept;
    }
    std::rotate(grid.begin(), grid.begin() + Below(static_cast<int>(grid.size())), grid.end());
    if (Below(2)) std::reverse(grid.begin(), grid.end());
    const int x0 = Below(60001) - 30000, y0 = Below(60001) - 30000, sx = 1 + Below(300), sy = 1 + Below(300);
    GridOutline outline;
    long twice = 0;
    for (std::size_t i = 0; i < grid.size(); ++i) {
      const auto [x, y] = grid[i];
      const auto [nx, ny] = grid[(i + 1) % grid.size()];
      twice += x * ny - nx * y;
      outline.contour.push_back({(x0 + x * sx) / 10.0, (y0 + y * sy) / 10.0});
    }
    outline.area = std::abs(twice) * sx * sy / 200.0;
    return outline;
  }

 private:
  std::mt19937 rng_;
};

TEST(Triangulate, RandomOutlinesWhoseSidesDoNotCrossSplitIntoTheirArea) {
  RandomOutlines random(84);
  int failed = 0;
  std::string first;
  constexpr int kEach = 1000;
  for (int k = 0; k < 3 * kEach; ++k) {
    const RandomOutlines::GridOutline outline =
        k < 2 * kEach ? random.Place(random.Orthogonal(), k >= kEach) : random.Place(random.Star(), false);
    const std::vector<GeoPoint2>& contour = outline.contour;
    std::vector<GeoPoint2> out;
    const bool split = TriangulatePolygon(contour, &out);
    double sum = 0, smallest = outline.area;
    for (std::size_t i = 0; i + 2 < out.size(); i += 3) {
      const double a = TriangleArea(out[i], out[i + 1], out[i + 2]);
      sum += a;
      smallest = std::min(smallest, a);
    }
    double width = 0, height = 0;
    for (const GeoPoint2& p : contour) {
      width = std::max(width, std::fabs(p.x - contour[0].x));
      height = std::max(height, std::fabs(p.y - contour[0].y));
    }
    const double extent = 2 * std::max(width, height);
    if (!split || out.size() != 3 * (contour.size() - 2) || !(smallest > 0) ||
        !(std::fabs(sum - outline.area) <= extent * extent * 1e-12)) {
      if (failed++ == 0) {
        std::ostringstream s;
        s.precision(17);
        s << "outline " << k << ":";
        for (const GeoPoint2& p : contour) s << " (" << p.x << "," << p.y << ")";
        s << " split " << split << ", " << out.size() / 3 << " triangles, " << sum << " for " << outline.area;
        first = s.str();
      }
    }
  }
  EXPECT_EQ(failed, 0) << first;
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
