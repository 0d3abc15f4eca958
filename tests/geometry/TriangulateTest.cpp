#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "geometry/Triangulate.h"
#include "support/RecordingSink.h"
#include "support/TouchingOutlines.h"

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

// The outline as text for a failure message.
std::string Describe(const std::vector<GeoPoint2>& contour) {
  std::ostringstream s;
  s.precision(17);
  for (const GeoPoint2& p : contour) s << " (" << p.x << "," << p.y << ")";
  return s.str();
}

// p lies inside the triangle a, b, c (counter-clockwise), farther than
// `margin` times the length of each side from it.
bool InsideTriangle(const GeoPoint2& a, const GeoPoint2& b, const GeoPoint2& c, const GeoPoint2& p, double margin) {
  const GeoPoint2* corners[] = {&a, &b, &c};
  for (int k = 0; k < 3; ++k) {
    const GeoPoint2 &s = *corners[k], &e = *corners[(k + 1) % 3];
    if (!(TriangleArea(s, e, p) * 2 > margin * std::hypot(e.x - s.x, e.y - s.y))) return false;
  }
  return true;
}

// p lies on a side of the outline, within `margin` times the side's
// length of its line.
bool OnOutline(const std::vector<GeoPoint2>& contour, const GeoPoint2& p, double margin) {
  for (std::size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
    const GeoPoint2 &a = contour[j], &b = contour[i];
    const double dx = b.x - a.x, dy = b.y - a.y;
    if (std::fabs(TriangleArea(a, b, p)) * 2 <= margin * std::hypot(dx, dy) &&
        (p.x - a.x) * dx + (p.y - a.y) * dy >= 0 && (b.x - p.x) * dx + (b.y - p.y) * dy >= 0)
      return true;
  }
  return false;
}

// Each triangle's centre, and points a thousandth of the way from each of
// its corners to the centre, lie inside the outline (by crossing parity,
// which a cut walked out and back or a corner where the outline touches
// itself does not upset; a point on a side walked twice, a wall inside the
// region, tells nothing), and its centre lies in no other triangle.  And
// points on a lattice over the outline's extent, at offsets that keep them
// off the lines between its corners, checked against the triangles: each
// point inside the outline lies in exactly one triangle, each outside it
// in none, so a triangle reaching outside the outline, two overlapping
// ones or a part left uncovered shows.  Every triangle must also be
// counter-clockwise with area.  The first fault as text, empty for none.
std::string CoverageFault(const std::vector<GeoPoint2>& contour, const std::vector<GeoPoint2>& triangles) {
  double minX = contour[0].x, maxX = minX, minY = contour[0].y, maxY = minY;
  for (const GeoPoint2& p : contour) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const double w = maxX - minX, h = maxY - minY;
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
    if (!(TriangleArea(triangles[t], triangles[t + 1], triangles[t + 2]) > 0))
      return "triangle " + std::to_string(t / 3) + " is clockwise or flat";
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const GeoPoint2 &a = triangles[t], &b = triangles[t + 1], &c = triangles[t + 2];
    const GeoPoint2 centre = {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
    const auto fault = [&](const std::string& what) {
      return "triangle " + std::to_string(t / 3) + Describe({a, b, c}) + " " + what;
    };
    const double margin = 1e-9 * (w + h);
    if (!OnOutline(contour, centre, margin) && !Inside(contour, centre.x, centre.y))
      return fault("has its centre outside the outline");
    for (const GeoPoint2* corner : {&a, &b, &c}) {
      const GeoPoint2 near = {corner->x + (centre.x - corner->x) * 1e-3, corner->y + (centre.y - corner->y) * 1e-3};
      if (!OnOutline(contour, near, margin) && !Inside(contour, near.x, near.y))
        return fault("reaches outside the outline at a corner");
    }
    for (std::size_t o = 0; o + 2 < triangles.size(); o += 3)
      if (o != t && InsideTriangle(triangles[o], triangles[o + 1], triangles[o + 2], centre, margin))
        return fault("overlaps triangle " + std::to_string(o / 3));
  }
  std::vector<double> lengths;  // of the triangles' sides
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
    for (int k = 0; k < 3; ++k) {
      const GeoPoint2 &a = triangles[t + k], &b = triangles[t + (k + 1) % 3];
      lengths.push_back(std::hypot(b.x - a.x, b.y - a.y));
    }
  constexpr int kLattice = 19;
  for (int i = 0; i < kLattice; ++i)
    for (int j = 0; j < kLattice; ++j) {
      const GeoPoint2 p = {minX + (i + 0.3183099) * w / kLattice, minY + (j + 0.7071068) * h / kLattice};
      int covered = 0;
      bool onSide = false;
      for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        bool in = true;
        for (int k = 0; k < 3; ++k) {
          const GeoPoint2 &a = triangles[t + k], &b = triangles[t + (k + 1) % 3];
          const double side = TriangleArea(a, b, p) * 2;
          onSide |= std::fabs(side) <= 1e-9 * (w + h) * lengths[t + static_cast<std::size_t>(k)];
          in &= side > 0;
        }
        covered += in;
      }
      if (onSide) continue;
      const int expected = Inside(contour, p.x, p.y) ? 1 : 0;
      if (covered != expected) {
        std::ostringstream s;
        s.precision(17);
        s << "(" << p.x << "," << p.y << ") lies in " << covered << " triangles, not " << expected;
        return s.str();
      }
    }
  return {};
}

