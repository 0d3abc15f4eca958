#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "geometry/GeoPrimitives.h"
#include "geometry/PolygonGenerator.h"
#include "geometry/Triangulate.h"
#include "support/RecordingSink.h"

namespace {

// The caller works in 1/10,000 of a drawing unit.
constexpr double U = 10000.0;

const char kWalkStatusPrefix[] = "【検索中】次の線分を検索中です... (";
const char kLimitMessage[] =
    "最大検索回数 2000 回を超えても収束出来ませんでした.\n\r"
    "【ヒント】重複線を消去、円弧と線分の交点の作成";
const char kNoFirstSegment[] = "第一線分を検索しましたが、\n\r最初の線分を検索できませんでした。";

int WalkStatuses(const testsupport::RecordingSink& sink) {
  return static_cast<int>(std::count_if(sink.status.begin(), sink.status.end(),
                                        [](const std::string& s) { return s.rfind(kWalkStatusPrefix, 0) == 0; }));
}

bool HasStatus(const testsupport::RecordingSink& sink, const std::string& text) {
  return std::find(sink.status.begin(), sink.status.end(), text) != sink.status.end();
}

std::vector<GeoPoint2> Outline(const TPolygonGenerator& g) {
  std::vector<GeoPoint2> v;
  for (int i = 0; i < g.outline().count(); ++i) v.push_back({g.outline()[i].x, g.outline()[i].y});
  return v;
}

// A 10 × 10 room drawn the way drawings are: walls sticking out past the
// corners, in mixed directions, with duplicates, a piece lying on a wall
// and spurs.
void AddUntidySquare(TPolygonGenerator& g) {
  EXPECT_GT(g.AddSegment(-2 * U, 0, 12 * U, 0), 0);            // bottom
  EXPECT_GT(g.AddSegment(10 * U, -2 * U, 10 * U, 12 * U), 0);  // right
  EXPECT_GT(g.AddSegment(12 * U, 10 * U, -2 * U, 10 * U), 0);  // top, drawn leftwards
  EXPECT_GT(g.AddSegment(0, 12 * U, 0, -2 * U), 0);            // left, drawn downwards
  EXPECT_EQ(g.AddSegment(-2 * U, 0, 12 * U, 0), 0);            // duplicate
  EXPECT_EQ(g.AddSegment(10 * U, 12 * U, 10 * U, -2 * U), 0);  // reversed duplicate
  EXPECT_GT(g.AddSegment(0, -1 * U, 0, 11 * U), 0);            // on the left wall, meets two walls
  EXPECT_GT(g.AddSegment(5 * U, 10 * U, 5 * U, 8 * U), 0);     // spur into the room
  EXPECT_GT(g.AddSegment(3 * U, 0, 3 * U, -1 * U), 0);         // spur out of the room
}

TEST(PolygonGenerator, AddSegmentRejects) {
  TPolygonGenerator g;
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(g.AddSegment(0, 0, 100, 0), 1);
  EXPECT_EQ(g.AddSegment(0, 0, 100, 200), 2);
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
  } rejected[] = {
      {"shorter than 0.01", 5, 5, 5.009, 5}, {"same", 0, 0, 100, 0},       {"same within 0.01", 0.005, 0, 100, 0.004},
      {"reversed", 100, 200, 0, 0},          {"not finite", 0, 0, inf, 1}, {"not a number", 0, std::nan(""), 1, 1},
  };
  for (const Case& c : rejected) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(g.AddSegment(c.x1, c.y1, c.x2, c.y2), 0);
  }
  EXPECT_EQ(g.segments().size(), 2u);
  EXPECT_EQ(g.minX(), 0);
  EXPECT_EQ(g.maxY(), 200);
  EXPECT_TRUE(g.segments()[0].label.empty());
}

