// The pipe takeoff from its menu item on the main window: two clicks on the
// view give a pipe dimension with its codes, a double pick a riser from the
// value dialog, and the saved drawing reads back with both.  The page's
// colour button opens the ten swatches whole, and the chosen colour is the
// colour of the pipe drawn next (ctest runs that test again on screens of
// 1366 × 768, 1024 × 768 and 800 × 600).  Rounding down from the settings
// file keeps the runs' exact decimals of a metre in texts and totals, and
// runs between coordinates that are exact decimals read their exact
// decimal in every mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/DrawingLifecycle.h"
#include "model/CDataSunpou.h"
#include "geometry/util/Paths.h"
#include "geometry/util/Settings.h"
#include "model/CTORMELINDoc.h"
#include "platform/Cp932.h"
#include "shell/CMainFrame.h"
#include "shell/FrameSummaryBars.h"
#include "shell/CTORMELINView.h"
#include "shell/MainWindowFixture.h"
#include "shell/ViewCommands.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "catalog/ui/CSelectColorDlg.h"
#include "geometry/palette/TDPalette.h"
#include "model/CDataSen.h"
#include "summary/ui/CAtaiShuukei1Dlgbar.h"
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

// Pipe runs by right clicks on the ends of lines, measured as the settings
// file asks, with the runs' texts read back from the saved drawing and the
// layer's total from the ".ss0" file that "集計+" saves beside it.
class PipeRunRoundingTest : public shelltest::MainFrameTest {
 protected:
  /// A new drawing at 1/`scale` on layer 配管 of group 1F, with
  /// Sunattr.txt measuring in metres to `decimals` ("2桁") by `mode`
  /// ("四捨五入", "切上", "切捨"), shown at 1200 × 800.
  void StartDrawing(const std::string& decimals, const std::string& mode, double scale) {
    frame.reset();
    shelltest::ClearSettings();
    ASSERT_TRUE(CreateDirectoryTree(GetSettingsFolder()));
    testsupport::WriteFileBytes(
        GetSettingsFilePath("Sunattr.txt"),
        Utf8ToCp932("[寸法変数]\r\nTani=ｍ\r\nShousuten=" + decimals + "\r\nKetaika=" + mode + "\r\n"));
    frame = std::make_unique<CMainFrame>();
    frame->SetDocumentPrompts(&prompts);
    ASSERT_TRUE(frame->Lifecycle().NewDocument());
    ASSERT_NO_FATAL_FAILURE(ShowActive(1200, 800));
    CTORMELINDoc& doc = frame->Document();
    doc.GroupName[0] = "1F";
    doc.LayerName[0][0] = "配管";
    doc.GroupDrawScale[0] = scale;
  }
  /// Lines joining each pair of `ends` become pipe runs by right clicks on
  /// their ends, in the drawing saved as `drawing`: the saved runs' texts
  /// into `texts`, the ".ss0" file into `ss0`.
  void MeasureRuns(const std::vector<GeoPoint2>& ends, const std::string& drawing, std::vector<std::string>& texts,
                   std::string& ss0) {
    CTORMELINDoc& doc = frame->Document();
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
      doc.entities.push_back(std::make_unique<CDataSen>(ends[i].x, ends[i].y, ends[i + 1].x, ends[i + 1].y));
      for (const GeoPoint2& end : {ends[i], ends[i + 1]}) ASSERT_TRUE(View().rect().contains(Pixel(end)));
    }
    // Saved first, so that the summary is saved beside it.
    prompts.saveAs = (dir / drawing).string();
    ASSERT_TRUE(frame->Lifecycle().SaveAs());

    QAction* item = MenuItem("配管 始点・終点指示 (&1)");
    ASSERT_NE(item, nullptr);
    item->trigger();
    // Two clicks on one point would ask for a riser instead.
    View().riserDialog = [](const std::string&) {
      ADD_FAILURE() << "an end found twice";
      return std::optional<std::string>();
    };
    for (const GeoPoint2& end : ends) Click(Pixel(end), Qt::RightButton);
    const auto saved = SaveAndRead(drawing.c_str());
    texts.clear();
    for (const CDataSunpou* run : Entities<CDataSunpou>(*saved)) texts.push_back(run->text.text);

    // "集計+": the layer's runs in one row, saved beside the drawing.
    const std::filesystem::path summary = dir / "配管-1F.ss0";
    std::filesystem::remove(summary);
    frame->ShowPipeTools();
    QTest::mouseClick(frame->SummaryBars().Length()->Button(1710), Qt::LeftButton);
    ss0 = Cp932ToUtf8(testsupport::ReadFileBytes(summary));
  }
};

// Rounding down ("切捨") in the settings file, as a new user sets it: pipe
// runs by right clicks on the ends of lines that measure exact decimals of
// a metre keep them, in the saved texts and in the ".ss0" total, though a
// double holds them a hair below (290 mm at 1/30 is 8.7 m, 8.7 × 100 is
// 869.9999999999999; 11 × 0.03 is 0.32999999999999996).
using PipeRoundingDownTest = PipeRunRoundingTest;

