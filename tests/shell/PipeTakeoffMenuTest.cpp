// The pipe takeoff from its menu item on the main window: two clicks on the
// view give a pipe dimension with its codes, a double pick a riser from the
// value dialog, and the saved drawing reads back with both.  The page's
// colour button opens the ten swatches whole, and the chosen colour is the
// colour of the pipe drawn next (ctest runs that test again on screens of
// 1366 × 768, 1024 × 768 and 800 × 600).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <string>

#include "document/DrawingLifecycle.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/MainWindowFixture.h"
#include "shell/ViewCommands.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "catalog/ui/CSelectColorDlg.h"
#include "geometry/palette/TDPalette.h"
#include "model/CDataSen.h"
#include "takeoff/CommandAddSunpou.h"
#include "toolbars/ui/PageWidget.h"
#include "toolbars/ui/ToolDialogbarWidget.h"

namespace {

class PipeTakeoffMenuTest : public shelltest::MainWindowTest {
 protected:
  PipeTakeoffMenuTest() : MainWindowTest("pipe.jww") {}
};

TEST_F(PipeTakeoffMenuTest, TwoClicksFromTheMenuItemReachTheSavedDrawing) {
  QAction* item = shelltest::FindMenuItem(frame->menuBar()->actions(), QStringLiteral("配管 始点・終点指示 (&1)"));
  ASSERT_NE(item, nullptr);
  item->trigger();
  CTORMELINView& view = frame->View();
  auto& command = view.Commands().Get<CommandAddSunpou>();
  ASSERT_EQ(view.CurrentCommand(), &command);
  EXPECT_TRUE(item->isChecked());
  EXPECT_NE(view.PromptText().find("【配管長さ測定 始点・終点指示】"), std::string::npos);

  const CSunpouZokusei& record = frame->Records.PipeAttributes;
  const auto lineCode = static_cast<std::uint32_t>(record.SenHabaGroupNo);
  const auto textCode = static_cast<std::uint32_t>(record.SenColorIndex);
  const QPoint a(view.width() / 2, view.height() / 2), b = a + QPoint(0, -100);
  double ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
  view.Canvas().DeviceToWorld(ax, ay);
  view.Canvas().DeviceToWorld(bx, by);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a);
  QTest::mouseClick(&view, Qt::LeftButton, {}, b);

  // Two clicks on one point: the riser value from the dialog.  A blank
  // value builds nothing, rather than a riser labelled with its stub.
  std::vector<std::string> asked;
  std::vector<std::string> answers = {"2.5H", " "};
  view.riserDialog = [&asked, &answers](const std::string& initial) {
    asked.push_back(initial);
    const std::string answer = answers.back();
    answers.pop_back();
    return std::optional<std::string>(answer);
  };
  const QPoint c = a + QPoint(200, 0);
  QTest::mouseClick(&view, Qt::LeftButton, {}, c);
  QTest::mouseClick(&view, Qt::LeftButton, {}, c);
  EXPECT_EQ(frame->Document().entities.size(), 1u);
  // The end is awaited again.
  QTest::mouseClick(&view, Qt::LeftButton, {}, c);
  EXPECT_EQ(asked, (std::vector<std::string>{"1.5", "1.5"}));

  CTORMELINDoc& doc = frame->Document();
  ASSERT_EQ(doc.entities.size(), 2u);
  EXPECT_TRUE(doc.IsModified());
  const std::string lengthText = static_cast<const CDataSunpou&>(*doc.entities[0]).text.text;
  ASSERT_TRUE(frame->Lifecycle().SaveAs());

  CTORMELINDoc saved;
  ASSERT_EQ(saved.ReadJwwFile(SavedPath()), 1);
  ASSERT_EQ(saved.entities.size(), 2u);
  const auto* run = dynamic_cast<const CDataSunpou*>(saved.entities[0].get());
  const auto* riser = dynamic_cast<const CDataSunpou*>(saved.entities[1].get());
  ASSERT_TRUE(run && riser);
  EXPECT_NEAR(run->line.startX, ax, 1e-9);
  EXPECT_NEAR(run->line.startY, ay, 1e-9);
  EXPECT_NEAR(run->line.endY, by, 1e-9);
  EXPECT_EQ(run->line.curveNumber, lineCode);
  EXPECT_EQ(run->text.curveNumber, textCode);
  EXPECT_EQ(run->curveNumber, lineCode);
  EXPECT_EQ(run->line.flags, 0x2000);
  EXPECT_EQ(run->text.flags, 0x10);
  EXPECT_EQ(run->flags, 0x10);
  EXPECT_FALSE(lengthText.empty());
  EXPECT_EQ(run->text.text, lengthText);
  EXPECT_EQ(riser->text.text, "2.5H");
  EXPECT_NEAR(riser->line.endX - riser->line.startX, 10 * record.TachiagariBairitsu, 1e-9);

  // Escape takes the riser back.
  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_EQ(doc.entities.size(), 1u);
}

