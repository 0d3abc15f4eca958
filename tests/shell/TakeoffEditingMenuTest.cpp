// Takeoff editing from the main window: the family's attribute pick by
// Tab, the selections by kind, the partial erase and the stretch from
// their menu items and buttons, with the saved drawing read back.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <utility>

#include "document/DrawingLifecycle.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActions.h"
#include "shell/MainWindowFixture.h"
#include "shell/ViewCommands.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "takeoff/CommandAddSunpouMultNoHaisen.h"
#include "takeoff/CommandEditDelLine.h"
#include "takeoff/CommandEditSelectSunpou.h"
#include "takeoff/CommandEditSelectSunpouHaisen.h"
#include "takeoff/CommandEditTrim.h"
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

TEST_F(TakeoffEditingMenuTest, PartialEraseFromItsMenuItemAndStretchFromItsButtonAreSaved) {
  CTORMELINView& view = frame->View();
  CTORMELINDoc& doc = frame->Document();
  const QPoint a(view.width() / 2 - 200, view.height() / 2 - 50), b = a + QPoint(400, 0);
  const QPoint down(0, 100);
  MeasurePipe(a, b);
  MeasurePipe(a + down, b + down);
  ASSERT_EQ(doc.entities.size(), 2u);
  const CDataSunpou original = static_cast<const CDataSunpou&>(*doc.entities[0]);
  const auto world = [&view](QPoint p) {
    double x = p.x(), y = p.y();
    view.Canvas().DeviceToWorld(x, y);
    return std::pair{x, y};
  };

  // Partial erase: pick, then the two cut points; one undo step.
  Choose("配管 線分 線消去 (&D)");
  ASSERT_EQ(view.CurrentCommand(), &view.Commands().Get<CommandEditDelLine>());
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(200, 0));
  const std::size_t steps = doc.History().UndoCount();
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(100, 0));
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(300, 0));
  ASSERT_EQ(doc.entities.size(), 3u);
  EXPECT_EQ(doc.History().UndoCount(), steps + 1);

  // Stretch from the tool button: picked near its right end, stretched by
  // 100 pixels to the right.  Escape right after a pick undoes nothing.
  QWidget* button = frame->MeasureToolBar->widgetForAction(frame->Actions().Find(33460));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  auto& stretch = view.Commands().Get<CommandEditTrim>();
  ASSERT_EQ(view.CurrentCommand(), &stretch);
  QTest::mouseClick(&view, Qt::LeftButton, {}, b + down - QPoint(20, 0));
  EXPECT_EQ(stretch.GetStep(), 1);
  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_EQ(stretch.GetStep(), 0);
  EXPECT_EQ(doc.entities.size(), 3u);
  QTest::mouseClick(&view, Qt::LeftButton, {}, b + down - QPoint(20, 0));
  QTest::mouseClick(&view, Qt::LeftButton, {}, b + down + QPoint(100, 30));

  CTORMELINDoc saved;
  SaveAndRead(saved);
  ASSERT_EQ(saved.entities.size(), 3u);
  const auto dim = [&saved](std::size_t i) { return dynamic_cast<const CDataSunpou*>(saved.entities[i].get()); };
  ASSERT_TRUE(dim(0) && dim(1) && dim(2));
  // The stretched run kept its place in the list; the pieces follow it.
  const CDataSunpou& stretched = *dim(0);
  const CDataSunpou& first = *dim(1);
  const CDataSunpou& second = *dim(2);
  EXPECT_NEAR(stretched.line.endX, world(b + QPoint(100, 0)).first, 1e-6);
  EXPECT_NEAR(stretched.line.startX, world(a).first, 1e-6);
  EXPECT_NEAR(first.line.endX, world(a + QPoint(100, 0)).first, 1e-6);
  EXPECT_NEAR(second.line.startX, world(a + QPoint(300, 0)).first, 1e-6);
  EXPECT_EQ(first.text.text, second.text.text);
  EXPECT_NE(first.text.text, original.text.text);
  for (const CDataSunpou* d : {&first, &second, &stretched}) {
    EXPECT_EQ(d->line.curveNumber, original.line.curveNumber);
    EXPECT_EQ(d->text.curveNumber, original.text.curveNumber);
  }
  // Undo (Ctrl+Z reaches the command as Escape) takes the stretch back.
  QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_NEAR(static_cast<const CDataSunpou&>(*doc.entities[0]).line.endX, world(b).first, 1e-6);

  // The duct and wiring members from their menu items.
  for (const char* item : {"ダクト 線分 線消去 (&D)", "ダクト 線分 線伸縮 (&T)", "配線 線分 線消去 (&E)",
                           "配線 線分 線伸縮 (&U)"})
    Choose(item);
}

}  // namespace
