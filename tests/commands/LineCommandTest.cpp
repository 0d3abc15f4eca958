// The line command and the point input every drawing command shares.
#include <gtest/gtest.h>

#include <cmath>

#include "CommandDriver.h"
#include "commands/CommandAddSen.h"

namespace {

namespace line_command_test {
using namespace commandtest;
using mouse_flags::kControl;
using mouse_flags::kShift;

class LineCommand : public ::testing::Test, public Driver {
 protected:
  void SetUp() override { line.Begin(); }
  CommandAddSen line{&host, &canvas};
};

TEST_F(LineCommand, TwoFreePointsMakeOneLineAndOneUndoStep) {
  Left(line, 10, 10);
  EXPECT_EQ(line.GetStep(), 1);
  Move(line, 40, 50);
  ASSERT_EQ(host.overlay.polylines.size(), 1u);
  EXPECT_EQ(host.overlay.polylines[0].argb, 0xFF00FFFFu);
  Left(line, 40, 50);
  EXPECT_EQ(line.GetStep(), 0);
  EXPECT_TRUE(SameSegments(Segments(), {{10, 10, 40, 50}}));
  EXPECT_EQ(UndoSteps(), 1);
  EXPECT_TRUE(doc.IsModified());

  // A second point on the first: no line, back to step 0.
  Left(line, 5, 5);
  Left(line, 5, 5);
  EXPECT_EQ(line.GetStep(), 0);
  EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(LineCommand, ShiftAndCtrlShiftConstrainTheEndPointAndItsBand) {
  Left(line, 0, 0);
  Move(line, 10, 3, kShift);
  ASSERT_EQ(host.overlay.polylines.size(), 1u);
  EXPECT_NEAR(host.overlay.polylines[0].pointsPx[1].y, Py(0), 1e-9);
  Left(line, 10, 3, kShift);
  Left(line, 0, 0);
  // 40° at distance 10 (whole pixels: the release is rounded) goes to 45°.
  Left(line, 80, 67, kShift | kControl);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(SameSegment({lines[0]->startX, lines[0]->startY, lines[0]->endX, lines[0]->endY}, {0, 0, 10, 0}));
  EXPECT_NEAR(lines[1]->endX, lines[1]->endY, 1e-9);
}

TEST_F(LineCommand, TiltAndLengthAtScaleFiftyGiveTwentyMillimetreLinesAtThirtyDegreeSteps) {
  SetWriteGroupScale(50);
  tools.pages.Sen.AngleField.list.Type("30");
  tools.pages.Sen.OnAngle(FieldEvent::EditChanged);
  tools.pages.Sen.LengthField.list.Type("1000");
  tools.pages.Sen.OnLength(FieldEvent::EditChanged);
  ASSERT_TRUE(tools.pages.Sen.AngleSet() && tools.pages.Sen.LengthSet());
  const GeoPoint2 cursors[] = {{40, 5}, {3, 50}, {-40, 30}, {-20, -33}};
  for (const GeoPoint2& c : cursors) {
    Left(line, 0, 0);
    Left(line, c.x, c.y);
  }
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  for (const CDataSen* l : lines) {
    const double length = std::hypot(l->endX - l->startX, l->endY - l->startY);
    EXPECT_NEAR(length, 20.0, 1e-9);
    const double degrees = std::atan2(l->endY, l->endX) * 180 / 3.1415926535898;
    EXPECT_NEAR(std::remainder(degrees, 30.0), 0.0, 1e-9) << degrees;
  }
  // A scale that is not positive leaves the typed length as it is.
  SetWriteGroupScale(0);
  Left(line, 0, 0);
  Left(line, 40, 5);
  EXPECT_NEAR(Lines().back()->endX, 1000.0, 1e-9);
}

TEST_F(LineCommand, RightClicksFindPointsAndRightDragsMakeMidpoints) {
  doc.entities.push_back(std::make_unique<CDataSen>(0, 0, 100, 0));
  doc.entities.push_back(std::make_unique<CDataEnko>(200, 200, 50));
  // Nothing near: nothing happens.
  Right(line, -300, -300);
  EXPECT_EQ(line.GetStep(), 0);
  // An end point found near the release.
  Right(line, 3, 4);
  ASSERT_EQ(line.GetStep(), 1);
  EXPECT_EQ(line.Start.x, 0.0);
  EXPECT_EQ(line.Start.y, 0.0);
  Key(line, vkey::kEscape);
  EXPECT_EQ(line.GetStep(), 0);

  // A drag from the line's end point: point A, then a free point B.
  RightDrag(line, 100, 0, 60);
  ASSERT_EQ(line.GetStep(), 2);
  EXPECT_EQ(host.prompt, line.GetTitle() + " " + line.GetPrompt(2));
  Left(line, 100, 40);
  ASSERT_EQ(line.GetStep(), 1);
  EXPECT_EQ(line.Start.x, 100.0);
  EXPECT_EQ(line.Start.y, 20.0);
  // A drag from the circle's outline, where no point lies: its centre.
  RightDrag(line, 235, 235, 60);
  EXPECT_EQ(line.GetStep(), 0);
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_TRUE(SameSegment(Segments().back(), {100, 20, 200, 200}));
  // A drag too short is a plain right release: the point found there.
  RightDrag(line, 60, 0, 40);
  ASSERT_EQ(line.GetStep(), 1);
  EXPECT_EQ(line.Start.x, 100.0);
}

TEST_F(LineCommand, EscapeDropsTheFirstPointOrUndoesAndZoomReleasesEnterNothing) {
  Left(line, 0, 0);
  Left(line, 30, 0);
  ASSERT_EQ(Lines().size(), 1u);
  Left(line, 0, 10);
  Key(line, vkey::kEscape);
  EXPECT_EQ(line.GetStep(), 0);
  EXPECT_EQ(Lines().size(), 1u);
  Key(line, vkey::kEscape);
  EXPECT_EQ(Lines().size(), 0u);

  // Both buttons: a zoom drag; neither release is a point.
  line.OnLButtonDown(mouse_flags::kLButton, Px(0), Py(0));
  line.OnRButtonDown(mouse_flags::kLButton | mouse_flags::kRButton, Px(0), Py(0));
  line.OnMouseMove(mouse_flags::kLButton | mouse_flags::kRButton, Px(10), Py(-10));
  line.OnLButtonUp(mouse_flags::kRButton, Px(10), Py(-10));
  line.OnRButtonUp(0, Px(10), Py(-10));
  EXPECT_EQ(line.GetStep(), 0);
}

}  // namespace line_command_test
}  // namespace
