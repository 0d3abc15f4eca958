// Snap candidates of each entity class, the search point with every kind
// of candidate, the midpoint and centre searches, and the pick view.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "PickTestEntities.h"
#include "geometry/EllipseArc.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/text/TextLayout.h"
#include "model/CJwwDoc.h"
#include "model/CanvasPickView.h"
#include "model/CDataMoji.h"
#include "model/EllipticArcPolyline.h"
#include "model/HitList.h"
#include "model/JwwTestBytes.h"
#include "model/PickCandidates.h"
#include "model/PickView.h"

namespace snap_test {
using namespace picktest;

namespace {

// In radians, as the entities store their angles. The arc records of the candidate holder and the
// tilt of CGeoCircle are in degrees.
constexpr double kQuarter = kGeoPi / 2;

// The expected length of each candidate list, in the order the braces of the cases give them: {0,
// 1, 0, 1} means one end point and one arc.
struct Counts {
  std::size_t pointEntities, points, segments, arcs;
};

void ExpectCounts(const CPickCandidates& c, const Counts& n) {
  EXPECT_EQ(c.pointEntityPoints.size(), n.pointEntities);
  EXPECT_EQ(c.points.size(), n.points);
  EXPECT_EQ(c.segments.size(), n.segments);
  EXPECT_EQ(c.arcs.size(), n.arcs);
}

/// Where an ellipse's implicit function is zero: (u/r)² + (v/(r·f))² − 1
/// with (u, v) the point in the ellipse's own axes (tilt in degrees).
double OnEllipse(const CGeoCircle& e, double x, double y) {
  // Turning by minus the tilt brings the offset from the centre into the ellipse's own axes.
  const double t = -e.tilt * kGeoPi / 180.0;
  const double dx = x - e.cx, dy = y - e.cy;
  const double u = dx * std::cos(t) - dy * std::sin(t), v = dx * std::sin(t) + dy * std::cos(t);
  // The value is negative inside the ellipse, zero on it and positive outside, so a change of sign
  // along a path marks a crossing. For an untilted circle of radius 7 at the origin, the point
  // (14, 0) gives 4 − 1 = 3.
  return (u / e.radius) * (u / e.radius) + (v / (e.radius * e.flatness)) * (v / (e.radius * e.flatness)) - 1.0;
}

/// A drawing with a view of 4 device units per millimetre (y down).
class Search : public ::testing::Test {
 protected:
  // The reserved rectangle's corners are kept out of the way but for their
  // own test.
  Search() {
    view.scaleY = -4.0;
    // The order is x, y, height, width. With both sizes zero, all four corners fall on (-1000,
    // -1000), out of reach of every cursor used with this default.
    view.reservedRect = {-1000, -1000, 0, 0};
  }
  template <typename T>
  T* Add(std::unique_ptr<T> e, int layer = 0) {
    // The pointer is taken before the move empties `e`. The document owns the entity from then on,
    // so the pointer holds only while the entity stays in `doc.entities`.
    T* raw = e.get();
    // This replaces any layer set on the entity before; the layer group is left as it was.
    e->layer = static_cast<std::uint16_t>(layer);
    doc.entities.push_back(std::move(e));
    return raw;
  }
  /// The search point near (x, y); false when none.
  bool Find(double x, double y, double tolerance, double* outX, double* outY,
            const std::vector<CGeoPoint>& extra = {}) {
    // A new holder for each search, so that candidates of an earlier one cannot take part.
    CPickCandidates holder;
    const bool found = doc.FindSearchPoint(holder, view, x, y, tolerance, extra, outX, outY);
    holder.Clear();
    return found;
  }