// The outline walked from its corner `first` on, backwards when `reversed`.
std::vector<GeoPoint2> FromCorner(const std::vector<GeoPoint2>& contour, std::size_t first, bool reversed) {
  std::vector<GeoPoint2> walk(contour.begin() + static_cast<std::ptrdiff_t>(first), contour.end());
  walk.insert(walk.end(), contour.begin(), contour.begin() + static_cast<std::ptrdiff_t>(first));
  if (reversed) std::reverse(walk.begin() + 1, walk.end());
  return walk;
}

// The outline split without a message into triangles that cover it (see
// `CoverageFault`) and add up to `area`, within the rounding of its
// coordinates; what went wrong as text, empty when nothing did.
std::string SplitFault(const std::vector<GeoPoint2>& contour, double area) {
  testsupport::RecordingSink sink;
  std::vector<GeoPoint2> out;
  if (!TriangulatePolygon(contour, &out)) return "refused";
  if (!sink.status.empty()) return "split saying " + sink.status[0];
  double sum = 0, extent = 0;
  for (std::size_t i = 0; i + 2 < out.size(); i += 3) sum += TriangleArea(out[i], out[i + 1], out[i + 2]);
  for (const GeoPoint2& p : contour)
    extent = std::max({extent, std::fabs(p.x - contour[0].x), std::fabs(p.y - contour[0].y)});
  if (!(std::fabs(sum - area) <= 4 * extent * extent * 1e-12)) {
    std::ostringstream s;
    s.precision(17);
    s << "triangles of " << sum << " for " << area;
    return s.str();
  }
  return CoverageFault(contour, out);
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
// to its area, inside it and without overlaps.
class RandomOutlines {
 public:
  using Point = std::pair<int, int>;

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

  /// A room less a column, outlined through a cut from its top side down
  /// to the column's top side and back: the cut's ends are corners given
  /// twice.  Round the column the `wrongWay`, the outline covers the
  /// column twice without two sides crossing.
  std::vector<std::pair<int, int>> RoomWithAColumn(bool wrongWay = false) {
    const int w = 4 + Below(5), h = 4 + Below(5);
    const int x1 = 1 + Below(w - 2), x2 = x1 + 1 + Below(w - 1 - x1);
    const int y1 = 1 + Below(h - 2), y2 = y1 + 1 + Below(h - 1 - y1);
    const int cut = x1 + Below(x2 - x1 + 1);
    std::vector<std::pair<int, int>> room = {{0, 0}, {w, 0}, {w, h}, {cut, h}, {cut, y2}};
    std::vector<std::pair<int, int>> column = {{x2, y2}, {x2, y1}, {x1, y1}, {x1, y2}};
    if (wrongWay) std::reverse(column.begin(), column.end());
    for (const auto& p : column)
      if (p != room.back()) room.push_back(p);
    if (room.back() != std::pair<int, int>{cut, y2}) room.push_back({cut, y2});
    room.insert(room.end(), {{cut, h}, {0, h}});
    return room;
  }

  /// Two rooms meeting at one corner, or a room with a notch whose tip
  /// touches its opposite side, walked through the shared point twice.
  std::vector<std::pair<int, int>> RoomsMeetingAtACorner() {
    const int a = 1 + Below(6), b = 1 + Below(6), c = 1 + Below(6), d = 1 + Below(6);
    if (Below(2)) return {{0, 0}, {a, 0}, {a, b}, {a + c, b}, {a + c, b + d}, {a, b + d}, {a, b}, {0, b}};
    // A notch from the top side down to a point of the bottom one.
    const int w = a + c, tip = a;
    return {{0, 0}, {tip, 0}, {w, 0}, {w, b}, {tip + 1, b}, {tip, 0}, {tip - 1 < 0 ? 0 : tip - 1, b}, {0, b}};
  }

  /// Four to nine grid points in random order; kept when two sides
  /// properly cross, by the grid's exact arithmetic.
  std::vector<std::pair<int, int>> Crossing() {
    for (;;) {
      std::vector<std::pair<int, int>> points;
      const int count = 4 + Below(6);
      for (int i = 0; i < count; ++i) points.push_back({Below(8), Below(8)});
      const auto cross = [](std::pair<int, int> o, std::pair<int, int> a, std::pair<int, int> b) {
        const long v = static_cast<long>(a.first - o.first) * (b.second - o.second) -
                       static_cast<long>(a.second - o.second) * (b.first - o.first);
        return v > 0 ? 1 : v < 0 ? -1 : 0;
      };
      const std::size_t n = points.size();
      for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
          const auto a = points[i], b = points[(i + 1) % n], c = points[j], d = points[(j + 1) % n];
          if (cross(a, b, c) * cross(a, b, d) < 0 && cross(c, d, a) * cross(c, d, b) < 0) return points;
        }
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
    return Scaled(grid);
  }

  /// The grid points at tenths of a millimetre, at a random offset and
  /// pitch along each axis (one pitch for both when `square`, which keeps
  /// the grid's angles).
  GridOutline Scaled(const std::vector<Point>& grid, bool square = false) {
    const int x0 = Below(60001) - 30000, y0 = Below(60001) - 30000, sx = 1 + Below(300),
              sy = square ? sx : 1 + Below(300);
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

  /// Two rooms meeting at one corner, the origin, at corners both `acute`
  /// (less than a right angle) or both obtuse: each room a fan of two to
  /// five grid points around the origin within a range of directions of its
  /// own; now and then the second starts along the direction in which the
  /// first ends, the two rooms sharing a stretch of wall from the corner.
  std::vector<Point> Pinch(bool acute) {
    for (;;) {
      const int first = acute ? 15 + Below(70) : 95 + Below(75), second = acute ? 15 + Below(70) : 95 + Below(75);
      const int gap = Below(8) == 0 ? 0 : 1 + Below(360 - first - second - 1), from = Below(360);
      const std::vector<Point> a = Fan(from, first, acute, {0, 0});
      if (a.empty()) continue;
      const std::vector<Point> b = gap == 0 ? Fan(Direction(a.back()), second, acute, a.back())
                                            : Fan(from + first + gap, second, acute, {0, 0});
      if (b.empty()) continue;
      std::vector<Point> walk = {{0, 0}};
      walk.insert(walk.end(), a.begin(), a.end());
      walk.push_back({0, 0});
      walk.insert(walk.end(), b.begin(), b.end());
      return walk;
    }
  }

  /// A room less a convex column, outlined through a cut from a corner or
  /// a grid point of one of the room's sides to a corner of the column and
  /// back, passing one or two grid points of the cut on the way in; on the
  /// way out the `same` points, or others (none, one or two).
  std::vector<Point> Keyhole(bool same) {
    for (;;) {
      const int w = 8 + Below(13), h = 8 + Below(13);
      std::vector<Point> points;
      for (int i = 0; i < 4; ++i) points.push_back({1 + Below(w - 1), 1 + Below(h - 1)});
      const std::vector<Point> column = Hull(points);
      const std::size_t n = column.size();
      if (n < 3) continue;
      const Point room[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
      const int side = Below(4);
      const auto [ax, ay] = room[side];
      const auto [bx, by] = room[(side + 1) % 4];
      const int along = Below(std::abs(bx - ax) + std::abs(by - ay));
      const Point start = {ax + along * Sign(bx - ax), ay + along * Sign(by - ay)};
      const std::size_t corner = static_cast<std::size_t>(Below(static_cast<int>(n)));
      const Point end = column[corner], next = column[(corner + 1) % n], previous = column[(corner + n - 1) % n];
      // The cut leaves the column at its end, outside the column's corner.
      if (Cross(end, next, start) >= 0 && Cross(end, start, previous) >= 0) continue;
      const int dx = end.first - start.first, dy = end.second - start.second, steps = std::gcd(dx, dy);
      if (steps < 2) continue;
      // Up to two of the cut's grid points, in order from its start.
      const auto some = [&] {
        std::vector<int> at;
        for (int k = 1; k < steps; ++k) at.push_back(k);
        std::shuffle(at.begin(), at.end(), rng_);
        at.resize(std::min<std::size_t>(at.size(), static_cast<std::size_t>(Below(3))));
        std::sort(at.begin(), at.end());
        return at;
      };
      std::vector<int> in = some();
      if (in.empty()) in = {1 + Below(steps - 1)};
      const std::vector<int> out = same ? in : some();
      if (!same && out == in) continue;
      std::vector<Point> walk = {start};
      for (int k = 1; k <= 4; ++k)
        if (room[(side + k) % 4] != start) walk.push_back(room[(side + k) % 4]);
      walk.push_back(start);
      for (const int k : in) walk.push_back({start.first + dx / steps * k, start.second + dy / steps * k});
      // Round the column clockwise, from its corner back to it.
      for (std::size_t k = 0; k <= n; ++k) walk.push_back(column[(corner + n - k % n) % n]);
      for (auto k = out.rbegin(); k != out.rend(); ++k)
        walk.push_back({start.first + dx / steps * *k, start.second + dy / steps * *k});
      return walk;
    }
  }

  /// A room with a notch from its top side whose tip touches the bottom
  /// side: between two of its corners, or now and then at one (two parts
  /// meeting at a corner); grid points of the bottom side and of the
  /// notch's sides made corners at random.
  std::vector<Point> Notch() {
    const int w = 4 + Below(13), h = 2 + Below(9), tip = 1 + Below(w - 1);
    const int left = Below(w), right = left + 1 + Below(w - left);
    std::vector<Point> walk = {{0, 0}};
    for (int x = 1; x < w; ++x)
      if (x == tip ? Below(3) == 0 : Below(4) == 0) walk.push_back({x, 0});
    walk.insert(walk.end(), {{w, 0}, {w, h}});
    const auto side = [&](Point from, Point to) {
      const int dx = to.first - from.first, dy = to.second - from.second, steps = std::gcd(dx, dy);
      for (int k = 1; k < steps; ++k)
        if (Below(2)) walk.push_back({from.first + dx / steps * k, from.second + dy / steps * k});
      walk.push_back(to);
    };
    if (right < w) walk.push_back({right, h});
    side({right, h}, {tip, 0});
    side({tip, 0}, {left, h});
    if (left > 0) walk.push_back({0, h});
    return walk;
  }

  /// `rooms` rectangles of one to six cells a side, each meeting the next
  /// at one corner only (the next lying in the quadrant there away from
  /// it) and no other room at all, outlined counter-clockwise: round the
  /// first room, and round each next one from the corner where it meets
  /// the room before, back to that corner.  Grid points along the rooms'
  /// sides are made corners now and then.
  std::vector<Point> Chain(int rooms) {
    struct Room {
      int x0, y0, x1, y1;
    };
    std::vector<Room> chain;
    std::vector<Point> meet;  // meet[i]: where room i + 1 meets room i
    while (static_cast<int>(chain.size()) < rooms) {
      if (chain.empty()) {
        chain.push_back({0, 0, 1 + Below(6), 1 + Below(6)});
        continue;
      }
      const Room last = chain.back();
      const Point corners[] = {{last.x0, last.y0}, {last.x1, last.y0}, {last.x1, last.y1}, {last.x0, last.y1}};
      bool placed = false;
      for (int tries = 0; tries < 20 && !placed; ++tries) {
        const Point at = corners[Below(4)];
        if (!meet.empty() && at == meet.back()) continue;
        const int dx = at.first == last.x0 ? -1 : 1, dy = at.second == last.y0 ? -1 : 1;
        const int fx = at.first + dx * (1 + Below(6)), fy = at.second + dy * (1 + Below(6));
        const Room next = {std::min(at.first, fx), std::min(at.second, fy), std::max(at.first, fx),
                           std::max(at.second, fy)};
        placed = std::none_of(chain.begin(), chain.end() - 1, [&](const Room& r) {
          return next.x0 <= r.x1 && r.x0 <= next.x1 && next.y0 <= r.y1 && r.y0 <= next.y1;
        });
        if (placed) {
          chain.push_back(next);
          meet.push_back(at);
        }
      }
      if (!placed) {
        chain.clear();
        meet.clear();
      }
    }
    std::vector<Point> walk;
    const auto side = [&](Point from, Point to) {
      const int dx = to.first - from.first, dy = to.second - from.second, steps = std::abs(dx) + std::abs(dy);
      for (int k = 1; k < steps; ++k)
        if (Below(4) == 0) walk.push_back({from.first + dx / steps * k, from.second + dy / steps * k});
    };
    // Round room i from the corner `from`, counter-clockwise.
    const std::function<void(std::size_t, Point)> round = [&](std::size_t i, Point from) {
      const Room& r = chain[i];
      const Point corners[] = {{r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1}};
      const int first = static_cast<int>(std::find(std::begin(corners), std::end(corners), from) - corners);
      for (int k = 0; k < 4; ++k) {
        const Point p = corners[(first + k) % 4];
        walk.push_back(p);
        if (i + 1 < chain.size() && p == meet[i] && k > 0) {
          round(i + 1, p);
          walk.push_back(p);
        }
        side(p, corners[(first + k + 1) % 4]);
      }
    };
    // From a corner where no room meets the first.
    const Point start = {chain[0].x0, chain[0].y0};
    round(0, meet.empty() || meet[0] != start ? start : Point{chain[0].x1, chain[0].y0});
    return walk;
  }

 private:
  static int Sign(int v) { return (v > 0) - (v < 0); }

  /// Twice the signed area of the grid triangle o, a, b.
  static long Cross(Point o, Point a, Point b) {
    return static_cast<long>(a.first - o.first) * (b.second - o.second) -
           static_cast<long>(a.second - o.second) * (b.first - o.first);
  }

  /// The direction of a grid point from the origin, in degrees [0, 360).
  static double Direction(Point p) {
    const double degrees = std::atan2(p.second, p.first) * 180 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
  }

  /// Two to five grid points within 12 of the origin, in different
  /// directions at most `width` degrees on from `from`, in the order of
  /// their directions; the first and the last an `acute` angle apart or an
  /// obtuse one; the first along `along` unless that is the origin.  Empty
  /// when they fall otherwise.
  std::vector<Point> Fan(double from, int width, bool acute, Point along) {
    const Point origin = {0, 0};
    const auto turn = [from](Point p) { return std::fmod(Direction(p) - from + 720.0, 360.0); };
    const auto sameDirection = [&](Point p, Point q) {
      return Cross(origin, p, q) == 0 && p.first * q.first + p.second * q.second > 0;
    };
    std::vector<Point> fan;
    if (along != origin) {
      const int steps = std::gcd(along.first, along.second);
      const Point unit = {along.first / steps, along.second / steps};
      const int k = 1 + Below(12 / std::max(std::abs(unit.first), std::abs(unit.second)));
      fan.push_back({unit.first * k, unit.second * k});
    }
    const std::size_t count = 2 + static_cast<std::size_t>(Below(4));
    for (int tries = 0; fan.size() < count && tries < 200; ++tries) {
      const Point p = {Below(25) - 12, Below(25) - 12};
      if (p != origin && turn(p) <= width &&
          std::none_of(fan.begin(), fan.end(), [&](Point q) { return sameDirection(p, q); }))
        fan.push_back(p);
    }
    std::sort(fan.begin(), fan.end(), [&](Point p, Point q) { return turn(p) < turn(q); });
    if (fan.size() < 2 || (along != origin && fan[0] != along && !sameDirection(fan[0], along))) return {};
    const long dot = static_cast<long>(fan.front().first) * fan.back().first +
                     static_cast<long>(fan.front().second) * fan.back().second;
    if (acute ? dot <= 0 : dot >= 0) return {};
    return fan;
  }

  /// The corners of the grid points' convex hull, counter-clockwise,
  /// without points on its sides.
  static std::vector<Point> Hull(std::vector<Point> points) {
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    std::vector<Point> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
      hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
      while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
      hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
  }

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
    const std::string fault = CoverageFault(contour, out);
    if (!split || out.size() != 3 * (contour.size() - 2) || !(smallest > 0) ||
        !(std::fabs(sum - outline.area) <= extent * extent * 1e-12) || !fault.empty()) {
      if (failed++ == 0) {
        std::ostringstream s;
        s.precision(17);
        s << "outline " << k << ":" << Describe(contour) << " split " << split << ", " << out.size() / 3
          << " triangles, " << sum << " for " << outline.area << "; " << fault;
        first = s.str();
      }
    }
  }
  EXPECT_EQ(failed, 0) << first;
}

// Outlines whose sides touch without crossing, walked from each of their
// corners in both senses: the triangles lie inside, do not overlap and add
// up to the outline's area.
TEST(Triangulate, OutlinesThatTouchThemselvesSplitIntoTheirAreaFromEveryCorner) {
  struct Case {
    const char* name;
    std::vector<GeoPoint2> contour;
    double area;
  } cases[] = {
      {"a room less a column, through a cut at 1/50", touching_outlines::kRoomLessAColumn, 6000},
      // The cut passes (10,10) on the way in and (30,30) on the way out.
      {"a room less a column, through a cut passing other points each way",
       touching_outlines::kRoomLessAColumnThroughACutPassingOtherPoints, 9600},
      {"a room less a column, through a cut passing one point both ways",
       {{100, 0}, {100, 100}, {0, 100}, {0, 0}, {10, 10}, {40, 40}, {40, 60}, {60, 60}, {60, 40}, {40, 40}, {10, 10},
        {0, 0}},
       9600},
      {"two rooms meeting at a corner", touching_outlines::kTwoRoomsMeetingAtACorner, 3200},
      // 360 + 365: a triangle from (10,58) over the corner to (90,52)
      // would span the gap between them.
      {"two rooms meeting at an acute corner", touching_outlines::kTwoRoomsMeetingAtAnAcuteCorner, 725},
      {"two triangles meeting at a corner", {{0, 0}, {10, 3}, {7, 4}, {0, 0}, {-10, 1}, {-10, -1}}, 19.5},
      {"a hole hanging from a corner of the room",
       {{0, 0}, {8, 0}, {8, 8}, {0, 8}, {0, 0}, {2, 4}, {4, 4}, {4, 2}},
       56},
      {"a notch whose tip lies on the opposite side", {{0, 0}, {8, 0}, {8, 4}, {5, 4}, {4, 0}, {3, 4}, {0, 4}}, 28},
      // 70 × 60 less 300, with corners along the bottom side, one of them
      // the notch's tip, and along a side of the notch.
      {"a notch whose tip lies at a corner of the opposite side",
       {{0, 0}, {10, 0}, {20, 0}, {40, 0}, {60, 0}, {70, 0}, {70, 60}, {60, 60}, {10, 0}, {30, 30}, {50, 60}, {0, 60}},
       3900},
      {"six rooms in a chain meeting at corners", touching_outlines::kSixRoomsInAChain, 4953.453125},
  };
  for (const Case& c : cases)
    for (std::size_t first = 0; first < c.contour.size(); ++first)
      for (const bool reversed : {false, true}) {
        const std::vector<GeoPoint2> walk = FromCorner(c.contour, first, reversed);
        EXPECT_EQ(SplitFault(walk, c.area), "") << c.name << ":" << Describe(walk);
      }
}

// Outlines two of whose sides cross are refused, whether the sides pass
// through each other, a corner lies on the crossing, or the walk passes a
// point twice with its passes crossing there.
TEST(Triangulate, OutlinesWhoseSidesCrossAreRefused) {
  const std::vector<GeoPoint2> cases[] = {
      {{50, 70}, {10, 70}, {80, 10}, {20, 70}, {10, 30}},
      {{0, 0}, {2, 0}, {2, 1}, {0, 3}, {0, 4}, {2, 4}, {2, 3}, {0, 1}},
      // A figure eight whose crossing point is a corner of both passes.
      {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}, {1, 1}},
      // ... and of one pass only, the other passing along a side.
      {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 1}},
      // A corner on a side, the walk going on to its other side.
      {{0, 0}, {8, 0}, {8, 4}, {4, 0}, {4, -3}, {-2, -3}, {-2, 4}},
      // A room less a column whose cut leads round the column the wrong
      // way, covering it twice.
      {{10.1, 20.2}, {90.1, 20.2}, {90.1, 100.2}, {50.1, 100.2}, {50.1, 70.2}, {40.1, 70.2}, {40.1, 50.2},
       {60.1, 50.2}, {60.1, 70.2}, {50.1, 70.2}, {50.1, 100.2}, {10.1, 100.2}},
  };
  for (const auto& contour : cases) {
    SCOPED_TRACE(Describe(contour));
    testsupport::RecordingSink sink;
    std::vector<GeoPoint2> out = {{9, 9}};
    EXPECT_FALSE(TriangulatePolygon(contour, &out));
    EXPECT_EQ(out.size(), 1u);
    EXPECT_EQ(sink.status, std::vector<std::string>{kFailure});
  }
}

