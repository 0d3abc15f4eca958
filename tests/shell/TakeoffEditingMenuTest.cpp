// Takeoff editing from the main window: the family's attribute pick by
// Tab, and the selections by kind from their menu items, with the saved
// drawing read back.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTest>

#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/MainWindowFixture.h"
#include "shell/ViewCommands.h"
#include "shell/document/DrawingLifecycle.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "takeoff/CommandAddSunpouMultNoHaisen.h"
#include "takeoff/CommandEditSelectSunpou.h"
#include "takeoff/CommandEditSelectSunpouHaisen.h"
#include "takeoff/CommandGetSunpouHaisenProperty.h"

namespace {

class TakeoffEditingMenuTest : public shelltest::MainWindowTest {
 protected:
  TakeoffEditingMenuTest() : MainWindowTest("edit.jww") {}
  /// A pipe dimension from the pipe takeoff between two view points.
  void MeasurePipe(QPoint a, QPoint b) {
    Trigger("配管 始点・終点指示 (&1)");
    QTest::mouseClick(&frame->View(), Qt::LeftButton, {}, a);
    QTest::mouseClick(&frame->View(), Qt::LeftButton, {}, b);
  }
};

TEST_F(TakeoffEditingMenuTest, TabInTheWiringSelectionPicksADimensionAndReturns) {
  CTORMELINView& view = frame->View();
  const QPoint a(view.width() / 2, view.height() / 2), b = a + QPoint(200, 0);
  MeasurePipe(a, b);
  CTORMELINDoc& doc = frame->Document();
  ASSERT_EQ(doc.entities.size(), 1u);
  const auto& dim = static_cast<const CDataSunpou&>(*doc.entities[0]);

  Trigger("配線図形選択 (&K)");
  auto& selection = view.Commands().Get<CommandEditSelectSunpouHaisen>();
  ASSERT_EQ(view.CurrentCommand(), &selection);
  QTest::keyClick(&view, Qt::Key_Tab);
  auto& pick = view.Commands().Get<CommandGetSunpouHaisenProperty>();
  ASSERT_EQ(view.CurrentCommand(), &pick);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(100, 0));
  EXPECT_EQ(frame->Records.WiringTemplate.line.curveNumber, dim.line.curveNumber);
  EXPECT_EQ(frame->Records.WiringTemplate.text.curveNumber, dim.text.curveNumber);
  EXPECT_EQ(view.CurrentCommand(), &selection);

  // The several-circuit copy from its menu item: one pick, then back.
  frame->Records.WiringTemplate = CDataSunpou();
  Trigger("複数の回路番号を一括作成 (&M)");
  ASSERT_EQ(view.CurrentCommand(), &view.Commands().Get<CommandAddSunpouMultNoHaisen>());
  QTest::mouseClick(&view, Qt::RightButton, {}, a + QPoint(100, 0));
  EXPECT_EQ(frame->Records.WiringTemplate.line.curveNumber, dim.line.curveNumber);
  EXPECT_EQ(view.CurrentCommand(), &selection);
}

TEST_F(TakeoffEditingMenuTest, PipeSelectionFromItsMenuItemWindowsOnlyPipesForDelete) {
  CTORMELINDoc& doc = frame->Document();
  CTORMELINView& view = frame->View();
  const QPoint a(view.width() / 2, view.height() / 2), b = a + QPoint(200, 0);
  MeasurePipe(a, b);
  double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
  view.Canvas().DeviceToWorld(x1, y1);
  view.Canvas().DeviceToWorld(x2, y2);
  doc.AddEntity(std::make_unique<CDataSen>(x1, y1 + 1, x2, y1 + 1), 0, 0, 0);
  ASSERT_EQ(doc.entities.size(), 2u);

  Trigger("配管図形選択 (&I)");
  ASSERT_EQ(view.CurrentCommand(), &view.Commands().Get<CommandEditSelectSunpou>());
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(-30, -30));
  QTest::mouseClick(&view, Qt::LeftButton, {}, b + QPoint(30, 30));
  EXPECT_TRUE(doc.entities[0]->selected);
  EXPECT_FALSE(doc.entities[1]->selected);
  QTest::keyClick(&view, Qt::Key_Delete);
  ASSERT_TRUE(frame->Lifecycle().SaveAs());

  CTORMELINDoc saved;
  ASSERT_EQ(saved.ReadJwwFile((dir / "edit.jww").string()), 1);
  ASSERT_EQ(saved.entities.size(), 1u);
  EXPECT_NE(dynamic_cast<const CDataSen*>(saved.entities[0].get()), nullptr);
}

}  // namespace
