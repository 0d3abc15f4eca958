/*
 * Checks geometry helpers against numbers worked out by hand: segment counts for arcs, grid lines,
 * spline and ellipse control points, and the plan for drawing a picture. The grid is tested twice,
 * first as a plain list computed from origin, pitch and window, then through a canvas whose
 * switches and scale decide whether that list is empty. Tests that paint use a QImage and check
 * either the state left in the canvas or painter, or the ink near a few known points. The tests
 * share no state, so each can run alone.
 */
#include "geometry/canvas/CanvasGeometry.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "geometry/canvas/DrawEllipseBezier.h"
#include "geometry/canvas/TDPrnCanvas2d.h"

namespace {

// Each threshold belongs to the step above it: 9.99 still gives 5 segments, 10 already gives 50
// for lines and 20 for fills. Below 1, and for NaN, both counts are 0.
TEST(CanvasGeometry, SegmentCountsFollowTheRadiusOnTheOutput) {
  struct Case {
    double h;
    int lines, fills;
  };
  const Case cases[] = {{0.5, 0, 0},    {0.999, 0, 0},  {1, 5, 5},       {9.99, 5, 5},     {10, 50, 20},
                        {99.9, 50, 20}, {100, 250, 80}, {499.9, 250, 80}, {500, 500, 320}, {1e9, 500, 320},
                        {std::nan(""), 0, 0}};
  for (const auto& k : cases) {
    EXPECT_EQ(ArcLineSegments(k.h), k.lines) << k.h;
    EXPECT_EQ(ArcFillSegments(k.h), k.fills) << k.h;
  }
}

int CountKind(const std::vector<GridLine>& lines, GridLine::Kind kind) {
  int n = 0;
  for (const auto& l : lines) n += l.kind == kind;
  return n;
}

// The window is passed as left, top, right, bottom, with y upward. The step is pitch /
// subdivision, here 10 / 5 = 2, and every fifth line from the origin is a major one.
TEST(CanvasGrid, LinesEverySubdivisionWithMajorsFromTheOrigin) {
  // Window 0..20 × 0..10, pitch 10, subdivision 5: vertical lines every 2.
  auto lines = ComputeGridLines(0, 0, 10, 10, 5, 0, 10, 20, 0);
  std::vector<double> xs;
  for (const auto& l : lines)
    if (l.kind != GridLine::Kind::Axis && l.x1 == l.x2) xs.push_back(l.x1);
  // Upward from the origin while below the right edge: 0, 2, ..., 18; then
  // downward while not below the left edge: 0 again.
  const std::vector<double> expected = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 0};
  EXPECT_EQ(xs, expected);
  // The indices rely on the vertical lines coming first, upward from the origin, so lines[i] lies
  // at x = 2i until the right edge is reached.
  EXPECT_EQ(lines[0].kind, GridLine::Kind::Major);
  EXPECT_EQ(lines[1].kind, GridLine::Kind::Minor);
  EXPECT_EQ(lines[5].kind, GridLine::Kind::Major);  // x = 10
  EXPECT_EQ(lines[5].y1, 0);
  EXPECT_EQ(lines[5].y2, 10);
  // The axes come last: horizontal, then vertical through the origin.
  ASSERT_GE(lines.size(), 2u);
  const GridLine& h = lines[lines.size() - 2];
  const GridLine& v = lines.back();
  EXPECT_EQ(h.kind, GridLine::Kind::Axis);
  EXPECT_EQ(h.y1, 0);
  EXPECT_EQ(h.x2, 20);
  EXPECT_EQ(v.kind, GridLine::Kind::Axis);
  EXPECT_EQ(v.x1, 0);
  EXPECT_EQ(v.y2, 10);
}