TEST(PolygonGenerator, PrePasses) {
  TPolygonGenerator g;
  AddUntidySquare(g);
  ASSERT_EQ(g.segments().size(), 7u);
  EXPECT_EQ(g.RemoveLooseSegments(), 2);  // both spurs
  // The survivors come back in reversed order.
  EXPECT_EQ(g.segments().front().x1, 0);
  EXPECT_EQ(g.segments().front().y1, -1 * U);
  // The piece on the left wall now comes first: the wall, later in the
  // list, does not drop it; the next pass (list reversed again) does.
  EXPECT_EQ(g.RemoveCoveredSegments(), 0);
  EXPECT_EQ(g.RemoveCoveredSegments(), 1);
  EXPECT_EQ(g.RemoveLooseSegments(), 0);
  EXPECT_EQ(g.segments().size(), 4u);
  EXPECT_EQ(g.TrimToIntersections(), 4);
  for (const CGeoLine& s : g.segments()) {
    for (double v : {s.x1, s.y1, s.x2, s.y2}) EXPECT_TRUE(v == 0 || v == 10 * U) << v;
  }
}

TEST(PolygonGenerator, UntidySquareGivesItsCornersClockwise) {
  testsupport::RecordingSink sink;
  TPolygonGenerator g;
  AddUntidySquare(g);
  ASSERT_TRUE(SearchPolygon(g, 6 * U, 4 * U));
  // From the corner left of where the downward ray meets the bottom, round
  // clockwise, back to the corner right of it.
  const std::vector<GeoPoint2> outline = Outline(g);
  const GeoPoint2 expect[4] = {{0, 0}, {0, 10 * U}, {10 * U, 10 * U}, {10 * U, 0}};
  ASSERT_EQ(outline.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(outline[i].x, expect[i].x, 1e-6);
    EXPECT_NEAR(outline[i].y, expect[i].y, 1e-6);
  }
  EXPECT_EQ(g.outline().Contains(6 * U, 4 * U), 1);
  EXPECT_TRUE(sink.messages.empty());

  EXPECT_EQ(sink.progressCaptions, std::vector<std::string>{"頂点の検索"});
  const std::vector<std::string> texts = {"　", "【検索中】前処理中です...", "【検索中】最初の線分を検索中です...",
                                          "【検索中】次の線分を検索中です..."};
  EXPECT_EQ(sink.progressTexts, texts);
  for (const char* s : {"【検索中】前処理中1です...", "【検索中】前処理中2です...",
                        "【検索中】最初の線分を検索中です...", "【検索中】次の線分を検索中です... (2)"}) {
    EXPECT_TRUE(HasStatus(sink, s)) << s;
  }
  EXPECT_EQ(sink.status.back(), "【検索完了】");
  EXPECT_EQ(WalkStatuses(sink), 3);  // three steps from the first corner
  const std::vector<int>& pos = sink.progressPositions;
  ASSERT_FALSE(pos.empty());
  EXPECT_EQ(pos.front(), 0);
  for (int p : {19, 40, 59, 60, 70}) EXPECT_NE(std::find(pos.begin(), pos.end(), p), pos.end()) << p;
  EXPECT_EQ(pos.back(), 100);
  EXPECT_TRUE(std::is_sorted(pos.begin(), pos.end()));
}

TEST(PolygonGenerator, WallMeetingFromOutsideAddsNoRepeatedVertex) {
  testsupport::RecordingSink sink;
  TPolygonGenerator g;
  // The room and the room below it; a wall of the lower room meets the
  // shared wall from below, left of the click.
  g.AddSegment(0, 0, 10 * U, 0);
  g.AddSegment(10 * U, 0, 10 * U, 10 * U);
  g.AddSegment(10 * U, 10 * U, 0, 10 * U);
  g.AddSegment(0, 10 * U, 0, 0);
  g.AddSegment(0, 0, 0, -5 * U);
  g.AddSegment(10 * U, 0, 10 * U, -5 * U);
  g.AddSegment(0, -5 * U, 10 * U, -5 * U);
  g.AddSegment(3 * U, 0, 3 * U, -5 * U);
  g.AddSegment(1 * U, 0, 1 * U, -5 * U);
  ASSERT_TRUE(SearchPolygon(g, 5 * U, 5 * U));
  const std::vector<GeoPoint2> outline = Outline(g);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const GeoPoint2& a = outline[i];
    const GeoPoint2& b = outline[(i + 1) % outline.size()];
    EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), 1) << i;
    EXPECT_GE(a.y, 0) << i;  // never walks into the room below
  }
  EXPECT_EQ(g.outline().Contains(5 * U, 5 * U), 1);
  std::vector<GeoPoint2> triangles;
  ASSERT_TRUE(TriangulatePolygon(outline, &triangles));
  double area = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const GeoPoint2 &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
    area += 0.5 * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
  }
  EXPECT_NEAR(area, 100 * U * U, 1e-6 * U * U);
}