  CJwwDoc doc;
  PickView view;
};

}  // namespace

// Runs each entity alone, without a document, and checks two things separately: what lands in the
// holder and what is returned. The two can differ, as with the solid edge, which adds a segment
// and still returns null.
TEST(SnapCandidates, PerClass) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<CData>()> make;
    double x, y, tolerance;
    Counts counts;
    bool result;
  };
  const Case cases[] = {
      {"point within", [] { return Point(0, 0); }, 0.5, 0, 1, {1, 0, 0, 0}, true},
      {"point exactly at the tolerance", [] { return Point(0, 0); }, 1, 0, 1, {0, 0, 0, 0}, false},
      {"line near its first end", [] { return Line(0, 0, 10, 0); }, 0.5, 0.5, 1, {0, 1, 0, 0}, true},
      {"line near its second end", [] { return Line(0, 0, 10, 0); }, 10, 0.5, 1, {0, 1, 0, 0}, true},
      {"line near its middle", [] { return Line(0, 0, 10, 0); }, 5, 0.5, 1, {0, 0, 1, 0}, true},
      {"line far", [] { return Line(0, 0, 10, 0); }, 5, 3, 1, {0, 0, 0, 0}, false},
      {"open arc near its start", [] { return Arc(0, 0, 5, 0, kQuarter); }, 5, 0.2, 1, {0, 1, 0, 1}, true},
      {"open arc in its middle", [] { return Arc(0, 0, 5, 0, kQuarter); }, 3.5, 3.5, 1, {0, 0, 0, 1}, true},
      {"full circle offers no ends", [] { return Circle(0, 0, 5); }, 5, 0.2, 1, {0, 0, 0, 1}, true},
      // The arc command marks an elliptic arc with flag 2; its ends count as an arc's.
      {"elliptic arc near its end",
       [] {
         // Radius 5 times flatness 0.5 puts the arc's end at (0, 2.5), which is 0.2 from the
         // cursor.
         auto arc = Arc(0, 0, 5, 0, kQuarter, 0.5);
         arc->fullCircle = 2;
         return arc;
       },
       0.2, 2.5, 1, {0, 1, 0, 1}, true},
      {"arc far", [] { return Arc(0, 0, 5, 0, kQuarter); }, -5, 0, 1, {0, 0, 0, 0}, false},
      // A negative sweep covers the quarter below its start, not the rest of the turn.
      {"negative sweep on its part", [] { return Arc(0, 0, 5, 0, -kQuarter); }, 3.5, -3.5, 1, {0, 0, 0, 1}, true},
      {"negative sweep off its part", [] { return Arc(0, 0, 5, 0, -kQuarter); }, -3.5, 3.5, 1, {0, 0, 0, 0}, false},
      {"text start", [] { return Text(0, 0); }, 0.2, 0, 1, {0, 1, 0, 0}, true},
      {"text end", [] { return Text(0, 0); }, 3.8, 0, 1, {0, 1, 0, 0}, true},
      {"text inside its box offers nothing", [] { return Text(0, 0); }, 2, 1.5, 1, {0, 0, 0, 0}, false},
      {"dimension by line and text", [] { return Dimension(0, 0, 10, 0); }, 0, 0.5, 1, {0, 2, 0, 0}, true},
      // Corner 1 ends edges 1-2 and 4-1: added twice, 1 + 2 - 1 - 1 = 1.
      {"solid corner", [] { return Solid({0, 0}, {10, 0}, {10, 10}, {0, 10}); }, 0.2, 0.2, 1, {0, 2, 0, 0}, true},
      // One edge found, three missed: the edge is added, the solid is no result.
      {"solid edge", [] { return Solid({0, 0}, {10, 0}, {10, 10}, {0, 10}); }, 5, 0.5, 1, {0, 0, 1, 0}, false},
      {"circle solid", [] { return CircleSolid(111, 0, 0, 5, 1, 0, 0, kQuarter); }, 0.2, 5, 1, {0, 1, 0, 1}, true},
      {"other solid kinds", [] { return CircleSolid(102, 0, 0, 5, 1, 0, 0, kQuarter); }, 0.2, 5, 1, {0, 0, 0, 0},
       false},
  };
  // No case here is a block insertion, so no definition has to be looked up and the list can stay
  // empty.
  const BlockList none;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = c.make();
    CPickCandidates holder;
    CData* result = e->CollectSnapCandidates(holder, c.x, c.y, c.tolerance, none);
    ExpectCounts(holder, c.counts);
    // A result is the asked entity itself, not a copy or a part of it: a dimension answers with
    // itself although its line and text supplied the points.
    EXPECT_EQ(result, c.result ? e.get() : nullptr);
  }
}