TEST(CanvasGrid, MajorsCountFromTheOriginInEachDirection) {
  auto lines = ComputeGridLines(3, 0, 10, 10, 5, -10, 1, 10, -1);
  for (const auto& l : lines) {
    if (l.kind == GridLine::Kind::Axis || l.x1 != l.x2) continue;
    // k is the number of steps from the origin at 3, whatever the direction: x = -7 is 5 steps
    // away and major, x = -5 is 4 steps away and minor. The limits of ±12 allow one step of 2
    // beyond the window's ±10.
    const double k = std::abs(l.x1 - 3) / 2;
    EXPECT_EQ(l.kind == GridLine::Kind::Major, std::fmod(std::round(k), 5) == 0) << l.x1;
    EXPECT_GE(l.x1, -12);
    EXPECT_LE(l.x1, 12);
  }
}

TEST(CanvasGrid, FarOriginListsOnlyVisibleLines) {
  // Stepping here from the origin would pass 500 million lines in each direction, while the window
  // of 20 × 10 has room for only about 17.
  auto lines = ComputeGridLines(0, 0, 10, 10, 5, 1e9, 10 + 1e9, 1e9 + 20, 1e9);
  EXPECT_LT(lines.size(), 40u);
  EXPECT_GT(CountKind(lines, GridLine::Kind::Major), 0);
  EXPECT_TRUE(ComputeGridLines(0, 0, 0.0009, 10, 5, 0, 10, 20, 0).empty());
  // A subdivision below 1 counts as 5.
  EXPECT_EQ(ComputeGridLines(0, 0, 10, 10, 0, 0, 10, 20, 0).size(), ComputeGridLines(0, 0, 10, 10, 5, 0, 10, 20, 0).size());
}

// An origin or pitch at no number, or an origin so far off that the lines
// can no longer be told apart, lists no more than the two axes, rather than
// the bound's worth of lines on one place.
TEST(CanvasGrid, OriginsAndPitchesAtNoNumberOrFarOffListNoPile) {
  const double nan = std::nan("");
  struct Case {
    const char* name;
    double originX, originY, pitchX, pitchY;
  };
  // Near 1e17 neighbouring doubles are 16 apart, so adding a step of 2 gives the same number again
  // and a loop that steps by adding would stand still.
  const Case cases[] = {
      {"pitch x at no number", 0, 0, nan, 10},    {"pitch y at no number", 0, 0, 10, nan},
      {"origin x at no number", nan, 0, 10, 10},  {"origin y at no number", 0, nan, 10, 10},
      {"origin 1e17 right", 1e17, 0, 10, 10},     {"origin 1e300 above", 0, 1e300, 10, 10},
      {"origin -1e300 left", -1e300, 0, 10, 10},  {"pitch without end", 0, 0, HUGE_VAL, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto lines = ComputeGridLines(c.originX, c.originY, c.pitchX, c.pitchY, 5, -100, 75, 100, -75);
    // The other direction's lines of a 200 × 150 window every 2, and the axes.
    EXPECT_LE(lines.size(), 101u + 76u + 2u);
    int unplaced = 0;
    // The sum of the four coordinates is finite only if none of them is NaN or infinite, so one
    // test covers all four. The axes are exempt, since they pass through an origin that may itself
    // be NaN.
    for (const GridLine& l : lines)
      unplaced += l.kind != GridLine::Kind::Axis && !std::isfinite(l.x1 + l.y1 + l.x2 + l.y2);
    EXPECT_EQ(unplaced, 0);
  }
}

TEST(CanvasGrid, ShownOnlyFrom8MillimetresOnTheOutput) {
  TDPrnCanvas2d c;
  c.gridShown = true;
  c.SetWorldWindow(0, 0, 0, 20);  // scale -20: 10 mm = 200 px
  // The argument is the output's dots per inch: 200 px at 96 make 200 / 96 × 25.4 = 52.9 mm, well
  // over the limit of 8.
  auto lines = c.GridLines(96);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[1].x1 - lines[0].x1, 2);
  c.SetWorldWindow(0, 0, 0, 400 / 2.9);  // 10 mm = 29 px = 7.7 mm on screen
  EXPECT_TRUE(c.GridLines(96).empty());
  c.gridShown = false;
  // This scale listed lines above, so only the switch can empty the list now.
  c.SetWorldWindow(0, 0, 0, 20);
  EXPECT_TRUE(c.GridLines(96).empty());
}