TEST(PolygonGenerator, NoSegmentBelowThePoint) {
  testsupport::RecordingSink sink;
  TPolygonGenerator g;
  AddUntidySquare(g);
  EXPECT_FALSE(SearchPolygon(g, 6 * U, -3 * U));
  EXPECT_EQ(sink.messages, std::vector<std::string>{kNoFirstSegment});
  EXPECT_EQ(WalkStatuses(sink), 0);
}

TEST(PolygonGenerator, OpenOutlineStopsAtTheStepLimit) {
  testsupport::RecordingSink sink;
  TPolygonGenerator g;
  // A square of 40 × 40 drawn as a chain of short pieces with a gap in its
  // right side.  The chain is long enough to outlive the 40 loose-segment
  // passes, which eat one piece at each end per pass; the walk runs out
  // to the dead end and back, more than 1,998 steps.
  const double s = 40 * U, step = s / 400;
  const GeoPoint2 path[] = {{s, 0.3 * s}, {s, 0}, {0, 0}, {0, s}, {s, s}, {s, 0.7 * s}};
  for (std::size_t e = 0; e + 1 < std::size(path); ++e) {
    const double len = std::hypot(path[e + 1].x - path[e].x, path[e + 1].y - path[e].y);
    const int pieces = static_cast<int>(std::lround(len / step));
    for (int k = 0; k < pieces; ++k) {
      const double t0 = double(k) / pieces, t1 = double(k + 1) / pieces;
      g.AddSegment(path[e].x + (path[e + 1].x - path[e].x) * t0, path[e].y + (path[e + 1].y - path[e].y) * t0,
                   path[e].x + (path[e + 1].x - path[e].x) * t1, path[e].y + (path[e + 1].y - path[e].y) * t1);
    }
  }
  EXPECT_FALSE(SearchPolygon(g, s / 2, s / 2));
  EXPECT_EQ(sink.messages, std::vector<std::string>{kLimitMessage});
  // Statuses (2) to (2000): the 1,999th announces the step that is refused.
  EXPECT_EQ(WalkStatuses(sink), 1999);
  EXPECT_EQ(sink.status.back(), std::string(kWalkStatusPrefix) + "2000)");
  EXPECT_EQ(sink.progressPositions.back(), 100);
}