// The pipe takeoff with the text placed apart: Space held at the text click
// moves the text only; choosing another command while a text waits
// finishes its dimension as an undo step.
TEST_F(PipeTakeoffMenuTest, TextPlacementFromItsMenuItemAndLeavingWithATextWaiting) {
  QAction* item =
      shelltest::FindMenuItem(frame->menuBar()->actions(), QStringLiteral("配管 始点・終点指示・文字配置指示 (&2)"));
  ASSERT_NE(item, nullptr);
  item->trigger();
  CTORMELINView& view = frame->View();
  CTORMELINDoc& doc = frame->Document();
  const QPoint a(view.width() / 2, view.height() / 2);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(200, 0));
  ASSERT_EQ(doc.entities.size(), 1u);
  const std::size_t steps = doc.History().UndoCount();
  QTest::keyPress(&view, Qt::Key_Space);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(50, -80));
  QTest::keyRelease(&view, Qt::Key_Space);
  EXPECT_EQ(doc.entities.size(), 1u);
  EXPECT_EQ(doc.History().UndoCount(), steps + 1);

  // A second run whose text waits when the basic pipe command is chosen.
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(0, 100));
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(200, 100));
  ASSERT_EQ(doc.entities.size(), 2u);
  EXPECT_EQ(doc.History().UndoCount(), steps + 1);
  QAction* basic = shelltest::FindMenuItem(frame->menuBar()->actions(), QStringLiteral("配管 始点・終点指示 (&1)"));
  ASSERT_NE(basic, nullptr);
  basic->trigger();
  EXPECT_EQ(doc.History().UndoCount(), steps + 2);
  EXPECT_EQ(doc.entities.size(), 2u);
  // Its header carries the link number after the first one's.
  EXPECT_EQ(doc.entities[1]->curveNumber, doc.entities[0]->curveNumber + 1);
}

// ツール > 配管線分 測定ツール > 配管 始点・終点指示, then the page's colour
// button, with the main window as it opens on the screen, in the
// application's font and in a larger one: the pop-up shows all ten swatches
// inside its list, readable and without a scroll bar (the last three rows
// used to lie below a list of 202 px, at 30 px a row), and a click on a row
// gives the page that colour, which the pipe drawn next carries into the
// saved file.
class PipeColourSwatchTest : public shelltest::MainFrameTest {
 protected:
  void TearDown() override {
    QApplication::setFont(font_);
    MainFrameTest::TearDown();
  }
  const QFont font_ = QApplication::font();
};

TEST_F(PipeColourSwatchTest, TheTenSwatchesLieInsideThePopUpAndAClickChoosesOne) {
  CMainFrame& frame = *this->frame;
  const QRect area = frame.screen()->availableGeometry();
  if (const QByteArray expected = qgetenv("TAKEOFF_TEST_SCREEN"); !expected.isEmpty()) {
    ASSERT_EQ(std::to_string(area.width()) + "x" + std::to_string(area.height()), expected.toStdString());
  }
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  MenuItem("配管 始点・終点指示 (&1)")->trigger();
  SwatchButton* button = nullptr;
  for (QWidget* child : frame.ToolPagesWidget()->Page(ToolPageId::Sunpou)->findChildren<QWidget*>("ColourButton"))
    if (auto* swatch = dynamic_cast<SwatchButton*>(child)) button = swatch;
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible());

  const struct Case {
    const char* name;
    int fontPixels;  // 0: the application's font
    int row;         // the row clicked
  } cases[] = {{"a font of 24 px", 24, 7}, {"the application's font", 0, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFont font = font_;
    if (c.fontPixels) font.setPixelSize(c.fontPixels);
    QApplication::setFont(font);
    bool opened = false;
    QTimer::singleShot(0, [&opened, area, c] {
      auto* popup = dynamic_cast<CSetPenColorDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(popup, nullptr);
      opened = true;
      QTableWidget& grid = *popup->grid;
      const QRect list = grid.viewport()->rect();
      const std::string figures = "list " + std::to_string(list.width()) + "x" + std::to_string(list.height()) +
                                  ", rows " + std::to_string(grid.rowHeight(0)) + " px";
      EXPECT_FALSE(grid.verticalScrollBar()->isVisible()) << figures;
      EXPECT_FALSE(grid.horizontalScrollBar()->isVisible()) << figures;
      EXPECT_TRUE(area.contains(popup->frameGeometry())) << figures;
      ASSERT_EQ(grid.rowCount(), CSetPenColorDlg::kRows);
      const int readable = grid.fontMetrics().height();
      int filled = 0;
      for (int row = 0; row < grid.rowCount(); ++row) {
        const QRect cell = grid.visualRect(grid.model()->index(row, 0));
        EXPECT_TRUE(list.contains(cell)) << "row " << row + 1 << " at " << cell.y() << ", " << figures;
        EXPECT_GE(cell.height(), readable) << "row " << row + 1 << ", " << figures;
        filled += grid.rowHeight(row);
      }
      // The cells fill the list but for the rounding of its height.
      EXPECT_EQ(grid.columnWidth(0), list.width()) << figures;
      EXPECT_GT(filled, list.height() - grid.rowCount()) << figures;
      QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(c.row, 0)).center());
    });
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(opened);
    const int chosen = CSetPenColorDlg::kFirst + c.row;
    EXPECT_EQ(frame.Records.PipeAttributes.SenColorNo, std::to_string(chosen));
    EXPECT_EQ(button->ShownName(), QString::fromStdString(frame.View().Canvas().Palette().GetName(chosen)));
  }

  CTORMELINView& view = frame.View();
  const QPoint a(view.width() / 2, view.height() / 2);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(0, -80));
  const std::unique_ptr<CJwwDoc> saved = SaveAndRead("swatch.jww");
  ASSERT_EQ(saved->entities.size(), 1u);
  const auto* run = dynamic_cast<const CDataSunpou*>(saved->entities[0].get());
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->line.penColour, 209);
}

}  // namespace
