// The count, length-quantity and area takeoff from their menu items on the
// main window: clicks on the view write quantity texts with their codes,
// and the saved drawing reads back with them.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTest>

#include "model/CDataMoji.h"
#include "model/CDataSolid.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/MainWindowFixture.h"
#include "shell/ViewCommands.h"
#include "shell/document/DrawingLifecycle.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "model/CDataEnko.h"
#include "takeoff/CommandAddKosuu.h"
#include "takeoff/CommandAddKosuu2.h"
#include "takeoff/CommandAddMensekiLine.h"
#include "toolbars/CToolDialogbar.h"

namespace {

class QuantityTakeoffMenuTest : public shelltest::MainWindowTest {
 protected:
  QuantityTakeoffMenuTest() : MainWindowTest("quantity.jww") {}
};

TEST_F(QuantityTakeoffMenuTest, CountsFromTheMenuItemReachTheSavedDrawing) {
  QAction* item = Item("個数 (&1)");
  ASSERT_NE(item, nullptr);
  item->trigger();
  CTORMELINView& view = frame->View();
  ASSERT_EQ(view.CurrentCommand(), &view.Commands().Get<CommandAddKosuu>());
  EXPECT_TRUE(item->isChecked());
  EXPECT_NE(view.PromptText().find("【個数文字(文字角度は文字コマンドで指定)】"), std::string::npos);

  CToolDlgKosuu& page = frame->Tools().Pages().Kosuu;
  page.Name.Type("照明器具");
  page.Spec.Type("FL40 ");
  page.Multiplier.Type("2");
  page.Unit.Type("台");
  const QPoint a(view.width() / 2, view.height() / 2);
  double ax = a.x(), ay = a.y();
  view.Canvas().DeviceToWorld(ax, ay);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(100, 0));
  CTORMELINDoc& doc = frame->Document();
  ASSERT_EQ(doc.entities.size(), 4u);
  // Escape takes the second count back whole.
  QTest::keyClick(&view, Qt::Key_Escape);
  ASSERT_EQ(doc.entities.size(), 2u);

  CTORMELINDoc saved;
  SaveAndRead(saved);
  ASSERT_EQ(saved.entities.size(), 2u);
  const auto* text = dynamic_cast<const CDataMoji*>(saved.entities[0].get());
  const auto* ring = dynamic_cast<const CDataSolid*>(saved.entities[1].get());
  ASSERT_TRUE(text && ring);
  EXPECT_EQ(text->text, "照明器具－FL40－2[台]");
  EXPECT_EQ(text->textKind, kQuantityTextKind);
  EXPECT_EQ(text->curveNumber, kNoEquipmentNumber);
  EXPECT_TRUE(text->flags & kQuantityFlag);
  EXPECT_NEAR(ring->corners[0].x, ax, 1e-9);
  EXPECT_NEAR(ring->corners[0].y, ay, 1e-9);
  EXPECT_EQ(ring->penStyle, 106);
  EXPECT_EQ(ring->rgb, 0x880000FFu);
}

TEST_F(QuantityTakeoffMenuTest, MeasuredLengthFromTheMenuItemReachesTheSavedDrawing) {
  QAction* item = Item("長さ (&2)");
  ASSERT_NE(item, nullptr);
  item->trigger();
  CTORMELINView& view = frame->View();
  ASSERT_EQ(view.CurrentCommand(), &view.Commands().Get<CommandAddKosuu2>());
  EXPECT_NE(view.PromptText().find("【長さの測定 始点・終点指示】"), std::string::npos);
  CToolDlgKosuu2& page = frame->Tools().Pages().Kosuu2;
  page.Name.Type("ケーブル");
  page.Spec.Type("CV8");
  page.Multiplier.Type("");
  const QPoint a(view.width() / 2, view.height() / 2);
  double ax = a.x(), ay = a.y(), bx = a.x() + 200, by = ay;
  view.Canvas().DeviceToWorld(ax, ay);
  view.Canvas().DeviceToWorld(bx, by);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(200, 0));
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(50, -80));
  CTORMELINDoc& doc = frame->Document();
  ASSERT_EQ(doc.entities.size(), 5u);

  CTORMELINDoc saved;
  SaveAndRead(saved);
  ASSERT_EQ(saved.entities.size(), 5u);
  const auto* text = dynamic_cast<const CDataMoji*>(saved.entities[0].get());
  const auto* dot = dynamic_cast<const CDataEnko*>(saved.entities[2].get());
  ASSERT_TRUE(text && dot);
  const CSunpouZokusei& record = frame->Records.PipeAttributes;
  const double value = (bx - ax) * saved.GroupDrawScale[saved.WriteLayerGroup()] / (record.Tani == "ｍ" ? 1000.0 : 1.0);
  char number[64];
  std::snprintf(number, sizeof number, "%.3f", value);
  EXPECT_EQ(text->text, std::string("ケーブル－CV8－") + number);
  EXPECT_EQ(text->textKind, kQuantityTextKind);
  EXPECT_NEAR(dot->centreX, (ax + bx) / 2, 1e-9);
  EXPECT_NEAR(dot->centreY, ay, 1e-9);
}

TEST_F(QuantityTakeoffMenuTest, BandFromTheMenuItemReachesTheSavedDrawing) {
  QAction* item = Item("長さ×幅 (&L)");
  ASSERT_NE(item, nullptr);
  item->trigger();
  CTORMELINView& view = frame->View();
  ASSERT_EQ(view.CurrentCommand(), &view.Commands().Get<CommandAddMensekiLine>());
  frame->Tools().Pages().Brush.BrushWidth = 400;
  const QPoint a(view.width() / 2, view.height() / 2);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(200, 0));
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(50, -80));
  ASSERT_EQ(frame->Document().entities.size(), 6u);

  CTORMELINDoc saved;
  SaveAndRead(saved);
  ASSERT_EQ(saved.entities.size(), 6u);
  EXPECT_NE(dynamic_cast<const CDataSolid*>(saved.entities[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<const CDataSolid*>(saved.entities[1].get()), nullptr);
  const auto* text = dynamic_cast<const CDataMoji*>(saved.entities[2].get());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->textKind, kQuantityTextKind);
  EXPECT_NE(text->text.find("W×"), std::string::npos);
}

}  // namespace