TEST(PolygonGenerator, CancelStopsWithinOneStep) {
  struct Case {
    const char* name;
    int cancelAtDispatch;
    int walkStatuses;
  } cases[] = {{"during the loose-segment passes", 5, 0},
               {"during the covered-segment passes", 60, 0},
               {"during the walk", 82, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::RecordingSink sink;
    sink.onDispatch = [&] {
      if (sink.dispatches == c.cancelAtDispatch) *sink.lastRunFlag = 0;
    };
    TPolygonGenerator g;
    AddUntidySquare(g);
    EXPECT_FALSE(SearchPolygon(g, 6 * U, 4 * U));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(WalkStatuses(sink), c.walkStatuses);
    EXPECT_FALSE(HasStatus(sink, "【検索完了】"));
    if (c.walkStatuses == 0) {
      EXPECT_EQ(sink.dispatches, c.cancelAtDispatch);
      EXPECT_FALSE(HasStatus(sink, "【検索中】最初の線分を検索中です..."));
    }
  }
}

TEST(PolygonGenerator, CallsWhileLettingEventsRunAreRefused) {
  testsupport::RecordingSink sink;
  TPolygonGenerator g;
  AddUntidySquare(g);
  int nested = 0;
  sink.onDispatch = [&] {
    if (nested++ > 0) return;
    EXPECT_FALSE(SearchPolygon(g, 6 * U, 4 * U));
    EXPECT_EQ(g.AddSegment(1 * U, 1 * U, 2 * U, 3 * U), 0);
    EXPECT_EQ(g.RemoveLooseSegments(), 0);
    EXPECT_FALSE(g.TraceNextSegment());
  };
  ASSERT_TRUE(SearchPolygon(g, 6 * U, 4 * U));
  EXPECT_EQ(g.outline().count(), 4);
  EXPECT_EQ(sink.progressCaptions.size(), 1u);
}

// The search stops repeating a pre-pass once further passes cannot change
// anything but the order; it must end exactly where the 40 + 40 passes run
// in full would.
TEST(PolygonGenerator, SearchMatchesThePassesRunInFull) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> coord(0, 12), count(8, 60), kind(0, 5);
  int found = 0;
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE(trial);
    TPolygonGenerator a, b;
    const int n = count(rng);
    for (int i = 0; i < n; ++i) {
      const double x = coord(rng) * U, y = coord(rng) * U, len = (coord(rng) - 6) * U;
      const int k = kind(rng);
      const double x2 = k < 2 ? x + len : k < 4 ? x : coord(rng) * U + 0.37 * U;
      const double y2 = k < 2 ? y : k < 4 ? y + len : coord(rng) * U + 0.61 * U;
      EXPECT_EQ(a.AddSegment(x, y, x2, y2), b.AddSegment(x, y, x2, y2));
    }
    const double px = coord(rng) * U + 0.43 * U, py = coord(rng) * U + 0.57 * U;
    const bool searched = SearchPolygon(a, px, py);

    for (int i = 0; i < 40; ++i) b.RemoveLooseSegments();
    for (int i = 0; i < 40; ++i) b.RemoveCoveredSegments();
    b.TrimToIntersections();
    bool walked = false;
    if (b.FindFirstSegment(px, py)) {
      for (int step = 0; step < 1998 && !walked; ++step) {
        b.TraceNextSegment();
        walked = PointDistance(b.startPoint().x, b.startPoint().y, b.currentPoint().x, b.currentPoint().y) < 1e-4;
      }
    }
    ASSERT_EQ(searched, walked);
    found += searched;
    ASSERT_EQ(a.segments().size(), b.segments().size());
    for (std::size_t i = 0; i < a.segments().size(); ++i) {
      EXPECT_EQ(a.segments()[i].x1, b.segments()[i].x1);
      EXPECT_EQ(a.segments()[i].y2, b.segments()[i].y2);
    }
    ASSERT_EQ(a.outline().count(), b.outline().count());
    for (int i = 0; i < a.outline().count(); ++i) {
      EXPECT_EQ(a.outline()[i].x, b.outline()[i].x);
      EXPECT_EQ(a.outline()[i].y, b.outline()[i].y);
    }
  }
  EXPECT_GT(found, 5);  // the cases do reach closed outlines
}

TEST(CPolygon, ContainsTranslateAndSize) {
  CPolygon p;
  ASSERT_EQ(p.SetSize(6), 1);
  const GeoPoint3 l[6] = {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}};
  for (int i = 0; i < 6; ++i) p[i] = l[i];
  struct Case {
    const char* name;
    double x, y;
    int inside;
  } cases[] = {{"foot of the L", 3, 0.5, 1}, {"stem", 0.5, 2, 1}, {"notch", 2, 2, 0}, {"outside", 5, 0.5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(p.Contains(c.x, c.y), c.inside);
  }
  p.Translate(10, 20, 1);
  EXPECT_EQ(p.Contains(13, 20.5), 1);
  EXPECT_EQ(p[5].z, 1);
  ASSERT_EQ(p.SetSize(7), 1);
  EXPECT_EQ(p[5].y, 23);  // kept
  ASSERT_EQ(p.SetSize(0), 1);
  EXPECT_EQ(p.count(), 0);
  EXPECT_EQ(p.Contains(13, 20.5), 0);
}

}  // namespace
