// The editing commands: window selection with the edit origin, base point,
// paste placement, attribute pick and block placing.
#include <gtest/gtest.h>

#include "CommandDriver.h"
#include "commands/CommandEditSelectArea.h"
#include "model/CDataMoji.h"

namespace {

using namespace commandtest;

class EditCommandsTest : public ::testing::Test, public Driver {
 protected:
  CData& AddLine(double x1, double y1, double x2, double y2) {
    return *doc.AddEntity(std::make_unique<CDataSen>(x1, y1, x2, y2), 0, 0, 0);
  }
  /// A right press at (x, y) released `dx`, `dy` pixels away.
  void RightDragBy(MouseListener& c, double x, double y, int dx, int dy) {
    c.OnRButtonDown(mouse_flags::kRButton, Px(x), Py(y));
    c.OnMouseMove(mouse_flags::kRButton, Px(x) + dx, Py(y) + dy);
    c.OnRButtonUp(0, Px(x) + dx, Py(y) + dy);
  }
};

TEST_F(EditCommandsTest, WindowSelectionSelectsInsideAndCentresTheEditOrigin) {
  CommandEditSelectArea select(&host, &canvas);
  select.Begin();
  CData& a = AddLine(10, 10, 90, 10);
  CData& b = AddLine(10, 40, 90, 40);
  CData& outside = AddLine(200, 0, 300, 0);
  doc.editBaseX = 7, doc.editBaseY = 8;

  // A window over nothing: no selection, the origin stays, step 2 all the same.
  Left(select, -300, -300);
  Move(select, -250, -280);
  ASSERT_EQ(host.overlay.polylines.size(), 1u);
  EXPECT_EQ(host.overlay.polylines[0].pointsPx.size(), 5u);
  Left(select, -250, -280);
  EXPECT_EQ(select.GetStep(), 2);
  EXPECT_FALSE(doc.HasSelection());
  EXPECT_EQ(doc.editBaseX, 7);
  EXPECT_EQ(doc.editBaseY, 8);

  select.OnKeyDown(vkey::kEscape, 1, 0);
  EXPECT_EQ(select.GetStep(), 0);
  Left(select, 0, 0);
  Left(select, 100, 50);
  EXPECT_EQ(select.GetStep(), 2);
  EXPECT_TRUE(a.selected && b.selected);
  EXPECT_FALSE(outside.selected);
  EXPECT_EQ(doc.editBaseX, 50);
  EXPECT_EQ(doc.editBaseY, 25);
  EXPECT_TRUE(tools.pages.Edit.SelectByAttributeEnabled);

  // Step 2: a left click on a selected line deselects it, a right click on
  // a text toggles it.
  Left(select, 50, 10);
  EXPECT_FALSE(a.selected);
  EXPECT_TRUE(b.selected);
  CData& text = *doc.AddEntity(std::make_unique<CDataMoji>("AB", 0, 0, -100, 10, 10, 0.0, 0, 0), 0, 0, 0);
  Right(select, 5, -95);
  EXPECT_TRUE(text.selected);
  Right(select, 5, -95);
  EXPECT_FALSE(text.selected);
  EXPECT_EQ(select.GetStep(), 2);

  // Escape at step 2 keeps the selection and undoes nothing.
  const std::size_t count = doc.entities.size();
  select.OnKeyDown(vkey::kEscape, 1, 0);
  EXPECT_EQ(select.GetStep(), 0);
  EXPECT_TRUE(b.selected);
  EXPECT_EQ(doc.entities.size(), count);
}

TEST_F(EditCommandsTest, RightDragsAtStepTwoMoveTheEditOrigin) {
  CommandEditSelectArea select(&host, &canvas);
  select.Begin();
  AddLine(10, 10, 90, 10);
  select.SetStep(2);
  // Upwards from an end point: that point.
  RightDragBy(select, 90, 10, 0, -60);
  EXPECT_EQ(doc.editBaseX, 90);
  EXPECT_EQ(doc.editBaseY, 10);
  ASSERT_FALSE(sink.status.empty());
  EXPECT_EQ(sink.status.back(), "編集原点を線分の端点(交点) 90.000000,10.000000 に変更しました\n");
  // To the right from the line: its midpoint.
  RightDragBy(select, 40, 10, 60, 0);
  EXPECT_EQ(doc.editBaseX, 50);
  EXPECT_EQ(doc.editBaseY, 10);
  // Upwards from empty paper: nothing changes, nothing is selected.
  RightDragBy(select, 300, 300, 0, -60);
  EXPECT_EQ(doc.editBaseX, 50);
  EXPECT_FALSE(doc.HasSelection());
  EXPECT_EQ(select.GetStep(), 2);
}

}  // namespace