TEST(SnapCandidates, ArcRecordsInDegreesAndBlocksInDrawingCoordinates) {
  const BlockList none;
  CPickCandidates holder;
  // The start of 45 degrees and sweep of 90 become an end of 135 in the record: it stores where
  // the arc ends, not how far it sweeps.
  auto arc = Arc(0, 0, 5, kGeoPi / 4, kQuarter, 0.5, kGeoPi / 6);
  double x = 0, y = 0;
  // The parameter of 90 degrees is halfway between 45 and 135, so the cursor lies on the arc
  // itself.
  PointOnEllipse(&x, &y, 0, 0, 5, 0.5, kGeoPi / 2, kGeoPi / 6);
  ASSERT_NE(arc->CollectSnapCandidates(holder, x, y, 0.5, none), nullptr);
  ASSERT_EQ(holder.arcs.size(), 1u);
  EXPECT_NEAR(holder.arcs[0].start, 45, 1e-9);
  EXPECT_NEAR(holder.arcs[0].end, 135, 1e-9);
  EXPECT_NEAR(holder.arcs[0].tilt, 30, 1e-9);
  EXPECT_EQ(holder.arcs[0].flatness, 0.5);
  holder.Clear();
  EXPECT_TRUE(holder.empty());
  EXPECT_EQ(holder.arcs.capacity(), 0u) << "Clear releases the storage";

  BlockList blocks;
  auto def = Definition(2);
  def->members.push_back(Point(1, 0));
  def->members.push_back(Line(50, 50, 60, 60));
  blocks.push_back(std::move(def));
  // The quarter turn takes the member point (1, 0) to (0, 1), and the insertion point moves it to
  // (10, 11), exactly where the cursor is.
  auto insertion = Insertion(2, 10, 10, 1, kQuarter);
  // The last member is the far line, so the answer is null although the point before it was added.
  // A null result therefore does not mean that the holder is empty.
  EXPECT_EQ(insertion->CollectSnapCandidates(holder, 10, 11, 0.5, blocks), nullptr)
      << "a definition answers with its last member";
  ASSERT_EQ(holder.pointEntityPoints.size(), 1u);
  EXPECT_NEAR(holder.pointEntityPoints[0].x, 10, 1e-9);
  EXPECT_NEAR(holder.pointEntityPoints[0].y, 11, 1e-9);
}