// Random outlines that touch themselves (rooms less a column through a
// cut, rooms meeting at a corner, notches touching the opposite side) split
// into their area, inside and without overlaps; random outlines with two
// sides crossing, and rooms whose cut leads round the column the wrong
// way, are refused with nothing appended.
TEST(Triangulate, RandomTouchingOutlinesSplitAndCrossingOnesAreRefused) {
  RandomOutlines random(87);
  int failed = 0;
  std::string first;
  constexpr int kEach = 1000;
  for (int k = 0; k < 3 * kEach; ++k) {
    const bool crossing = k >= 2 * kEach;
    const std::vector<std::pair<int, int>> grid = k < kEach     ? random.RoomWithAColumn()
                                                  : !crossing   ? random.RoomsMeetingAtACorner()
                                                  : k % 2 == 0 ? random.Crossing()
                                                               : random.RoomWithAColumn(true);
    const RandomOutlines::GridOutline outline = random.Place(grid, k % 2 == 1 && random.Below(2));
    testsupport::RecordingSink sink;
    std::vector<GeoPoint2> out;
    const bool split = TriangulatePolygon(outline.contour, &out);
    double sum = 0, extent = 0;
    for (std::size_t i = 0; i + 2 < out.size(); i += 3) sum += TriangleArea(out[i], out[i + 1], out[i + 2]);
    for (const GeoPoint2& p : outline.contour)
      extent = std::max({extent, std::fabs(p.x - outline.contour[0].x), std::fabs(p.y - outline.contour[0].y)});
    std::string fault;
    if (crossing) {
      if (split || !out.empty() || sink.status != std::vector<std::string>{kFailure}) fault = "not refused";
    } else if (!split) {
      fault = "refused";
    } else if (!(std::fabs(sum - outline.area) <= 4 * extent * extent * 1e-12)) {
      fault = std::to_string(sum) + " for " + std::to_string(outline.area);
    } else {
      fault = CoverageFault(outline.contour, out);
    }
    if (!fault.empty() && failed++ == 0)
      first = "outline " + std::to_string(k) + ":" + Describe(outline.contour) + ": " + fault;
  }
  EXPECT_EQ(failed, 0) << first;
}