TEST(CanvasGrid, DrawGridStoresSubdivisionFiveAndMovesTheCurrentPoint) {
  TDPrnCanvas2d c;
  c.gridShown = true;
  c.gridSubdivision = 0;
  c.SetWorldWindow(0, 0, 0, 20);
  QImage image(640, 400, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  c.DrawGrid(p);
  // Drawing writes the replacement for the invalid 0 back into the canvas, so a later reader of
  // the field sees 5.
  EXPECT_EQ(c.gridSubdivision, 5);
  EXPECT_EQ(c.CurrentX(), 0);   // the vertical axis is drawn last
  EXPECT_EQ(c.CurrentY(), 20);
  EXPECT_EQ(c.Pen().style(), Qt::SolidLine);
}

TEST(CanvasGrid, PrintingTurnsWhiteGridColoursBlack) {
  TDPrnCanvas2d c;
  c.gridShown = true;
  c.printing = true;
  c.gridMajorArgb = 0xFFFFFFFF;
  c.SetWorldWindow(0, 0, 0, 20);
  QImage image(640, 400, QImage::Format_ARGB32);
  QPainter p(&image);
  c.DrawGrid(p);
  EXPECT_EQ(c.gridMajorArgb, 0xFF000000u);
}

// Three nodes make two cubic segments and 3 × 2 + 1 = 7 points: indices 0, 3 and 6 are the nodes,
// the others controls. A control lies 0.15 of the way between its node's two neighbours away from
// the node, so b[2].x = 10 - 0.15 × 20 = 7.
TEST(CardinalSpline, ControlPointsFollowTheNeighbours) {
  const GeoPoint2 pts[] = {{0, 0}, {10, 10}, {20, 0}};
  auto b = CardinalSplineBezier(pts, 0.5);
  ASSERT_EQ(b.size(), 7u);
  const double t = 0.15;
  // First segment: the start's missing neighbour is the start itself.
  EXPECT_DOUBLE_EQ(b[1].x, t * 10);
  EXPECT_DOUBLE_EQ(b[1].y, t * 10);
  EXPECT_DOUBLE_EQ(b[2].x, 10 - t * 20);
  EXPECT_DOUBLE_EQ(b[2].y, 10 - t * 0);
  EXPECT_DOUBLE_EQ(b[3].x, 10);
  EXPECT_DOUBLE_EQ(b[4].x, 10 + t * 20);
  // The last node has no successor and stands in for it, as at the start, which gives 20 - 0.15 ×
  // 10 = 18.5.
  EXPECT_DOUBLE_EQ(b[5].x, 20 - t * 10);
  EXPECT_DOUBLE_EQ(b[5].y, 0 + t * 10);
  // Tension 0 gives straight chords: the controls lie on the nodes.
  auto straight = CardinalSplineBezier(pts, 0);
  EXPECT_DOUBLE_EQ(straight[1].x, 0);
  EXPECT_DOUBLE_EQ(straight[2].x, 10);
  EXPECT_TRUE(CardinalSplineBezier(std::span<const GeoPoint2>(pts, 1)).empty());
}

TEST(EllipseBezier, ThirteenPointsAroundTheCentre) {
  // Four cubic quarters share their ends: points 0, 3, 6 and 9 are the ends of the axes, and point
  // 12 repeats point 0 to close the outline.
  auto p = EllipseBezierPoints(100, 200, 50, 20, 0);
  EXPECT_EQ(p[0].x, 150);
  EXPECT_EQ(p[0].y, 200);
  EXPECT_EQ(p[12].x, 150);
  EXPECT_EQ(p[12].y, 200);
  EXPECT_EQ(p[3].x, 100);
  EXPECT_EQ(p[3].y, 220);
  EXPECT_EQ(p[6].x, 50);
  EXPECT_EQ(p[9].y, 180);
  EXPECT_EQ(p[1].y, 211);  // 200 + 0.5523 × 20, truncated
  // A quarter turn clockwise on a y-down device: the first axis points down.
  auto q = EllipseBezierPoints(0, 0, 50, 20, 1.5707963267949);
  EXPECT_EQ(q[0].x, 0);
  EXPECT_EQ(q[0].y, 50);
  // The second axis turns along with the first, from (0, 20) to (-20, 0).
  EXPECT_EQ(q[3].x, -20);
}

TEST(EllipseBezier, DrawsTheOutlineWithThePaintersPen) {
  QImage image(300, 300, QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image's pixels are read.
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::red);  // kept, but not used for the outline
    DrawEllipseBezier(p, 100, 200, 50, 20, 0);
    EXPECT_EQ(p.brush().color(), QColor(Qt::red));
  }
  auto inkNear = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (qGray(image.pixel(x + dx, y + dy)) < 128) return true;
    return false;
  };
  // Red has a grey value of 87, below the ink limit of 128, so a filled ellipse would pass the
  // four checks below as well. Only the white centre tells an outline from a fill.
  EXPECT_EQ(image.pixel(100, 200), qRgb(255, 255, 255));  // not filled
  EXPECT_TRUE(inkNear(150, 200));
  EXPECT_TRUE(inkNear(100, 220));
  EXPECT_TRUE(inkNear(50, 200));
  EXPECT_TRUE(inkNear(100, 180));
}

