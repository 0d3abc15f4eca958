// The double line: mitred parallels, closing, the point limit and Escape.
#include <gtest/gtest.h>

#include "CommandDriver.h"
#include "commands/CommandAddRen2Sen.h"

namespace {

namespace double_line_test {
using namespace commandtest;

class DoubleLine : public ::testing::Test, public Driver {
 protected:
  void SetUp() override { line.Begin(); }
  // Each point is a full click, so it passes the command's own checks and may be refused.
  void Points(std::initializer_list<GeoPoint2> points) {
    for (const GeoPoint2& p : points) Left(line, p.x, p.y);
  }
  CommandAddRen2Sen line{&host, &canvas};
};

TEST_F(DoubleLine, EnterBuildsMitredParallelsOnBothSidesAndTheDistancePageShowsThem) {
  EXPECT_EQ(tools.pages.Trim.DistanceField.text, "5.000, 5.000");
  EXPECT_TRUE(tools.pages.Trim.DistanceSet());
  Points({{10, 10}, {50, 10}, {50, 40}});
  // The step stays at 2 from the second point on, so it does not tell how many points there are.
  EXPECT_EQ(line.GetStep(), 2);
  Move(line, 60, 40);
  ASSERT_EQ(host.overlay.polylines.size(), 1u);
  // The three clicked points and the cursor. Enter leaves the cursor out: the parallels end at y =
  // 40, beside the last click.
  EXPECT_EQ(host.overlay.polylines[0].pointsPx.size(), 4u);
  Key(line, vkey::kReturn);
  EXPECT_EQ(line.GetStep(), 0);
  EXPECT_TRUE(line.Points.empty());
  // Around the corner (50, 10), the lines y = 5 and x = 55 meet at (55, 5) on the outside, y = 15
  // and x = 45 at (45, 15) on the inside.
  EXPECT_TRUE(SameSegments(Segments(), {{10, 5, 55, 5}, {55, 5, 55, 40}, {10, 15, 45, 15}, {45, 15, 45, 40}}, 1e-9));
  EXPECT_EQ(UndoSteps(), 1);

  // Distances typed on the page replace the command's own.
  doc.entities.clear();
  tools.pages.Trim.DistanceField.list.Type("2,3");
  tools.pages.Trim.OnDistance(FieldEvent::EditChanged);
  Points({{0, 0}, {40, 0}});
  Key(line, vkey::kReturn);
  // The first distance lies to the right of the drawing direction, the second to the left.
  EXPECT_TRUE(SameSegments(Segments(), {{0, -2, 40, -2}, {0, 3, 40, 3}}, 1e-9));
}

// When closed, the start is mitred like the other corners: (0, 0) gives (-5, -5) outside and (5,
// 5) inside, eight lines in all.
TEST_F(DoubleLine, ClosesOnlyWhenTheLastPointIsTheFirst) {
  Points({{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}});
  Key(line, vkey::kReturn);
  EXPECT_TRUE(SameSegments(Segments(),
                           {{-5, -5, 45, -5}, {45, -5, 45, 45}, {45, 45, -5, 45}, {-5, 45, -5, -5},
                            {5, 5, 35, 5}, {35, 5, 35, 35}, {35, 35, 5, 35}, {5, 35, 5, 5}},
                           1e-9));
  // An open polyline stays open, whatever its coordinates.
  doc.entities.clear();
  Points({{10, 10}, {50, 10}, {50, 40}});
  Key(line, vkey::kReturn);
  EXPECT_EQ(Lines().size(), 4u);
}

TEST_F(DoubleLine, PointsCoincidentOrBeyondTheLimitAreRefused) {
  Points({{0, 0}, {0, 0}});
  EXPECT_EQ(line.Points.size(), 1u);
  // Shift: the second point horizontal or vertical.
  Left(line, 30, 4, mouse_flags::kShift);
  ASSERT_EQ(line.Points.size(), 2u);
  EXPECT_EQ(line.Points[1].y, 0.0);
  line.Points.clear();
  Left(line, -400, -400);
  // The zigzag moves two pixels sideways each time, so no point is refused as coincident and the
  // count reaches the limit exactly.
  for (int i = 1; i < CommandAddRen2Sen::kMaxPoints; ++i) Left(line, -400 + 2 * i, -400 + (i % 2) * 2);
  ASSERT_EQ(line.Points.size(), 199u);
  EXPECT_TRUE(sink.messages.empty());
  Left(line, 100, 100);
  EXPECT_EQ(line.Points.size(), 199u);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0], "ポイント数は、199までです");
}

// A finished double line comes first, so that an Escape which undid a change instead of dropping a
// point would show in the line count.
TEST_F(DoubleLine, EscapeDropsTheLastPointOnly) {
  Left(line, 0, 0);
  Left(line, 30, 0);
  Key(line, vkey::kReturn);
  ASSERT_EQ(Lines().size(), 2u);
  Points({{10, 10}, {50, 10}, {50, 40}});
  Key(line, vkey::kEscape);
  EXPECT_EQ(line.Points.size(), 2u);
  EXPECT_EQ(line.GetStep(), 2);
  EXPECT_EQ(Lines().size(), 2u);
  Key(line, vkey::kEscape);
  Key(line, vkey::kEscape);
  EXPECT_TRUE(line.Points.empty());
  EXPECT_EQ(line.GetStep(), 0);
  EXPECT_EQ(Lines().size(), 2u);
  // With no point left, Escape undoes the last change.
  Key(line, vkey::kEscape);
  EXPECT_TRUE(Lines().empty());
}

}  // namespace double_line_test
}  // namespace