// Random outlines that only touch themselves, each walked from every
// corner in both senses: two rooms meeting at an acute or an obtuse
// corner, a room less a column reached by a cut through one or two of its
// grid points (the same or others on the way back), a notch whose tip
// touches the opposite side, and two to eight rooms in a chain, each
// meeting the next at a corner (fewer of those, each with more corners and
// so more walks); half of them mirrored across the diagonal.  Every walk
// splits into triangles inside the outline, none overlapping, adding up to
// its area.
TEST(Triangulate, RandomOutlinesThatOnlyTouchSplitFromEveryCorner) {
  RandomOutlines random(93);
  const struct {
    const char* name;
    std::function<std::vector<RandomOutlines::Point>()> make;
    int outlines;
  } kinds[] = {
      {"two rooms meeting at an acute corner", [&] { return random.Pinch(true); }, 150},
      {"two rooms meeting at an obtuse corner", [&] { return random.Pinch(false); }, 150},
      {"a room less a column, the cut passing the same points both ways", [&] { return random.Keyhole(true); }, 150},
      {"a room less a column, the cut passing other points each way", [&] { return random.Keyhole(false); }, 150},
      {"a notch whose tip touches the opposite side", [&] { return random.Notch(); }, 150},
      {"two to eight rooms in a chain meeting at corners", [&] { return random.Chain(2 + random.Below(7)); }, 50},
  };
  for (const auto& kind : kinds) {
    int walks = 0, failed = 0;
    std::string first;
    for (int k = 0; k < kind.outlines; ++k) {
      std::vector<RandomOutlines::Point> grid = kind.make();
      if (random.Below(2))
        for (auto& p : grid) std::swap(p.first, p.second);
      const RandomOutlines::GridOutline outline = random.Scaled(grid, true);
      for (std::size_t corner = 0; corner < grid.size(); ++corner)
        for (const bool reversed : {false, true}) {
          const std::vector<GeoPoint2> walk = FromCorner(outline.contour, corner, reversed);
          const std::string fault = SplitFault(walk, outline.area);
          ++walks;
          if (!fault.empty() && failed++ == 0) first = Describe(walk) + ": " + fault;
        }
    }
    EXPECT_EQ(failed, 0) << kind.name << ": " << failed << " of " << walks << " walks, the first" << first;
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
