// Takeoff editing from the main window: the family's attribute pick by
// Tab, the selections by kind, the partial erase and the stretch from
// their menu items and buttons, with the saved drawing read back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "document/DrawingLifecycle.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActions.h"
#include "shell/FrameSummaryBars.h"
#include "shell/MainWindowFixture.h"
#include "shell/ViewCommands.h"
#include "summary/SummaryGrid.h"
#include "summary/ui/CAtaiShuukei1Dlgbar.h"
#include "summary/ui/CAtaiShuukeiDFuzokuDlgbar.h"
#include "summary/ui/CAtaiShuukeiHaisenDlgbar.h"
#include "summary/ui/SummaryBar.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "takeoff/CommandAddSunpouMultNoHaisen.h"
#include "takeoff/CommandEditDelLine.h"
#include "takeoff/CommandEditSelectSunpou.h"
#include "takeoff/CommandEditSelectSunpouHaisen.h"
#include "takeoff/CommandEditTrim.h"
#include "takeoff/CommandGetSunpouHaisenProperty.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/ToolHost.h"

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
  /// A fresh copy of the sample plan opened in the window, and in it a run
  /// of 16.0 m along its line at y = 10 (found at both ends) drawn from the
  /// menu item `draw` after `choose` set the family's page.
  void DrawRunOnTheSample(const char* draw, const std::function<void(CToolDialogbar&)>& choose, CDataSunpou& run) {
    const auto drawing = dir / "floor-plan.jww";
    std::filesystem::remove(drawing);
    std::filesystem::copy_file(testsupport::SourceDir() / "samples" / "floor-plan.jww", drawing);
    // Large enough for the whole plan.
    frame->resize(1600, 1000);
    ASSERT_TRUE(frame->OpenDrawing(drawing.string()));
    CTORMELINDoc& doc = frame->Document();
    Trigger(draw);
    choose(frame->Tools().Pages());
    const std::size_t before = doc.entities.size();
    Click(Pixel({-160, 10}), Qt::RightButton);
    Click(Pixel({160, 10}), Qt::RightButton);
    ASSERT_EQ(doc.entities.size(), before + 1);
    run = static_cast<const CDataSunpou&>(*doc.entities.back());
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

// The partial erase of a run of each family in the sample drawing while
// the family's tools show something else: the pipe page the accessories,
// the duct page a size typed after the pick, and for wiring the page's
// base-point number, which the takeoff moves on after each run.  The two
// pieces keep the cut run's codes, layer and text style, and the family's
// bar counts them as the run's.
TEST_F(TakeoffEditingMenuTest, PiecesOfAPartialEraseKeepTheCutRunsCodesWhateverTheToolsShow) {
  struct Case {
    const char* draw;
    std::function<void(CToolDialogbar&)> choose;
    const char* otherTool;
    const char* erase;
    std::function<void(CToolDialogbar&)> afterPick;
    const char* collect;
    std::function<std::vector<std::string>(CMainFrame&)> totals;
    std::vector<std::string> expected;
  };
  const auto rows = [](const SummaryGrid& grid, std::vector<int> columns) {
    std::vector<std::string> out;
    for (int r = 1; r < grid.RowCount(); ++r) {
      std::string row;
      for (int c : columns) row += (row.empty() ? "" : "|") + grid.Text(r, c);
      out.push_back(row);
    }
    return out;
  };
  const Case cases[] = {
      {"配管 始点・終点指示 (&1)",
       [](CToolDialogbar&) {},
       "配管 長さ属性付属品 指示(&4)",
       "配管 線分 線消去 (&D)",
       [](CToolDialogbar&) {},
       "配管線分 集計ツール (&T)",
       [&](CMainFrame& f) { return rows(f.SummaryBars().Length()->Summary().Grid(0), {1, 2, 3, 4}); },
       {"15A|A-0|2.5+3.2|5.7", "20A|A-0|3.2+2.5+6.0+5.0|16.7", "25A|A-0|3.1+10.0|13.1"}},
      {"ダクト 始点・終点指示 (&1)",
       [](CToolDialogbar& pages) {
         CToolDlgSunpou_d& page = pages.Sunpou_d;
         page.Kind.Select(page.Kind.FindExact("亜鉛鉄板ﾀﾞｸﾄ"));
         page.Width.Type("500");
         page.Height.Type("300");
       },
       nullptr,
       "ダクト 線分 線消去 (&D)",
       [](CToolDialogbar& pages) { pages.Sunpou_d.Width.Type("600"); },
       "ﾀﾞｸﾄ付属品 集計ツール (&U)",
       [&](CMainFrame& f) { return rows(f.SummaryBars().Duct()->Summary().Grid(0), {1, 2, 3, 4, 5}); },
       {"亜鉛鉄板ﾀﾞｸﾄ|500×300|A-0|6.0+5.0|11.0"}},
      {"配線 始点・終点指示 (&1)",
       [](CToolDialogbar& pages) { shelltest::ChooseWiringEntries(pages.SunpouHaisen); },
       nullptr,
       "配線 線分 線消去 (&E)",
       [](CToolDialogbar&) {},
       "配線線分 集計ツール (&T)",
       [&](CMainFrame& f) { return rows(f.SummaryBars().Wiring()->Summary().Grid(0), {1, 2, 3, 4, 5, 6, 7}); },
       {"単相100V(L1)|A|IE1.6mm|PF16|隠ぺい|6.0+5.0|11"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    CDataSunpou run;
    ASSERT_NO_FATAL_FAILURE(DrawRunOnTheSample(c.draw, c.choose, run));
    ASSERT_EQ(run.text.text, "16.0");
    CTORMELINDoc& doc = frame->Document();
    const std::size_t before = doc.entities.size() - 1;  // without the run

    if (c.otherTool) Trigger(c.otherTool);
    Trigger(c.erase);
    Click(Pixel({-100, 10}));
    c.afterPick(frame->Tools().Pages());
    Click(Pixel({-40, 10}), Qt::RightButton);
    Click(Pixel({60, 10}), Qt::RightButton);
    ASSERT_EQ(doc.entities.size(), before + 2);

    CTORMELINDoc saved;
    SaveAndRead(saved);
    // The pieces, from left to right.
    std::vector<const CDataSunpou*> pieces;
    for (const auto& e : saved.entities)
      if (auto* d = dynamic_cast<const CDataSunpou*>(e.get()); d && d->line.startY == 10.0) pieces.push_back(d);
    ASSERT_EQ(pieces.size(), 2u);
    if (pieces[0]->line.startX > pieces[1]->line.startX) std::swap(pieces[0], pieces[1]);
    const char* lengths[] = {"6.0", "5.0"};
    for (std::size_t i = 0; i < 2; ++i) {
      const CDataSunpou& piece = *pieces[i];
      EXPECT_EQ(piece.text.text, lengths[i]);
      EXPECT_EQ(piece.line.curveNumber, run.line.curveNumber);
      EXPECT_EQ(piece.text.curveNumber, run.text.curveNumber);
      EXPECT_EQ(piece.points[0].curveNumber, run.points[0].curveNumber);
      EXPECT_EQ(piece.flags, run.flags);
      EXPECT_EQ(std::pair(piece.layerGroup, piece.layer), std::pair(run.layerGroup, run.layer));
      EXPECT_EQ(std::pair(piece.line.penColour, piece.line.penWidth), std::pair(run.line.penColour, run.line.penWidth));
      EXPECT_EQ(std::pair(piece.text.penColour, piece.text.textKind), std::pair(run.text.penColour, run.text.textKind));
      EXPECT_EQ(std::pair(piece.text.sizeX, piece.text.sizeY), std::pair(run.text.sizeX, run.text.sizeY));
    }

    // The bar collects the write layer, the run's since the pick.
    Trigger(c.collect);
    EXPECT_EQ(c.totals(*frame), c.expected);
  }
}

// The count a run's text carries after its length ("×2" from the pipe
// page's "＆" list, "×3" from the wiring page's) multiplies the run in the
// family's bar.  A partial erase and a stretch measure the run again: the
// pieces and the stretched run keep the run's own count, not the one the
// page shows by then.  The family's bar, given the saved drawing opened
// again, totals them.
TEST_F(TakeoffEditingMenuTest, PartialEraseAndStretchKeepTheCountAfterTheRunsLength) {
  struct Case {
    const char* draw;
    std::function<void(CToolDialogbar&)> count;
    std::function<void(CToolDialogbar&)> otherCount;
    const char* edit;
    bool cut;
    std::vector<std::string> texts;
    const char* bar;
    std::function<SummaryBar*(CMainFrame&)> summaryBar;
    int collectButton;
    std::function<const SummaryGrid&(CMainFrame&)> totals;
    std::string totalRow;
  };
  const auto pipeCount = [](const char* count) {
    return [count](CToolDialogbar& pages) { pages.Sunpou.Suffix.Type(count); };
  };
  const auto wiringCount = [](const char* count) {
    return [count](CToolDialogbar& pages) {
      shelltest::ChooseWiringEntries(pages.SunpouHaisen);
      pages.SunpouHaisen.Count.Select(pages.SunpouHaisen.Count.FindExact(count));
    };
  };
  const auto lengthBar = [](CMainFrame& f) -> SummaryBar* { return f.SummaryBars().Length(); };
  const auto lengthTotals = [](CMainFrame& f) -> const SummaryGrid& {
    return f.SummaryBars().Length()->Summary().Grid(1);
  };
  const auto wiringBar = [](CMainFrame& f) -> SummaryBar* { return f.SummaryBars().Wiring(); };
  const auto wiringTotals = [](CMainFrame& f) -> const SummaryGrid& {
    return f.SummaryBars().Wiring()->Summary().Grid(1);
  };
  // The sample's own 20A runs measure 3.2 + 2.5; the wiring runs are ours
  // alone.
  const Case cases[] = {
      {"配管 始点・終点指示 (&1)", pipeCount("×2"), pipeCount("×5"), "配管 線分 線消去 (&D)", true, {"6.0×2", "5.0×2"},
       "配管線分 集計ツール (&T)", lengthBar, 1710, lengthTotals, "ABC.機械室･便所 計|20A|27.7|27.7"},
      {"配管 始点・終点指示 (&1)", pipeCount("×2"), pipeCount("×5"), "配管 線分 線伸縮 (&T)", false, {"8.0×2"},
       "配管線分 集計ツール (&T)", lengthBar, 1710, lengthTotals, "ABC.機械室･便所 計|20A|21.7|21.7"},
      {"配線 始点・終点指示 (&1)", wiringCount("×3"), wiringCount("×2"), "配線 線分 線消去 (&E)", true,
       {"6.0×3", "5.0×3"}, "配線線分 集計ツール (&T)", wiringBar, 1730, wiringTotals, "IE1.6mm|PF16|隠ぺい|33|33|0"},
      {"配線 始点・終点指示 (&1)", wiringCount("×3"), wiringCount("×2"), "配線 線分 線伸縮 (&U)", false, {"8.0×3"},
       "配線線分 集計ツール (&T)", wiringBar, 1730, wiringTotals, "IE1.6mm|PF16|隠ぺい|24|24|0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    // The run with its count; then the page shows another count.
    CDataSunpou run;
    ASSERT_NO_FATAL_FAILURE(DrawRunOnTheSample(c.draw, c.count, run));
    ASSERT_EQ(run.text.text, "16.0" + c.texts[0].substr(3));
    c.otherCount(frame->Tools().Pages());

    Trigger(c.edit);
    if (c.cut) {
      // The middle from x = -40 to 60 goes.
      Click(Pixel({-100, 10}));
      Click(Pixel({-40, 10}), Qt::RightButton);
      Click(Pixel({60, 10}), Qt::RightButton);
    } else {
      // Picked near its right end, cut back to x = 0.
      Click(Pixel({100, 10}));
      Click(Pixel({0, 10}));
    }

    CTORMELINDoc saved;
    SaveAndRead(saved);
    std::vector<const CDataSunpou*> runs;
    for (const auto& e : saved.entities)
      if (auto* d = dynamic_cast<const CDataSunpou*>(e.get()); d && d->line.startY == 10.0) runs.push_back(d);
    std::sort(runs.begin(), runs.end(), [](auto* a, auto* b) { return a->line.startX < b->line.startX; });
    std::vector<std::string> texts;
    for (const CDataSunpou* d : runs) texts.push_back(d->text.text);
    EXPECT_EQ(texts, c.texts);

    // The saved drawing opened again, the family's tools shown, and the
    // bar's "集計+".
    ASSERT_TRUE(frame->OpenDrawing(SavedPath()));
    Trigger(c.draw);
    Trigger(c.bar);
    QAbstractButton* collect = c.summaryBar(*frame)->Button(c.collectButton);
    ASSERT_NE(collect, nullptr);
    QTest::mouseClick(collect, Qt::LeftButton);
    const SummaryGrid& totals = c.totals(*frame);
    std::vector<std::string> rows;
    for (int r = 1; r < totals.RowCount(); ++r) {
      std::string row;
      for (int col = 1; col < totals.ColumnCount(); ++col) row += (col > 1 ? "|" : "") + totals.Text(r, col);
      rows.push_back(row);
    }
    EXPECT_THAT(rows, testing::Contains(c.totalRow));
  }
}

}  // namespace
