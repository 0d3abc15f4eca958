// Rectangles, circles and ellipses by corners and at a fixed size.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CommandDriver.h"
#include "commands/CommandAddEn.h"
#include "commands/CommandAddSikaku2.h"

namespace {

namespace box_commands_test {
using namespace commandtest;
using mouse_flags::kShift;

constexpr double kPi = 3.1415926535898;

// Both commands work on the document, host and option pages of the same Driver, so an angle or
// size typed through the helpers stays in force for later clicks until the page is reset or
// retyped.
class BoxCommands : public ::testing::Test, public Driver {
 protected:
  void SetUp() override {
    rectangle.Begin();
    circle.Begin();
  }
  // The text goes into the field first and the handler is called by hand after it, so that the
  // page reads the new text and not the old one.
  void TypeAngle(const std::string& text) {
    tools.pages.Sikaku.AngleField.list.Type(text);
    tools.pages.Sikaku.OnAngle(FieldEvent::EditChanged);
  }
  void TypeSize(const std::string& text) {
    tools.pages.Sikaku.SizeField.list.Type(text);
    tools.pages.Sikaku.OnSize(FieldEvent::EditChanged);
  }
  // The radius is half the longer side of the box, the flatness the shorter side over the longer,
  // and the tilt is in radians: a 40 by 20 box gives 20 and 0.5.
  void ExpectEllipse(const CDataEnko& e, double cx, double cy, double r, double flatness, double tilt = 0) {
    EXPECT_NEAR(e.centreX, cx, 1e-9);
    EXPECT_NEAR(e.centreY, cy, 1e-9);
    EXPECT_NEAR(e.radius, r, 1e-9);
    EXPECT_NEAR(e.flatness, flatness, 1e-9);
    EXPECT_NEAR(e.tiltAngle, tilt, 1e-9);
    EXPECT_NE(e.fullCircle, 0);
    EXPECT_EQ(e.startAngle, 0.0);
  }
  // The host and canvas belong to the Driver base, which is constructed before these members, so
  // their addresses are already valid here.
  CommandAddSikaku2 rectangle{&host, &canvas};
  CommandAddEn circle{&host, &canvas};
};

// With Shift the longer side is cut to the shorter and the signs stay: (30, -20) becomes (20,
// -20). Without height the two remaining sides coincide, and both must be there, since
// SameSegments uses each line once.
TEST_F(BoxCommands, RectanglesByCornersAreFourLinesWithoutEmptySides) {
  struct Case {
    const char* name;
    GeoPoint2 second;
    unsigned flags;
    std::vector<Segment> sides;
  };
  const Case cases[] = {
      {"plain", {30, 20}, 0, {{0, 0, 0, 20}, {0, 20, 30, 20}, {30, 20, 30, 0}, {30, 0, 0, 0}}},
      {"Shift: a square", {30, -20}, kShift, {{0, 0, 0, -20}, {0, -20, 20, -20}, {20, -20, 20, 0}, {20, 0, 0, 0}}},
      {"no height: two sides", {30, 0}, 0, {{0, 0, 30, 0}, {30, 0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.entities.clear();
    // The history runs on through the cases, so each is measured against its own starting count:
    // four sides must cost one undo level.
    const int undo = UndoSteps();
    Left(rectangle, 0, 0);
    Move(rectangle, c.second.x, c.second.y, c.flags);
    EXPECT_EQ(host.overlay.polylines.size(), 1u);
    Left(rectangle, c.second.x, c.second.y, c.flags);
    EXPECT_EQ(rectangle.GetStep(), 0);
    EXPECT_TRUE(SameSegments(Segments(), c.sides));
    EXPECT_EQ(UndoSteps(), undo + 1);
  }
}

TEST_F(BoxCommands, TiltedRectanglesAreMeasuredInTheirOwnAxes) {
  TypeAngle("30");
  const double c = std::cos(kPi / 6), s = std::sin(kPi / 6);
  // The opposite corner 30 along the tilted x axis and 20 along its y axis.
  const GeoPoint2 far{30 * c - 20 * s, 30 * s + 20 * c};
  Left(rectangle, 0, 0);
  rectangle.OnLButtonDown(mouse_flags::kLButton, Px(far.x), Py(far.y));
  rectangle.OnLButtonUp(0, Px(far.x), Py(far.y));
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  for (const CDataSen* l : lines) {
    double degrees = std::atan2(l->endY - l->startY, l->endX - l->startX) * 180 / kPi;
    // The sides run at 30, 120, -150 and -60 degrees. The remainder by 90 folds them all to zero,
    // whichever way a side was drawn.
    EXPECT_NEAR(std::remainder(degrees - 30, 90.0), 0.0, 1e-6) << degrees;
  }
  // The click lands on whole pixels: the sides are those of that pixel.
  double ex = Px(far.x) - 500, ey = 500 - Py(far.y);
  // Turns the pixel back by 30 degrees. The far corner (15.98, 32.32) is clicked as (16, 32),
  // which gives dx = 29.86 and dy = 19.71.
  const double dx = ex * c + ey * s, dy = -ex * s + ey * c;
  ASSERT_NEAR(dx, 30, 1);
  ASSERT_NEAR(dy, 20, 1);
  // The order counts here: the first side leaves the first corner along the tilted y axis, as in
  // the untilted rectangle.
  const double expected[] = {dy, dx, dy, dx};
  for (int i = 0; i < 4; ++i) {
    const CDataSen& l = *lines[static_cast<std::size_t>(i)];
    EXPECT_NEAR(std::hypot(l.endX - l.startX, l.endY - l.startY), expected[i], 1e-6);
  }
}

TEST_F(BoxCommands, FixedSizeBoxesArePlacedByTheNearestReferencePoint) {
  // At scale 50 the typed 1000 by 500 becomes 20 by 10 in drawing units. Towards (100, 100) the
  // base point is then the lower left corner of the box.
  SetWriteGroupScale(50);
  TypeSize("1000,500");
  ASSERT_TRUE(tools.pages.Sikaku.SizeSet());
  Left(rectangle, 0, 0);
  EXPECT_EQ(host.prompt, rectangle.GetTitle() + " 配置位置方向を指定してください <L><R>方向点");
  Move(rectangle, 100, 100);
  EXPECT_EQ(host.overlay.polylines.size(), 1u);
  Left(rectangle, 100, 100);
  EXPECT_TRUE(SameSegments(Segments(), {{0, 0, 0, 10}, {0, 10, 20, 10}, {20, 10, 20, 0}, {20, 0, 0, 0}}));

  // The direction point on the base point: the box stays centred on it.
  doc.entities.clear();
  Left(rectangle, 0, 0);
  Left(rectangle, 0, 0);
  EXPECT_TRUE(SameSegments(Segments(), {{-10, -5, -10, 5}, {-10, 5, 10, 5}, {10, 5, 10, -5}, {10, -5, -10, -5}}));

  // The circle: W = H = 1000 at scale 100 towards (50, 0).
  doc.entities.clear();
  // Now 1000 / 100 gives a box of 10 by 10. Towards (50, 0) the base point is the middle of its
  // left side, hence the centre (5, 0) and radius 5.
  SetWriteGroupScale(100);
  TypeSize("1000,1000");
  Left(circle, 0, 0);
  Left(circle, 50, 0);
  ASSERT_EQ(Arcs().size(), 1u);
  ExpectEllipse(*Arcs()[0], 5, 0, 5, 1);
  EXPECT_EQ(circle.GetStep(), 0);
}

// In axes turned by 90 degrees, (-20, 40) lies 40 along x and 20 along y, so the radius is again
// 20 and the flatness 0.5, about the midpoint (-10, 20).
TEST_F(BoxCommands, EllipsesAreInscribedInTheBoxOfTheirCorners) {
  struct Case {
    const char* name;
    const char* angle;
    GeoPoint2 second;
    unsigned flags;
    double cx, cy, r, flatness, tilt;
  };
  const Case cases[] = {
      {"ellipse", "", {40, 20}, 0, 20, 10, 20, 0.5, 0},
      {"Shift: a circle", "", {40, 20}, kShift, 10, 10, 10, 1, 0},
      {"tilted by 90", "90", {-20, 40}, 0, -10, 20, 20, 0.5, kPi / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.entities.clear();
    tools.pages.Sikaku.Reset();
    if (*c.angle) TypeAngle(c.angle);
    Left(circle, 0, 0);
    Left(circle, c.second.x, c.second.y, c.flags);
    ASSERT_EQ(Arcs().size(), 1u);
    ExpectEllipse(*Arcs()[0], c.cx, c.cy, c.r, c.flatness, c.tilt);
  }
  // A box of no width adds nothing and asks for the second corner again.
  doc.entities.clear();
  tools.pages.Sikaku.Reset();
  Left(circle, 0, 0);
  Left(circle, 0, 30);
  EXPECT_TRUE(doc.entities.empty());
  // Step 1 means that the first corner is still held, so a single further click completes the
  // ellipse.
  EXPECT_EQ(circle.GetStep(), 1);
  Left(circle, 40, 30);
  EXPECT_EQ(Arcs().size(), 1u);
}

}  // namespace box_commands_test
}  // namespace