TEST(ImagePlan, SourceRectangleAndClipping) {
  struct Case {
    const char* name;
    // With a scale given, both crops count in picture widths, and crop y rises from the picture's
    // bottom: in "crop and scale" the source is 0.5 × 400 = 200 wide and 150 high, and its top is
    // 300 - 150 - 0.25 × 400 = 50.
    double w, h, cropX, cropY, scale;
    ImageRect source, clipped, dest;
  };
  // A 400 × 300 picture.
  const Case cases[] = {
      {"whole picture", 40, 30, 0, 0, 0, {0, 0, 400, 300}, {0, 0, 400, 300}, {0, -30, 40, 30}},
      {"half height shows the top half", 40, 15, 0, 0, 0, {0, 0, 400, 150}, {0, 0, 400, 150}, {0, -15, 40, 15}},
      {"crop y above the top is cut off", 40, 30, 0, 0.1, 1,
       {0, -40, 400, 300}, {0, 0, 400, 260}, {0, -26, 40, 26}},
      {"crop and scale", 20, 15, 0.25, 0.25, 0.5, {100, 50, 200, 150}, {100, 50, 200, 150}, {0, -15, 20, 15}},
      {"source beyond the right edge", 40, 30, 0.5, 0, 1, {200, 0, 400, 300}, {200, 0, 200, 300}, {0, -30, 20, 30}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    ImageDrawPlan plan = PlanImageDraw(400, 300, k.w, k.h, k.cropX, k.cropY, k.scale);
    ASSERT_TRUE(plan.visible);
    auto expectRect = [](const ImageRect& a, const ImageRect& e) {
      EXPECT_NEAR(a.x, e.x, 1e-9);
      EXPECT_NEAR(a.y, e.y, 1e-9);
      EXPECT_NEAR(a.w, e.w, 1e-9);
      EXPECT_NEAR(a.h, e.h, 1e-9);
    };
    expectRect(plan.source, k.source);
    expectRect(plan.clippedSource, k.clipped);
    // The destination shrinks by the same share as the source, on the side that was cut: 260 of
    // 300 rows leave 30 × 260 / 300 = 26, with the bottom edge still at 0.
    expectRect(plan.destination, k.dest);
  }
  EXPECT_FALSE(PlanImageDraw(0, 300, 40, 30, 0, 0, 1).visible);
  EXPECT_FALSE(PlanImageDraw(400, 300, 0, 30, 0, 0, 1).visible);
  EXPECT_FALSE(PlanImageDraw(400, 300, 40, 30, 2, 0, 1).visible);  // wholly right of the picture
  EXPECT_FALSE(PlanImageDraw(400, 300, 40, 30, 0, 1e300, 1).visible);
}

}  // namespace