TEST_F(Search, CandidateKindsAndTheirPrecedence) {
  struct Case {
    const char* name;
    std::function<void(CJwwDoc&)> fill;
    double x, y, tolerance;
    bool found;
    double expectX, expectY;
  };
  const Case cases[] = {
      {"a point entity wins over a nearer line end",
       [](CJwwDoc& d) {
         // The line's end is 0.1 from the cursor and the point entity 0.7: the kind of candidate
         // decides before the distance does.
         d.entities.push_back(Line(0, 0, 10, 0));
         d.entities.push_back(Point(0.8, 0));
       },
       0.1, 0, 1, true, 0.8, 0},
      {"line end", [](CJwwDoc& d) { d.entities.push_back(Line(0, 0, 10, 0)); }, 0.3, 0.4, 1, true, 0, 0},
      {"two crossing lines give their intersection",
       [](CJwwDoc& d) {
         // All four ends are some 14 from the centre, beyond the tolerance, so the lines enter as
         // segments and only their crossing can answer.
         d.entities.push_back(Line(-10, -10, 10, 10));
         d.entities.push_back(Line(-10, 10, 10, -10));
       },
       0.3, 0.1, 1, true, 0, 0},
      {"a line and a circle give the meeting point nearest the cursor",
       [](CJwwDoc& d) {
         // The line meets the circle at (-5, 0) and (5, 0); the second is about 0.45 from the
         // cursor.
         d.entities.push_back(Line(-10, 0, 10, 0));
         d.entities.push_back(Circle(0, 0, 5));
       },
       4.6, 0.2, 1, true, 5, 0},
      {"two circles",
       [](CJwwDoc& d) {
         // With radius 5 and centres 6 apart, the circles meet at x = 3 and y = ±4, from the 3-4-5
         // triangle. The cursor is near the upper one.
         d.entities.push_back(Circle(0, 0, 5));
         d.entities.push_back(Circle(6, 0, 5));
       },
       3.2, 4.2, 1, true, 3, 4},
      {"the nearer of two end points",
       [](CJwwDoc& d) {
         d.entities.push_back(Line(1, 0, 5, 0));
         d.entities.push_back(Line(-0.5, 0, -5, 0));
       },
       0, 0.1, 2, true, -0.5, 0},
      {"equally near: the one added first",
       [](CJwwDoc& d) {
         // Both ends are √1.25, about 1.118, from the cursor. A later candidate has to be strictly
         // nearer to replace the one already held, so the order of the entities shows in the
         // result.
         d.entities.push_back(Line(1, 0, 5, 0));
         d.entities.push_back(Line(-1, 0, -5, 0));
       },
       0, 0.5, 2, true, 1, 0},
      {"equally near, other order",
       [](CJwwDoc& d) {
         d.entities.push_back(Line(-1, 0, -5, 0));
         d.entities.push_back(Line(1, 0, 5, 0));
       },
       0, 0.5, 2, true, -1, 0},
      {"nothing near", [](CJwwDoc&) {}, 100, 100, 1, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share the fixture's document, so entities of the case before must go first.
    doc.entities.clear();
    c.fill(doc);
    double x = 0, y = 0;
    ASSERT_EQ(Find(c.x, c.y, c.tolerance, &x, &y), c.found);
    if (c.found) {
      EXPECT_NEAR(x, c.expectX, 1e-6);
      EXPECT_NEAR(y, c.expectY, 1e-6);
    }
  }
}

TEST_F(Search, ReservedRectangleCorners) {
  struct Case {
    const char* name;
    // Height comes before width, so {0, 0, 400, 640} has its far corner at (640, 400). Sizes count
    // by their absolute value: {10, 20, -30, -40} reaches to x = 10 + 40 and y = 20 + 30, the
    // corner (50, 50).
    std::array<double, 4> rect;  // x, y, height, width
    double x, y;
    bool found;
    double expectX, expectY;
  };
  const Case cases[] = {
      {"as constructed, on an empty drawing", {0, 0, 400, 640}, 639.5, 399.6, true, 640, 400},
      {"as constructed, the origin", {0, 0, 400, 640}, 0.2, -0.3, true, 0, 0},
      {"as constructed, nothing near", {0, 0, 400, 640}, 320, 200, false, 0, 0},
      {"stored, negative sizes count by their size", {10, 20, -30, -40}, 49.5, 50.3, true, 50, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the rectangle the fixture moved out of the way. The drawing stays empty, so a find
    // can only come from these corners.
    view.reservedRect = c.rect;
    double x = 0, y = 0;
    ASSERT_EQ(Find(c.x, c.y, 1, &x, &y), c.found);
    if (c.found) {
      EXPECT_DOUBLE_EQ(x, c.expectX);
      EXPECT_DOUBLE_EQ(y, c.expectY);
    }
  }
}

TEST_F(Search, ExtraPointsAndLayers) {
  double x = 0, y = 0;
  // The first point is about 14 from the cursor (20, 20) and must be passed over for the second,
  // which is 0.5 away.
  const std::vector<CGeoPoint> extra{CGeoPoint(30, 30), CGeoPoint(20.5, 20)};
  EXPECT_TRUE(Find(20, 20, 1, &x, &y, extra));
  EXPECT_DOUBLE_EQ(x, 20.5);
  EXPECT_FALSE(Find(25, 25, 1, &x, &y, {CGeoPoint(30, 30)})) << "a far extra point is never the result";

  // State 0 hides a layer and state 1 shows it without letting it be edited; protection is kept in
  // a table of its own.
  doc.LayerState[0][2] = 0;
  doc.LayerState[0][3] = 1;
  doc.LayerProtect[0][4] = 1;
  Add(Point(0, 0), 2);
  EXPECT_FALSE(Find(0.2, 0, 1, &x, &y)) << "hidden layers offer nothing";
  Add(Point(0.1, 0), 3);
  Add(Point(0.05, 0), 4);
  ASSERT_TRUE(Find(0.2, 0, 1, &x, &y));
  // The point on layer 3 is 0.1 from the cursor and the one on the protected layer 4 is 0.15, so
  // the nearer wins here. The next point, also on layer 4, is only 0.05 away and takes over, which
  // shows that protected layers do take part.
  EXPECT_DOUBLE_EQ(x, 0.1) << "shown-only layers offer their points; protection plays no part";
  Add(Point(0.15, 0), 4);
  ASSERT_TRUE(Find(0.2, 0, 1, &x, &y));
  EXPECT_DOUBLE_EQ(x, 0.15);
}

TEST_F(Search, TiltedEllipsesAndACircleMeet) {
  struct Case {
    const char* name;
    CGeoCircle first, second;  // tilts in degrees
  };
  const Case cases[] = {
      {"both tilted", CGeoCircle(0, 0, 10, 0.5, 30), CGeoCircle(3, 1, 8, 0.6, 70)},
      {"second untilted", CGeoCircle(0, 0, 10, 0.5, 30), CGeoCircle(3, 1, 8, 0.6, 0)},
      {"circle and ellipse", CGeoCircle(0, 0, 7, 1.0, 0), CGeoCircle(3, 1, 8, 0.4, 50)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.entities.clear();
    // The builder takes its tilt in radians, while CGeoCircle holds degrees.
    for (const CGeoCircle& e : {c.first, c.second})
      doc.entities.push_back(Ellipse(e.cx, e.cy, e.radius, e.flatness, e.tilt * kGeoPi / 180.0));
    // A crossing found by walking the first ellipse.
    double px = 0, py = 0;
    double previous = 0;
    // A step on radius 10 is at most 2π·10/20000, about 0.003, so the crossing found this way is
    // well within the 0.01 allowed below.
    for (int i = 0; i <= 20000; ++i) {
      const double t = i * 2 * kGeoPi / 20000;
      double x = 0, y = 0;
      PointOnEllipse(&x, &y, c.first.cx, c.first.cy, c.first.radius, c.first.flatness, t,
                     c.first.tilt * kGeoPi / 180.0);
      const double f = OnEllipse(c.second, x, y);
      // The first step has no earlier value to compare with. The walk stops at the first change of
      // sign, since one crossing is enough even where the outlines meet more often.
      if (i > 0 && (f < 0) != (previous < 0)) {
        px = x;
        py = y;
        break;
      }
      previous = f;
    }
    double x = 0, y = 0;
    // The cursor is set about 0.064 off the crossing, so that a search which merely returned the
    // cursor would fail the checks below.
    ASSERT_TRUE(Find(px + 0.05, py - 0.04, 0.5, &x, &y));
    EXPECT_NEAR(x, px, 0.01);
    EXPECT_NEAR(y, py, 0.01);
    // Being near the walked point is not enough: the result must also satisfy the equations of
    // both outlines.
    EXPECT_NEAR(OnEllipse(c.first, x, y), 0.0, 1e-3);
    EXPECT_NEAR(OnEllipse(c.second, x, y), 0.0, 1e-3);
  }
}

TEST_F(Search, GridNodesAndGridLines) {
  view.gridShown = true;
  view.gridPitchX = view.gridPitchY = 10;
  view.gridSubdivision = 1;
  double x = 0, y = 0;
  // 10 mm at 4 units per mm is 14 points on the grid's 72 per inch: shown.
  ASSERT_TRUE(Find(10.5, 20.3, 4, &x, &y));
  EXPECT_DOUBLE_EQ(x, 10);
  EXPECT_DOUBLE_EQ(y, 20);
  EXPECT_FALSE(Find(15, 25, 4, &x, &y)) << "more than a third of the pitch from every node";

  // Off the nodes, grid lines cross the lines of the drawing.
  Add(Line(15, -5, 15, 5));
  // The grid line y = 0 crosses the new line at (15, 0). The nearest node (20, 0) is about 4.5
  // away and the nearest line end (15, 5) about 4.3, both beyond the tolerance of 4, so only the
  // crossing can answer.
  ASSERT_TRUE(Find(15.6, 0.7, 4, &x, &y));
  EXPECT_NEAR(x, 15, 1e-9);
  EXPECT_NEAR(y, 0, 1e-9);

  // A point entity still wins over the grid.
  Add(Point(11, 21));
  // The node (10, 20) is about 0.58 from the cursor and the point about 0.86, yet the point is
  // taken.
  ASSERT_TRUE(Find(10.5, 20.3, 4, &x, &y));
  EXPECT_DOUBLE_EQ(x, 11);

  view.scaleY = -1;  // 10 mm are 3.5 points: too dense, no grid
  // The cursor is now beside the node (30, 40), far from the line and the point added above, so
  // any find would have to come from the grid.
  EXPECT_FALSE(Find(30.5, 40.3, 4, &x, &y));
  view.gridShown = false;
  // The scale goes back to one at which the grid would be dense enough to show, so this time the
  // switch alone keeps the node out.
  view.scaleY = -4;
  EXPECT_FALSE(Find(30.5, 40.3, 4, &x, &y));
}

// Pitches from a stored drawing are outside input: none may hang the search.
TEST_F(Search, BadGridSettingsNeverHang) {
  view.gridShown = true;
  struct Case {
    const char* name;
    double pitchX, pitchY;
    int subdivision;
    double originX;
  };
  // Values that could keep a loop over grid lines from ending: a pitch of zero or below does not
  // move it forward, every comparison with NaN is false, and at 1e300 adding 10 leaves a double
  // unchanged.
  const Case cases[] = {
      {"negative pitch", -10, -10, 1, 0},
      {"zero pitch", 0, 10, 1, 0},
      {"not a number", std::nan(""), 10, 1, 0},
      {"huge subdivision", 10, 10, 1000000000, 0},
      {"origin far away", 10, 10, 5, -1e15},
      {"origin farther than doubles count", 10, 10, 5, 1e300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.gridPitchX = c.pitchX;
    view.gridPitchY = c.pitchY;
    view.gridSubdivision = c.subdivision;
    view.gridOriginX = c.originX;
    double x = 0, y = 0;
    // Whether anything is found is left open, since some of these settings may still give a usable
    // grid. What is found must lie within the tolerance.
    if (Find(30.5, 40.3, 4, &x, &y)) {
      EXPECT_LE(std::hypot(x - 30.5, y - 40.3), 4.0);
    }
  }
}

TEST_F(Search, MidpointAndCentreSearches) {
  Add(Line(0, 0, 100, 0));
  Add(Circle(0, 50, 20));
  Add(Point(10, 1));
  CPickCandidates holder;
  double x = 0, y = 0;
  // The line is 0.5 from the cursor and so is taken, which makes its midpoint a candidate 40 away.
  // Its end is 10 away and does not count, and the point entity at (10, 1), also 0.5 away, is
  // ignored.
  ASSERT_TRUE(doc.FindNearestCandidate(holder, 10, 0.5, 1, {}, &x, &y));
  EXPECT_DOUBLE_EQ(x, 50) << "the midpoint, outside the tolerance";
  EXPECT_DOUBLE_EQ(y, 0);
  // The holder is used again for each search and must be emptied, or the candidates of the last
  // one would compete in the next.
  holder.Clear();
  EXPECT_FALSE(doc.FindNearestPoint(holder, 10, 0.5, 1, {}, &x, &y)) << "no midpoints, point entities not taken";
  holder.Clear();
  // The tolerance applies to the outline, not to the answer: the cursor is 0.3 from the circle,
  // while the centre returned is 20.3 away.
  ASSERT_TRUE(doc.FindNearestPoint(holder, 20.3, 50, 1, {}, &x, &y));
  EXPECT_DOUBLE_EQ(x, 0) << "the centre of the arc near the cursor";
  EXPECT_DOUBLE_EQ(y, 50);
  holder.Clear();
  // The given point is 5.3 from the cursor and beats the centre at 20.3, although both are outside
  // the tolerance of 1.
  ASSERT_TRUE(doc.FindNearestPoint(holder, 20.3, 50, 1, {CGeoPoint(15, 50)}, &x, &y));
  EXPECT_DOUBLE_EQ(x, 15) << "the command's points, however far";
  holder.Clear();
  ASSERT_TRUE(doc.FindNearestCandidate(holder, 99.5, 0.2, 1, {}, &x, &y));
  EXPECT_DOUBLE_EQ(x, 100) << "the end point is nearer than the midpoint";
}

// The hidden point is passed over, the line answers and ends the walk, so the visible point after
// it is never asked. The search point behaves differently: there a point entity added after a line
// still wins.
TEST_F(Search, DocumentCollectionStopsAtTheFirstResult) {
  doc.LayerState[0][2] = 0;
  Add(Point(0, 0), 2);
  CData* first = Add(Line(0, 0, 10, 0));
  Add(Point(0.1, 0));
  CPickCandidates holder;
  EXPECT_EQ(doc.CollectSnapCandidates(holder, 0.2, 0, 1), first);
  EXPECT_EQ(holder.points.size(), 1u);
  EXPECT_TRUE(holder.pointEntityPoints.empty());
}

TEST(TextEndPoints, PickingAndSnappingDoNotWaitForAnExtent) {
  // A text as another program may store it: its end point on its start.
  jwwtest::Bytes b;
  b.raw(jwwtest::DrawingHead(700)).u16(1).newClass("CDataMoji").header(700, 0, 1, 2, 0, 0, 0, 0);
  // The first four numbers are the start (10, 20) and the end (10, 20), so the stored end tells
  // nothing about the text's length.
  b.f64(10).f64(20).f64(10).f64(20).u32(1).f64(3).f64(3).f64(0.5).f64(0).str("font").str("abcd");
  b.u16(0).u32(0);
  // Four half-width characters of size 3 take 1.5 each, 6 in all, and the spacing of 0.5 brings
  // the width above that. The check keeps start and end far enough apart for the picks below to
  // tell them apart.
  const double width = MeasureText(3, "abcd", 0.5, 0);
  ASSERT_GT(width, 6);
  CJwwDoc doc;
  ASSERT_EQ(doc.ReadJwwBytes(b.s, "texts.jww"), 1);
  auto& text = dynamic_cast<CDataMoji&>(*doc.entities[0]);
  // The order matters: the first pass must see the text as it was read, before ComputeExtent has
  // had a chance to change it.
  for (const bool fitted : {false, true}) {
    SCOPED_TRACE(fitted ? "after an extent" : "as read");
    if (fitted) doc.ComputeExtent();
    EXPECT_DOUBLE_EQ(text.endX, 10 + width);
    EXPECT_DOUBLE_EQ(text.endY, 20);
    CPickCandidates holder;
    // The cursor is 0.1 short of the measured end, and the start is more than 6 away, so the
    // single point found has to be the end.
    ASSERT_EQ(doc.CollectSnapCandidates(holder, 10 + width - 0.1, 20, 0.5), &text);
    ASSERT_EQ(holder.points.size(), 1u);
    EXPECT_DOUBLE_EQ(holder.points[0].x, 10 + width);
    CHitList hits;
    // One to the left of the end and one above the base line: inside a box of the measured width,
    // but outside one that ended at the stored end point.
    EXPECT_EQ(doc.PickAtPoint(0, hits, 10 + width - 1, 21, 0.1, false), 1);
    // The file's own end point goes back unchanged.
    EXPECT_TRUE(doc.WriteJwwBytes(true) == b.s);
  }
  // A moved text writes where its end point now is.
  text.Transform(0, 0, 5, 0, 1, 1, 0);
  CJwwDoc again;
  ASSERT_EQ(again.ReadJwwBytes(doc.WriteJwwBytes(false), "moved.jww"), 1);
  // `fileEndX` holds the value as stored in the file. `endX` would prove nothing here, since it is
  // measured on reading whatever the file says.
  EXPECT_DOUBLE_EQ(dynamic_cast<CDataMoji&>(*again.entities[0]).fileEndX, 15 + width);
}

TEST(PickView, CanvasMappingAndTolerances) {
  TDPrnCanvas2d canvas;
  canvas.SetDeviceSize(800, 500);
  ASSERT_TRUE(canvas.SetWorldWindow(100, 50, 260, 150));
  canvas.gridShown = true;
  canvas.gridPitchX = 7;
  canvas.reservedRects[2] = 297;
  const PickView view = PickViewOf(canvas);
  for (const auto& [dx, dy] : std::vector<std::pair<double, double>>{{0, 0}, {400, 250}, {799, 13}}) {
    // Both conversions overwrite their arguments, so each gets its own copy of the device point.
    double ax = dx, ay = dy, bx = dx, by = dy;
    canvas.DeviceToWorld(ax, ay);
    view.DeviceToWorld(bx, by);
    EXPECT_NEAR(ax, bx, 1e-9);
    EXPECT_NEAR(ay, by, 1e-9);
  }
  EXPECT_TRUE(view.gridShown);
  EXPECT_EQ(view.gridPitchX, 7);
  EXPECT_EQ(view.reservedRect[2], 297);

  double mm = 0;
  ASSERT_TRUE(view.ToleranceMm(kSearchPointTolerancePx, &mm));
  // The tolerance is the pixel count over the size of the vertical scale, whose sign only gives
  // the direction of y. At 4 units per millimetre, 15 pixels would be 3.75 mm.
  EXPECT_NEAR(mm, 15 / std::fabs(canvas.ScaleY()), 1e-12);
  PickView flat;
  // At this scale a single pixel would span ten million millimetres, so the call reports failure
  // instead of giving a tolerance.
  flat.scaleY = 1e-7;
  EXPECT_FALSE(flat.ToleranceMm(kPickTolerancePx, &mm));
}

TEST(EllipticArcPolyline, StepsOfAFortiethTurnEndingOnTheEnd) {
  // Half a turn is 20 steps of 9 degrees, hence 21 points. With radius 2 around (10, 0) they run
  // from x = 12 to x = 8.
  const auto half = EllipticArcPolylinePoints(2, 1, 0, kGeoPi, 0, 10, 0);
  ASSERT_EQ(half.size(), 21u);
  EXPECT_NEAR(half.front().x, 12, 1e-9);
  EXPECT_NEAR(half.back().x, 8, 1e-9);
  EXPECT_NEAR(half.back().y, 0, 1e-9);

  // An end below the start gains a turn; tilt turns the flattened outline.
  const auto wrapped = EllipticArcPolylinePoints(2, 0.5, 3 * kGeoPi / 2, 0.1, kQuarter, 0, 0);
  ASSERT_GE(wrapped.size(), 2u);
  EXPECT_NEAR(wrapped.front().x, 1, 1e-9);  // (0, -1) turned a quarter
  EXPECT_NEAR(wrapped.front().y, 0, 1e-9);
  // The end before the tilt: the flatness of 0.5 halves the radius of 2 in y, which leaves the
  // plain sine. The quarter turn then takes (x, y) to (-y, x), as the next two checks expect.
  const double endX = 2 * std::cos(0.1), endY = std::sin(0.1);
  EXPECT_NEAR(wrapped.back().x, -endY, 1e-9);
  EXPECT_NEAR(wrapped.back().y, endX, 1e-9);
  EXPECT_TRUE(EllipticArcPolylinePoints(2, 1, 0, std::nan(""), 0, 0, 0).empty());
  // However large the end angle, the outline stops after one full turn: 40 steps and 41 points.
  EXPECT_EQ(EllipticArcPolylinePoints(2, 1, 0, 1e300, 0, 0, 0).size(), 41u);
}

}  // namespace snap_test