TEST_F(PipeRoundingDownTest, ExactDecimalsOfAMetreKeepTheirLastDigit) {
  struct Case {
    const char* decimals;
    double scale;
    std::vector<std::string> texts;
    const char* total;
  };
  const Case cases[] = {
      {"2桁", 30, {"8.70", "0.33", "0.57"}, "9.60"},
      {"3桁", 30, {"8.700", "0.330", "0.570"}, "9.600"},
      {"2桁", 1, {"0.29", "0.01", "0.01"}, "0.31"},
  };
  const double lengthsMm[] = {290, 11, 19};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.decimals) + " at 1/" + std::to_string(static_cast<int>(c.scale)));
    ASSERT_NO_FATAL_FAILURE(StartDrawing(c.decimals, "切捨", c.scale));
    // Zoomed in, the lines 40 mm apart from a tenth of the view's width:
    // the ends of the short ones lie clicks apart.
    for (int i = 0; i < 4; ++i) Key(Qt::Key_PageUp);
    const GeoPoint2 start = World(QPoint(View().width() / 10, View().height() / 2));
    std::vector<GeoPoint2> ends;
    for (double length : lengthsMm) {
      const double x = std::round(start.x);
      const double y = std::round(start.y) + 40.0 * static_cast<double>(ends.size() / 2) - 40.0;
      ends.push_back({x, y});
      ends.push_back({x + length, y});
    }
    std::vector<std::string> texts;
    std::string ss0;
    ASSERT_NO_FATAL_FAILURE(MeasureRuns(ends, "rounding" + std::to_string(n++) + ".jww", texts, ss0));
    EXPECT_EQ(texts, c.texts);
    const std::string sum = std::string(",") + c.total + "," + c.total + "\r\n";
    EXPECT_TRUE(ss0.ends_with(sum)) << ss0;
  }
}

// Runs between coordinates that are exact decimals of a millimetre but not
// round: a double holds -138.55 a hair off, so the 11.70 mm from x =
// -150.25 come out as 11.699999999999989, 0.58499999999999946 m at 1/50,
// below the half even in 15 digits.  Each run reads its exact decimal
// rounded in the settings file's mode (切上 adds 0.9 of the last digit's
// unit before cutting), in the saved texts and the ".ss0" total; so does a
// full-size metre drawn at 1/30, 33.333333333333336 mm on the paper.
TEST_F(PipeRunRoundingTest, RunsBetweenExactDecimalsReadTheirExactDecimalInEveryMode) {
  struct Case {
    const char* decimals;
    const char* mode;
    double scale;
    std::vector<GeoPoint2> ends;  // start and end of each run
    std::vector<std::string> texts;
    const char* total;
  };
  const Case cases[] = {
      // 0.585, 0.935 and (along a 3-4-5 slope) 0.595 m.
      {"2桁",
       "四捨五入",
       50,
       {{-150.25, 60}, {-138.55, 60}, {-150.25, 80}, {-131.55, 80}, {-150.25, 100}, {-143.11, 109.52}},
       {"0.59", "0.94", "0.60"},
       "2.13"},
      // 0.5225 m.
      {"3桁", "四捨五入", 50, {{-150.25, 60}, {-139.8, 60}}, {"0.523"}, "0.523"},
      // 0.61 m, and 1 m upright.
      {"2桁", "切捨", 100, {{-150.25, 60}, {-144.15, 60}, {-100.25, 60.35}, {-100.25, 70.35}}, {"0.61", "1.00"}, "1.61"},
      // 0.871 and (sloping) 0.661 m.
      {"2桁", "切上", 50, {{-150.25, 60}, {-132.83, 60}, {-150.25, 100}, {-142.318, 110.576}}, {"0.88", "0.67"}, "1.55"},
      {"2桁", "切捨", 30, {{-150.25, 60}, {-150.25 + 1000.0 / 30, 60}}, {"1.00"}, "1.00"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.decimals) + " " + c.mode + " at 1/" + std::to_string(static_cast<int>(c.scale)));
    ASSERT_NO_FATAL_FAILURE(StartDrawing(c.decimals, c.mode, c.scale));
    // The runs' corner of the paper, about 11 pixels a millimetre.
    ASSERT_TRUE(View().Canvas().SetWorldWindow(-160, 50, -90, 120));
    std::vector<std::string> texts;
    std::string ss0;
    ASSERT_NO_FATAL_FAILURE(MeasureRuns(c.ends, "exact" + std::to_string(n++) + ".jww", texts, ss0));
    EXPECT_EQ(texts, c.texts);
    const std::string sum = std::string(",") + c.total + "," + c.total + "\r\n";
    EXPECT_TRUE(ss0.ends_with(sum)) << ss0;
  }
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
