// The width of the summary bars beside the drawing on the sample: after a
// measuring tool's menu item and "集計+" the drawing view keeps three fifths
// of the window whatever its width and the order of events, with bars on
// one side or both, the grid scrolls inside the bar, and a width the user
// drags a bar to stands for that bar while the window leaves the drawing
// the share the drag left it, taking its room from the drawing and not
// from the other bars.  Bars stacked in one column share its height, the
// rows of a grid before an empty one.  Inside a bar the columns that hold
// totals stay whole in sight, the calculation and the names giving way to
// them, and a column the user sized keeps its width.  Showing bars keeps
// the window inside the screen: ctest runs this program on the offscreen
// platform's own screen (800 × 800) and these tests again on screens of
// 1366 × 768, 1024 × 768 and 800 × 600 (TAKEOFF_TEST_SCREEN names the
// screen the run expects).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QItemSelectionModel>
#include <QCoreApplication>
#include <QDockWidget>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/FrameSummaryBars.h"
#include "shell/MainWindowFixture.h"
#include "shell/ViewCommands.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "platform/Cp932.h"
#include "summary/SummaryGrid.h"
#include "summary/ui/CAtaiShuukei1Dlgbar.h"
#include "summary/ui/CAtaiShuukei2Dlgbar.h"
#include "summary/ui/CAtaiShuukeiDFuzokuDlgbar.h"
#include "summary/ui/CAtaiShuukeiHaisenDlgbar.h"
#include "summary/ui/SummaryBar.h"
#include "summary/ui/SummaryGridView.h"
#include "takeoff/CommandAddSunpouE1.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/ToolHost.h"

namespace {

std::string RectText(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
         std::to_string(r.y());
}

struct Tool {
  const char* item;  // the measuring tool's menu item
  int collect;       // its bar's "集計+"
};
const Tool kPipe{"配管 始点・終点指示 (&1)", 1710}, kDuct{"ダクト 始点・終点指示 (&1)", 1761},
    kCount{"個数 (&1)", 1720}, kWiring{"配線 始点・終点指示 (&1)", 1730};

/// The view buttons of a bar.
std::vector<int> ViewButtons(const SummaryBar& bar) {
  const std::map<std::string, std::vector<int>> buttons = {{"LengthBar", {1716, 1717}},
                                                           {"QuantityBar", {1725, 1726}},
                                                           {"WiringBar", {1734, 1735, 1736, 1737}},
                                                           {"DuctBar", {1767, 1768}}};
  const auto it = buttons.find(bar.objectName().toStdString());
  return it == buttons.end() ? std::vector<int>{} : it->second;
}

/// The grid's columns as shown: each header (its lines joined by "/") and
/// its x-range in the viewport, after the bar's and the viewport's widths.
std::string ColumnFigures(const SummaryGridView& view) {
  const SummaryGrid& grid = const_cast<SummaryGridView&>(view).Grid();
  std::string figures = "viewport " + std::to_string(view.viewport()->width()) + ":";
  for (int c = 1; c < grid.ColumnCount(); ++c) {
    std::string header;
    for (int r = 0; r < grid.FixedRows(); ++r)
      if (!grid.Text(r, c).empty()) header += (header.empty() ? "" : "/") + grid.Text(r, c);
    const int x = view.columnViewportPosition(c - 1);
    figures += " " + header + " " + std::to_string(x) + ".." + std::to_string(x + view.columnWidth(c - 1));
  }
  return figures;
}

/// The room a cell's margins leave its text in a column of the width.
int TextRoom(const SummaryGridView& view, int width) {
  return width - 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
}

/// Every column of the grid that holds totals lies whole in the viewport,
/// its header and every text whole in it.
::testing::AssertionResult TotalsWhole(const SummaryGridView& view) {
  const SummaryGrid& grid = const_cast<SummaryGridView&>(view).Grid();
  const QFontMetrics metrics(view.font());
  for (int c = 1; c < grid.ColumnCount(); ++c) {
    if (grid.ColumnRole(c) != SummaryColumnRole::Total) continue;
    const int x = view.columnViewportPosition(c - 1), width = view.columnWidth(c - 1);
    if (x < 0 || x + width > view.viewport()->width())
      return ::testing::AssertionFailure() << "column " << c << " out of sight: " << ColumnFigures(view);
    if (width < view.horizontalHeader()->sectionSizeHint(c - 1))
      return ::testing::AssertionFailure() << "the header of column " << c << " cut: " << ColumnFigures(view);
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
      const QString text = QString::fromStdString(grid.Text(r, c));
      if (metrics.horizontalAdvance(text) > TextRoom(view, width))
        return ::testing::AssertionFailure() << '"' << text.toStdString() << "\" cut: " << ColumnFigures(view);
    }
  }
  return ::testing::AssertionSuccess();
}

class SummaryBarWidthTest : public shelltest::MainFrameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainFrameTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(OpenSampleCopy());
  }

  /// Besides the sample's pipe runs, on its write layer: wiring runs drawn
  /// by the wiring takeoff with the wiring page's entries, a duct run and
  /// two counted items, so that every bar has rows.
  void AddRowsForEveryBar() {
    CTORMELINDoc& doc = Doc();
    const std::uint16_t group = doc.WriteLayerGroup(), layer = doc.WriteLayer();
    const double scale = doc.GroupDrawScale[group & 15u] > 0.0 ? doc.GroupDrawScale[group & 15u] : 1.0;
    frame->ShowWiringTools();
    ASSERT_NO_FATAL_FAILURE(shelltest::ChooseWiringEntries(frame->Tools().Pages().SunpouHaisen));
    auto& wiring = View().Commands().Get<CommandAddSunpouE1>();
    double y = 0.0;
    for (const double metres : {4.0, 12.5, 7.25, 3.0, 15.5, 6.0, 8.75, 2.5}) {
      ASSERT_NE(wiring.AddWiringSunpouFromLine(CDataSen(0.0, y, metres * 1000.0 / scale, y), ""), nullptr);
      y += 1000.0 / scale;
    }
    frame->Records.PenNumberTable.Insert(1'040'030'000u, "400×300", 1, 0, {});
    auto duct = std::make_unique<CDataSunpou>();
    duct->layerGroup = group;
    duct->layer = layer;
    duct->flags = 0x10;
    duct->line.curveNumber = 1'040'030'000u;
    duct->points[0].curveNumber = 32001;
    duct->text.curveNumber = static_cast<std::uint32_t>(frame->Records.SubItemTable.FindColorNoByCodes("A-a", "-"));
    duct->text.text = "12.5";
    doc.entities.push_back(std::move(duct));
    for (const char* text : {"洗面器－ＬＢ－3", "弁－20A－2"}) {
      auto count = std::make_unique<CDataMoji>();
      count->layerGroup = group;
      count->layer = layer;
      count->text = text;
      count->flags = 0x4000;
      count->curveNumber = 7;
      doc.entities.push_back(std::move(count));
    }
  }
  /// Every view of the bar, by its view buttons, keeps its totals whole.
  void ExpectTotalsWholeInEveryView(SummaryBar& bar) {
    for (const int button : ViewButtons(bar)) {
      SCOPED_TRACE(bar.objectName().toStdString() + " " + std::to_string(bar.width()) + " px, view button " +
                   std::to_string(button));
      QTest::mouseClick(bar.Button(button), Qt::LeftButton);
      Settle();
      SummaryGridView* grid = bar.CurrentGridView();
      EXPECT_GT(grid->Grid().DataRowCount(), 0);
      EXPECT_TRUE(TotalsWhole(*grid));
    }
  }

  /// Lets the layout and the bars follow what was done.
  static void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  void Resize(int width, int height) {
    frame->resize(width, height);
    Settle();
  }
  /// Chooses 表示 > 長さ集計バーの表示切り替え or 数量集計バーの表示切り替え.
  void Trigger(const char* text) {
    frame->UpdateCommandStates();
    if (QAction* item = MenuItem(text)) item->trigger();
    Settle();
  }
  void ToggleLengthBar() { Trigger("長さ集計バーの表示切り替え"); }
  void ToggleQuantityBar() { Trigger("数量集計バーの表示切り替え"); }
  /// Chooses the tool's menu item and returns the summary bar on show.
  SummaryBar* Choose(const Tool& tool) {
    frame->UpdateCommandStates();
    QAction* item = MenuItem(tool.item);
    if (!item) return nullptr;
    item->trigger();
    Settle();
    FrameSummaryBars& bars = frame->SummaryBars();
    for (SummaryBar* bar : std::vector<SummaryBar*>{bars.Length(), bars.Quantity(), bars.Wiring(), bars.Duct()})
      if (bar->isVisible()) return bar;
    ADD_FAILURE() << "no summary bar for " << tool.item;
    return nullptr;
  }
  void Collect(SummaryBar& bar, const Tool& tool) {
    QTest::mouseClick(bar.Button(tool.collect), Qt::LeftButton);
    Settle();
  }
  /// The tool chosen and "集計+" pressed.
  SummaryBar* ChooseAndCollect(const Tool& tool) {
    SummaryBar* bar = Choose(tool);
    if (bar) Collect(*bar, tool);
    return bar;
  }
  /// The pipe tool chosen and "集計+" pressed, then 表示 >
  /// 数量集計バーの表示切り替え: the quantity bar, on show with the length bar.
  SummaryBar* QuantityBesideLength() {
    SummaryBar* length = ChooseAndCollect(kPipe);
    ToggleQuantityBar();
    SummaryBar* quantity = frame->SummaryBars().Quantity();
    return length == frame->SummaryBars().Length() && length->isVisible() && quantity->isVisible() ? quantity
                                                                                                   : nullptr;
  }
  /// Drags the bar's edge with the mouse, by the main window's separator
  /// beside it, until the bar is `width` wide (or as near as it goes).
  void DragEdgeTo(const SummaryBar& bar, int width) {
    DragSeparator({bar.geometry().left() - 3, bar.geometry().center().y()}, {bar.width() - width, 0});
  }
  /// Drags the main window's separator at `from` by `by` with the mouse.
  void DragSeparator(QPoint from, QPoint by) {
    QTest::mousePress(frame.get(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 10; ++step) {
      QTest::mouseMove(frame.get(), from + by * step / 10);
      Settle();
    }
    QTest::mouseRelease(frame.get(), Qt::LeftButton, {}, from + by);
    Settle();
  }
  /// The drawing view keeps three fifths of the window's width.
  ::testing::AssertionResult DrawingKeepsThreeFifths() {
    if (View().width() * 5 >= frame->width() * 3) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the drawing keeps " << View().width() << " of " << frame->width()
                                         << " px";
  }
  /// The bar's contents are whole on show, or its scroll bar reaches all.
  static ::testing::AssertionResult ContentsReachable(const SummaryBar& bar) {
    const auto* scroll = bar.findChild<QScrollArea*>();
    if (!scroll || !scroll->widget()) return ::testing::AssertionFailure() << "no scroll area";
    const int hidden = scroll->widget()->height() - scroll->viewport()->height();
    if (hidden <= 0 || scroll->verticalScrollBar()->maximum() >= hidden) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << hidden << " px of " << bar.objectName().toStdString() << " out of reach";
  }
  /// The bar's body is no wider than the bar shows: nothing of it needs
  /// the bar's scroll bar (a grid wider than its place scrolls inside).
  static ::testing::AssertionResult BodyWhole(const SummaryBar& bar) {
    const auto* scroll = bar.findChild<QScrollArea*>();
    if (!scroll || !scroll->widget()) return ::testing::AssertionFailure() << "no scroll area";
    if (scroll->widget()->width() <= scroll->viewport()->width()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "a body " << scroll->widget()->width() << " px wide in "
                                         << scroll->viewport()->width() << " px";
  }
  /// Every button of the bar lies inside it, none over another.
  static ::testing::AssertionResult ButtonsInside(const SummaryBar& bar) {
    std::vector<QRect> seen;
    for (const QAbstractButton* button : bar.findChildren<QAbstractButton*>()) {
      if (!button->objectName().startsWith(QStringLiteral("Button"))) continue;
      const QRect r(button->mapTo(&bar, QPoint(0, 0)), button->size());
      if (!button->isVisible() || !bar.rect().contains(r))
        return ::testing::AssertionFailure() << button->text().toStdString() << " outside the bar";
      for (const QRect& other : seen)
        if (other.intersects(r)) return ::testing::AssertionFailure() << button->text().toStdString() << " covered";
      seen.push_back(r);
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(SummaryBarWidthTest, EveryBarLeavesTheDrawingThreeFifthsAndItsGridScrolls) {
  for (const QSize size : {QSize(1366, 768), QSize(1024, 768), QSize(800, 600)}) {
    ShowActive(size.width(), size.height());
    for (const Tool& tool : {kPipe, kDuct, kCount, kWiring}) {
      SCOPED_TRACE(std::to_string(size.width()) + " " + tool.item);
      SummaryBar* bar = ChooseAndCollect(tool);
      ASSERT_NE(bar, nullptr);
      EXPECT_EQ(frame->size(), size);
      EXPECT_TRUE(DrawingKeepsThreeFifths());
      EXPECT_TRUE(ButtonsInside(*bar));
      // A grid that wants more than the bar has takes all the drawing can
      // spare; columns it cannot cut to the bar scroll.
      const SummaryGridView* grid = bar->CurrentGridView();
      if (grid->WantedColumnsWidth() > grid->viewport()->width()) {
        EXPECT_LT(View().width() * 5, frame->width() * 3 + 5) << View().width();
      }
      if (grid->horizontalHeader()->length() > grid->viewport()->width()) {
        EXPECT_GT(grid->horizontalScrollBar()->maximum(), 0);
      }
    }
  }
}

TEST_F(SummaryBarWidthTest, ABarWithRoomShowsItsBodyWholeBeforeAnyCollection) {
  // The grid is empty until "集計+": the bar still has room for its
  // buttons, unscrolled, while the drawing keeps three fifths.
  ShowActive(1024, 740);
  for (const Tool& tool : {kPipe, kDuct, kCount, kWiring}) {
    SCOPED_TRACE(tool.item);
    const SummaryBar* bar = Choose(tool);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(BodyWhole(*bar));
    EXPECT_TRUE(DrawingKeepsThreeFifths());
  }
}

TEST_F(SummaryBarWidthTest, TheFirstColumnLeavesTheBarToTheDataColumns) {
  // Column 0 holds no text but the corner's subtitle of the layer
  // ("－給水-屋内-VP－拾図01-1F平面図" on the sample; none in the wiring
  // bar): it keeps the width its cells need, and the subtitle is cut to it,
  // whole in the corner's tip.
  ShowActive(800, 600);
  for (const Tool& tool : {kPipe, kDuct, kCount, kWiring}) {
    SCOPED_TRACE(tool.item);
    SummaryBar* bar = ChooseAndCollect(tool);
    ASSERT_NE(bar, nullptr);
    SummaryGridView* grid = bar->CurrentGridView();
    auto* corner = grid->findChild<QAbstractButton*>();
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(grid->verticalHeader()->width(), grid->Grid().ColumnWidths().at(0));
    EXPECT_EQ(corner->width(), grid->verticalHeader()->width());
    const std::string whole = grid->Grid().Text(0, 0);
    const std::string shown = grid->CornerShown().toStdString();
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid) + 1);
    EXPECT_LE(QFontMetrics(corner->font()).horizontalAdvance(QString::fromStdString(shown)) + margins,
              corner->width())
        << shown;
    if (tool.collect != kWiring.collect) {
      EXPECT_NE(shown, whole);
      EXPECT_EQ(corner->toolTip().toStdString(), whole);
    }
    // The data columns take the rest of the bar.
    EXPECT_GE(grid->viewport()->width(), grid->width() - 2 * grid->frameWidth() - corner->width() -
                                              grid->verticalScrollBar()->sizeHint().width());
  }
  // Also when the user drags the bar narrow.
  SummaryBar* pipe = Choose(kPipe);
  ASSERT_NE(pipe, nullptr);
  DragEdgeTo(*pipe, 194);
  ASSERT_EQ(pipe->width(), 194);
  const SummaryGridView* grid = pipe->CurrentGridView();
  EXPECT_EQ(grid->verticalHeader()->width(), 20);
  EXPECT_GE(grid->viewport()->width(), grid->width() - 2 * grid->frameWidth() - 20 -
                                            grid->verticalScrollBar()->sizeHint().width());
}

TEST_F(SummaryBarWidthTest, TheBarFollowsTheWindowsWidthWhateverTheOrder) {
  ShowActive(1366, 768);
  SummaryBar* wiring = ChooseAndCollect(kWiring);
  ASSERT_NE(wiring, nullptr);
  const int wide = wiring->width();
  // Narrowed with the bar shown: the bar narrows too.
  Resize(1024, 768);
  EXPECT_TRUE(DrawingKeepsThreeFifths());
  const int at1024 = wiring->width();
  EXPECT_LT(at1024, wide);
  Resize(800, 600);
  EXPECT_TRUE(DrawingKeepsThreeFifths());
  EXPECT_LT(wiring->width(), at1024);
  Collect(*wiring, kWiring);
  EXPECT_TRUE(DrawingKeepsThreeFifths());
  Resize(1366, 768);
  EXPECT_EQ(wiring->width(), wide);

  // Shown once, hidden by another tool, the window narrowed, then shown
  // again: the same width as narrowing it on show.
  SummaryBar* pipe = Choose(kPipe);
  ASSERT_NE(pipe, nullptr);
  Resize(1024, 768);
  EXPECT_TRUE(DrawingKeepsThreeFifths());
  ASSERT_EQ(Choose(kWiring), wiring);
  EXPECT_EQ(wiring->width(), at1024);
  EXPECT_TRUE(DrawingKeepsThreeFifths());
}

TEST_F(SummaryBarWidthTest, AWidthTheUserDragsTheBarToStands) {
  ShowActive(1366, 768);
  SummaryBar* wiring = ChooseAndCollect(kWiring);
  ASSERT_NE(wiring, nullptr);
  // Dragged narrow (the buttons wrap inside it) and wide, by the separator
  // with the mouse.
  const struct Case {
    const char* name;
    int width;
  } cases[] = {{"narrow", 150}, {"wide", 700}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DragEdgeTo(*wiring, c.width);
    ASSERT_EQ(wiring->width(), c.width);
    // A refresh, showing another bar and this one again, and the window
    // narrowed and widened again keep it.
    Collect(*wiring, kWiring);
    EXPECT_EQ(wiring->width(), c.width);
    ASSERT_NE(Choose(kPipe), nullptr);
    ASSERT_EQ(Choose(kWiring), wiring);
    EXPECT_EQ(wiring->width(), c.width);
    Resize(800, 600);
    EXPECT_EQ(frame->size(), QSize(800, 600));
    EXPECT_TRUE(ButtonsInside(*wiring));
    Resize(1366, 768);
    EXPECT_EQ(wiring->width(), c.width);
    EXPECT_TRUE(ButtonsInside(*wiring));
  }
}

TEST_F(SummaryBarWidthTest, OnlyTheUsersDragFixesTheWidthUntilTheBarIsDockedAgain) {
  ShowActive(1366, 768);
  SummaryBar* wiring = ChooseAndCollect(kWiring);
  ASSERT_NE(wiring, nullptr);
  const int fitted = wiring->width();
  QWidget* button = wiring->Button(kWiring.collect);
  auto dragged = [&] {
    DragEdgeTo(*wiring, 300);
    EXPECT_EQ(wiring->width(), 300);
  };
  const struct Case {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      // The bar laid out anew while the window keeps its width.
      {"a button wider than the bar for a while",
       [&] {
         button->setMinimumWidth(fitted + 100);
         Settle();
         button->setMinimumWidth(60);
       }},
      {"dragged, then floated and docked again",
       [&] {
         dragged();
         wiring->setFloating(true);
         Settle();
         wiring->setFloating(false);
       }},
      {"dragged, then docked on the left and on the right again",
       [&] {
         dragged();
         frame->addDockWidget(Qt::LeftDockWidgetArea, wiring);
         Settle();
         frame->addDockWidget(Qt::RightDockWidgetArea, wiring);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    Settle();
    // The bar follows the window again.
    Resize(800, 600);
    EXPECT_TRUE(DrawingKeepsThreeFifths());
    Resize(1366, 768);
    EXPECT_EQ(wiring->width(), fitted);
  }
}

// The user dragged the count bar wider; the length bar, never dragged, fits
// again once the count bar is hidden (it used to keep the dragged width,
// the drawing 45 % of the window).
TEST_F(SummaryBarWidthTest, ABarDoesNotKeepTheWidthAnotherBarWasDraggedTo) {
  ShowActive(1366, 740);
  SummaryBar* quantity = ChooseAndCollect(kCount);
  ASSERT_NE(quantity, nullptr);
  // The separator dragged left until the drawing is 620 px, the user's choice.
  DragEdgeTo(*quantity, quantity->width() + View().width() - 620);
  const int dragged = quantity->width();
  ASSERT_EQ(View().width(), 620);
  SummaryBar* length = ChooseAndCollect(kPipe);
  ASSERT_EQ(length, frame->SummaryBars().Length());
  EXPECT_TRUE(DrawingKeepsThreeFifths());
  const int fitted = length->width();
  // Shown beside it, the dragged bar keeps the user's width, and the length
  // bar, in the same column, with it.
  ToggleQuantityBar();
  ASSERT_TRUE(quantity->isVisible());
  EXPECT_EQ(quantity->width(), dragged);
  ToggleQuantityBar();
  ASSERT_FALSE(quantity->isVisible());
  EXPECT_EQ(length->width(), fitted);
  EXPECT_TRUE(DrawingKeepsThreeFifths());
  // Shown alone again, it is still the user's width.
  ASSERT_EQ(Choose(kCount), quantity);
  EXPECT_EQ(quantity->width(), dragged);
}

// A second bar docked on the left: the bars of both sides together leave
// the drawing three fifths (it used to keep 539 px of 1024, the left bar
// fitted as if the right one were not there), and share what the drawing
// can spare.
TEST_F(SummaryBarWidthTest, BarsOnBothSidesTogetherLeaveTheDrawingThreeFifths) {
  ShowActive(1024, 768);
  SummaryBar* quantity = ChooseAndCollect(kCount);
  SummaryBar* length = ChooseAndCollect(kPipe);
  ASSERT_TRUE(quantity && length);
  ToggleQuantityBar();
  ASSERT_TRUE(quantity->isVisible());
  // Its title dragged to the window's left edge.
  frame->addDockWidget(Qt::LeftDockWidgetArea, quantity);
  Settle();
  ASSERT_LT(quantity->x(), View().x());
  ASSERT_GT(length->x(), View().x());
  // Both grids are wider than the room: the drawing keeps no more than it
  // must, and the two bars share the rest.
  for (const QSize size : {QSize(1024, 768), QSize(800, 600), QSize(1366, 768)}) {
    Resize(size.width(), size.height());
    EXPECT_TRUE(DrawingKeepsThreeFifths()) << size.width();
    EXPECT_LT(View().width() * 5, frame->width() * 3 + 5) << View().width();
    EXPECT_LE(std::abs(quantity->width() - length->width()), 1) << quantity->width() << " " << length->width();
  }
}

// A tool bar moved to the right and the option bar docked on the left keep
// their own widths beside the drawing: the summary bar gives way to them,
// so that the drawing still keeps three fifths (it used to keep 600 px of
// 1024 beside the tool bar, and 730 px of 1600 beside both), and takes the
// room back when they leave the sides.
TEST_F(SummaryBarWidthTest, DocksAndToolBarsBesideTheDrawingLeaveItThreeFifths) {
  ShowActive(1024, 768);
  SummaryBar* length = ChooseAndCollect(kPipe);
  ASSERT_NE(length, nullptr);
  ASSERT_TRUE(DrawingKeepsThreeFifths());
  const int alone = length->width();
  QToolBar* drawing = frame->DrawingToolBar;
  frame->addToolBar(Qt::RightToolBarArea, drawing);
  Settle();
  ASSERT_GT(drawing->x(), length->x());
  EXPECT_TRUE(DrawingKeepsThreeFifths());
  // The option pages, made for a bar above the drawing, are wide: docked
  // on the left as narrow as they go, in a window wide enough for them.
  Resize(1600, 768);
  QDockWidget* options = frame->ToolDialogBar;
  frame->addDockWidget(Qt::LeftDockWidgetArea, options);
  options->show();
  frame->resizeDocks({options}, {options->minimumWidth()}, Qt::Horizontal);
  Settle();
  ASSERT_LT(options->x(), View().x());
  EXPECT_TRUE(DrawingKeepsThreeFifths());
  EXPECT_EQ(options->width(), options->minimumWidth());
  // The option bar floated, then the tool bar back above the drawing: the
  // summary bar has its room again.
  const int beside = length->width();
  options->setFloating(true);
  Settle();
  EXPECT_TRUE(DrawingKeepsThreeFifths());
  EXPECT_GT(length->width(), beside);
  Resize(1024, 768);
  EXPECT_TRUE(DrawingKeepsThreeFifths());
  frame->addToolBar(Qt::TopToolBarArea, drawing);
  Settle();
  EXPECT_EQ(length->width(), alone);
  EXPECT_TRUE(DrawingKeepsThreeFifths());
}

// The user dragged the bar wider; when the window narrows the bar gives
// way before the drawing does: the drawing keeps the share of the window
// the drag left it, and never less than two fifths (it used to shrink to
// 104 px of 800).  Widened again, the bar has the user's width.
TEST_F(SummaryBarWidthTest, ADraggedBarGivesWayBeforeTheDrawingWhenTheWindowNarrows) {
  ShowActive(1366, 740);
  SummaryBar* quantity = ChooseAndCollect(kCount);
  ASSERT_NE(quantity, nullptr);
  ASSERT_GE(View().width(), 820);
  const struct Case {
    const char* name;
    int view;       // the drawing dragged to, of 1366 px
    int viewShown;  // the drawing then
  } cases[] = {
      {"the separator 150 px left", 670, 670},
      // Dragged further, the bar gives way at once.
      {"the drawing to a quarter", 341, (2 * 1366 + 4) / 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Resize(1366, 740);
    const int draggedTo = quantity->width() + View().width() - c.view;
    DragEdgeTo(*quantity, draggedTo);
    const int shown = quantity->width();
    EXPECT_EQ(View().width(), c.viewShown);
    // The drawing keeps the share the drag left it, or two fifths.
    auto kept = [&](int width) { return std::max((c.view * width + 1365) / 1366, (2 * width + 4) / 5); };
    // 800 px at once, as in the window manager; 560 px at once from 1200.
    for (const int width : {800, 1200, 560}) {
      Resize(width, 740);
      EXPECT_EQ(View().width(), kept(width)) << width;
    }
    Resize(1366, 740);
    EXPECT_EQ(quantity->width(), shown);
    // Wider, the bar takes the width the user dragged it to as far as the
    // drawing keeps its share.
    Resize(1600, 740);
    EXPECT_EQ(quantity->width(), std::min(draggedTo, quantity->width() + View().width() - kept(1600)));
  }
}

// The quantity bar docked on the left, the length bar on the right, both
// collected, in a window 1024 px wide; the user drags the separator
// between the left bar and the drawing 150 px right.  The drag takes its
// room from the drawing, and the right bar keeps the width it has
// undragged, also when the window narrows and widens again (it used to
// drop from 198 to 68 px and stay there at 700, 560 and 1024 px).
TEST_F(SummaryBarWidthTest, ADragBesideTheDrawingLeavesTheOtherSideItsWidth) {
  ShowActive(1024, 740);
  SummaryBar* quantity = QuantityBesideLength();
  ASSERT_NE(quantity, nullptr);
  SummaryBar* length = frame->SummaryBars().Length();
  // Its title dragged to the window's left edge.
  frame->addDockWidget(Qt::LeftDockWidgetArea, quantity);
  Settle();
  Collect(*quantity, kCount);
  ASSERT_LT(quantity->x(), View().x());
  ASSERT_GT(length->x(), View().x());
  std::map<int, int> undragged;
  for (const int width : {700, 560, 1366, 1024}) {
    Resize(width, 740);
    undragged[width] = length->width();
  }
  const int left = quantity->width(), view = View().width();
  DragSeparator({quantity->geometry().right() + 3, quantity->geometry().center().y()}, {150, 0});
  EXPECT_EQ(quantity->width(), left + 150);
  EXPECT_EQ(View().width(), view - 150);
  EXPECT_EQ(length->width(), undragged[1024]);
  for (const int width : {700, 560, 1366, 1024}) {
    Resize(width, 740);
    EXPECT_EQ(length->width(), undragged[width]) << width;
    EXPECT_GE(View().width() * 5, width * 2) << width;
  }
  EXPECT_EQ(quantity->width(), left + 150);
}

// 表示 > 長さ集計バーの表示切り替え, then 数量集計バーの表示切り替え, with the
// window as it opens (three quarters of the screen, centred) and as low as
// it goes at the screen's bottom: the window stays inside the screen's
// available area (it used to grow from 576 to 677 px high at y 96 on a
// 768 px screen); a window that must grow moves up, and the bars scroll
// where their contents are taller than they are.
TEST_F(SummaryBarWidthTest, ShowingTheSummaryBarsKeepsTheWindowOnTheScreen) {
  const QRect area = frame->screen()->availableGeometry();
  if (const QByteArray expected = qgetenv("TAKEOFF_TEST_SCREEN"); !expected.isEmpty()) {
    ASSERT_EQ(std::to_string(area.width()) + "x" + std::to_string(area.height()), expected.toStdString());
  }
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  Settle();
  SummaryBar* length = frame->SummaryBars().Length();
  SummaryBar* quantity = frame->SummaryBars().Quantity();
  const struct Case {
    const char* name;
    std::function<void()> place;
  } cases[] = {
      {"as it opens", [] {}},
      {"as low as it goes, at the screen's bottom",
       [&] {
         frame->resize(frame->width(), frame->minimumHeight());
         Settle();
         frame->move(frame->x(), area.bottom() + 1 - frame->frameGeometry().height());
         Settle();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    length->hide();
    quantity->hide();
    Settle();
    c.place();
    const QRect before = frame->frameGeometry();
    ASSERT_TRUE(area.contains(before)) << RectText(before) << " on " << RectText(area);
    ToggleLengthBar();
    ToggleQuantityBar();
    ASSERT_TRUE(length->isVisible() && quantity->isVisible());
    const QRect after = frame->frameGeometry();
    EXPECT_TRUE(area.contains(after)) << RectText(before) << " became " << RectText(after) << " on " << RectText(area);
    EXPECT_TRUE(ContentsReachable(*length));
    EXPECT_TRUE(ContentsReachable(*quantity));
  }
}

// The duct tool, 表示 > 長さ集計バーの表示切り替え and 数量集計バーの表示切り替え
// with the window as it opens, and "集計+" on each bar: the three bars
// stacked on the right share its height so that a bar's rows are in sight
// before an empty grid takes more, and no bar is left at its least height
// while another has room to spare (on a 1366 × 768 screen the length and
// quantity bars were left at 87 px, their least, the empty duct grid
// taking 204 px).
TEST_F(SummaryBarWidthTest, StackedBarsShowTheirRowsBeforeAnEmptyGridGrows) {
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  Settle();
  FrameSummaryBars& bars = frame->SummaryBars();
  auto least = [](const SummaryBar& bar) { return std::max(bar.minimumHeight(), bar.minimumSizeHint().height()); };
  // Where the rows of the grid on show end in the bar's visible part.
  auto rowsEnd = [](const SummaryBar& bar) {
    const SummaryGridView* grid = bar.CurrentGridView();
    return grid->viewport()->mapTo(bar.widget(), QPoint(0, grid->verticalHeader()->length())).y();
  };
  // Every row of the grid on show is in sight.
  auto rowsInSight = [&](const SummaryBar& bar) {
    const SummaryGridView* grid = bar.CurrentGridView();
    return grid->verticalHeader()->length() <= grid->viewport()->height() && rowsEnd(bar) <= bar.widget()->height();
  };
  // The grid's empty part in sight below its rows.
  auto emptyInSight = [&](const SummaryBar& bar) {
    const SummaryGridView* grid = bar.CurrentGridView();
    const int gridEnd = grid->viewport()->mapTo(bar.widget(), QPoint(0, grid->viewport()->height())).y();
    return std::max(0, std::min(gridEnd, bar.widget()->height()) - rowsEnd(bar));
  };
  // What of the bar's height could go to another: above its least, the
  // empty grid in sight.
  auto spare = [&](const SummaryBar& bar) { return std::min(bar.height() - least(bar), emptyInSight(bar)); };
  const struct Case {
    const char* name;
    bool lengthRows;  // the length bar collected with the pipe tool first
  } cases[] = {{"no rows", false}, {"the length bar's rows", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.lengthRows) {
      ASSERT_NE(ChooseAndCollect(kPipe), nullptr);
    }
    SummaryBar* duct = Choose(kDuct);
    ASSERT_EQ(duct, bars.Duct());
    ToggleLengthBar();
    ToggleQuantityBar();
    SummaryBar* length = bars.Length();
    SummaryBar* quantity = bars.Quantity();
    ASSERT_TRUE(length->isVisible() && quantity->isVisible() && duct->isVisible());
    // With the duct tool the length bar's "集計+" empties it.
    if (!c.lengthRows) Collect(*length, kPipe);
    Collect(*quantity, kCount);
    Collect(*duct, kDuct);
    ASSERT_TRUE(length->x() == quantity->x() && quantity->x() == duct->x());
    ASSERT_EQ(length->CurrentGridView()->model()->rowCount() > 0, c.lengthRows);
    const std::vector<SummaryBar*> stacked{length, quantity, duct};
    std::string heights;
    for (const SummaryBar* bar : stacked) heights += " " + std::to_string(bar->height());
    SCOPED_TRACE("heights" + heights);
    if (!rowsInSight(*length)) {
      for (const SummaryBar* bar : {quantity, duct}) EXPECT_EQ(spare(*bar), 0) << bar->objectName().toStdString();
    }
    for (const SummaryBar* bar : stacked) {
      if (bar->height() > least(*bar)) continue;
      for (const SummaryBar* other : stacked)
        EXPECT_EQ(spare(*other), 0) << bar->objectName().toStdString() << " at its least, "
                                    << other->objectName().toStdString();
    }
    for (SummaryBar* bar : stacked) bar->hide();
    Settle();
  }
}

// The user drags the separator between two stacked bars: the heights
// stand while the column holds the same bars, and fit again once it
// changes.
TEST_F(SummaryBarWidthTest, HeightsTheUserDragsStackedBarsToStand) {
  ShowActive(1024, 740);
  SummaryBar* quantity = QuantityBesideLength();
  ASSERT_NE(quantity, nullptr);
  SummaryBar* length = frame->SummaryBars().Length();
  ASSERT_EQ(quantity->x(), length->x());
  const int fitted = length->height();
  DragSeparator({length->geometry().center().x(), length->geometry().bottom() + 3}, {0, -40});
  ASSERT_EQ(length->height(), fitted - 40);
  Collect(*length, kPipe);
  EXPECT_EQ(length->height(), fitted - 40);
  ToggleQuantityBar();
  ToggleQuantityBar();
  ASSERT_TRUE(quantity->isVisible());
  EXPECT_EQ(length->height(), fitted);
}

// The columns that hold totals come last, after the calculation, and were
// the first pushed out of sight when the bar was narrower than its grid:
// at 1366 px the wiring bar (540 px) showed 小計 cut and hid 平面 and 立面,
// the length and quantity bars side by side hid 数量 at 1024 and 1366 px,
// and so did the duct bar at 1024 px and the length bar at 800 × 600.  At
// the width the layout gives each bar its totals are whole in sight, in
// every view.
TEST_F(SummaryBarWidthTest, EveryBarKeepsItsTotalsInSight) {
  ASSERT_NO_FATAL_FAILURE(AddRowsForEveryBar());
  const struct Case {
    const char* name;
    QSize window;
    const Tool* tool;
    bool quantityOnTheLeft;  // the quantity bar shown too, docked left
  } cases[] = {
      {"the wiring tool alone", {1366, 768}, &kWiring, false},
      {"the pipe tool, the quantity bar on the left", {1024, 768}, &kPipe, true},
      {"the pipe tool, the quantity bar on the left", {1366, 768}, &kPipe, true},
      {"the duct tool alone", {1024, 768}, &kDuct, false},
      {"the pipe tool alone", {800, 600}, &kPipe, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.window.width()) + " " + c.name);
    ShowActive(c.window.width(), c.window.height());
    SummaryBar* bar = ChooseAndCollect(*c.tool);
    ASSERT_NE(bar, nullptr);
    std::vector<SummaryBar*> shown{bar};
    SummaryBar* quantity = frame->SummaryBars().Quantity();
    if (c.quantityOnTheLeft) {
      ToggleQuantityBar();
      ASSERT_TRUE(quantity->isVisible());
      frame->addDockWidget(Qt::LeftDockWidgetArea, quantity);
      Settle();
      Collect(*quantity, kCount);
      ASSERT_LT(quantity->x(), View().x());
      shown.push_back(quantity);
    }
    ASSERT_TRUE(DrawingKeepsThreeFifths());
    for (SummaryBar* each : shown) ExpectTotalsWholeInEveryView(*each);
    if (c.quantityOnTheLeft) {
      quantity->hide();
      frame->addDockWidget(Qt::RightDockWidgetArea, quantity);
      Settle();
    }
  }
}

// The wiring bar at 1366 px, as wide as the layout gives it: the totals
// whole, the calculation cut to its least with an ellipsis, whole in its
// tip, its editor and a copy, and the names cut, the widest first.  Dragged
// a little narrower than its grid by the user, the bar cuts only the
// calculation.
TEST_F(SummaryBarWidthTest, TheCalculationGivesWayFirstThenTheNames) {
  ASSERT_NO_FATAL_FAILURE(AddRowsForEveryBar());
  ShowActive(1366, 768);
  SummaryBar* bar = ChooseAndCollect(kWiring);
  ASSERT_NE(bar, nullptr);
  SummaryGridView* grid = bar->CurrentGridView();
  const SummaryGrid& cells = grid->Grid();
  const int calculation = 6, row = cells.FixedRows();
  ASSERT_EQ(cells.ColumnRole(calculation), SummaryColumnRole::Calculation);
  const std::string whole = cells.Text(row, calculation);
  const QFontMetrics metrics(grid->font());
  auto shown = [&](int c) { return grid->columnWidth(c - 1); };
  auto wanted = [&](int c) { return grid->WantedColumnWidth(c); };
  {
    SCOPED_TRACE(ColumnFigures(*grid));
    EXPECT_TRUE(TotalsWhole(*grid));
    EXPECT_GT(metrics.horizontalAdvance(QString::fromStdString(whole)), TextRoom(*grid, shown(calculation)));
    EXPECT_EQ(grid->textElideMode(), Qt::ElideRight);
    const QModelIndex cell = grid->IndexOf(row, calculation);
    EXPECT_EQ(cell.data(Qt::ToolTipRole).toString().toStdString(), whole);
    EXPECT_EQ(cell.data(Qt::EditRole).toString().toStdString(), whole);
    grid->selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(bar->CopyText(SummaryBar::kCopy), whole);
    // The names cut to one width (to a pixel), the calculation no wider; a
    // narrower name whole.
    int level = 0;
    for (int c = 1; c < calculation; ++c) level = std::max(level, shown(c));
    for (int c = 1; c < calculation; ++c) EXPECT_GE(shown(c), std::min(wanted(c), level - 1)) << c;
    EXPECT_LT(level, wanted(1));
    EXPECT_LE(shown(calculation), level);
  }
  DragEdgeTo(*bar, bar->WantedWidth() - 40);
  {
    SCOPED_TRACE(ColumnFigures(*grid));
    EXPECT_TRUE(TotalsWhole(*grid));
    for (int c = 1; c < calculation; ++c) EXPECT_EQ(shown(c), wanted(c)) << c;
    EXPECT_LT(shown(calculation), wanted(calculation));
    EXPECT_GE(shown(calculation), wanted(calculation) - 40);
  }
}

// The user widens a column of the wiring bar by its header's edge with the
// mouse: the calculation gives way to it, and it keeps that width after
// another "集計+", on the view shown again and once the window, narrowed,
// is as wide as before; narrowed, it gives way before the totals do.
TEST_F(SummaryBarWidthTest, AColumnWidenedByHandKeepsItsWidth) {
  ASSERT_NO_FATAL_FAILURE(AddRowsForEveryBar());
  ShowActive(1366, 768);
  SummaryBar* bar = ChooseAndCollect(kWiring);
  ASSERT_NE(bar, nullptr);
  // Wide enough for every column.
  DragEdgeTo(*bar, bar->WantedWidth());
  SummaryGridView* grid = bar->CurrentGridView();
  QHeaderView* header = grid->horizontalHeader();
  const int section = 2;  // 配線
  const int before = header->sectionSize(section), calculation = header->sectionSize(5);
  const QPoint edge(header->sectionViewportPosition(section) + before - 1, header->height() / 2);
  QTest::mousePress(header->viewport(), Qt::LeftButton, {}, edge);
  for (int step = 1; step <= 4; ++step) QTest::mouseMove(header->viewport(), edge + QPoint(10 * step, 0));
  QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, edge + QPoint(40, 0));
  Settle();
  const int widened = before + 40;
  ASSERT_EQ(header->sectionSize(section), widened) << ColumnFigures(*grid);
  EXPECT_EQ(header->sectionSize(5), calculation - 40);
  EXPECT_TRUE(TotalsWhole(*grid));
  const struct Step {
    const char* name;
    std::function<void()> run;
    bool keeps;  // the column has its width
  } steps[] = {
      {"集計+", [&] { Collect(*bar, kWiring); }, true},
      {"another view and this one again",
       [&] {
         QTest::mouseClick(bar->Button(1736), Qt::LeftButton);
         QTest::mouseClick(bar->Button(1734), Qt::LeftButton);
         Settle();
       },
       true},
      {"the window narrowed", [&] { Resize(800, 600); }, false},
      {"the window widened again", [&] { Resize(1366, 768); }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.run();
    ASSERT_EQ(bar->CurrentGridView(), grid);
    SCOPED_TRACE(ColumnFigures(*grid));
    if (step.keeps) {
      EXPECT_EQ(header->sectionSize(section), widened);
    }
    EXPECT_TRUE(TotalsWhole(*grid));
  }
}

// A length of 11111111.0 typed into the length bar's calculation at 800 ×
// 600: the quantity column widens to the whole number and stays in sight
// (it showed "1111111" at the bar's edge).
TEST_F(SummaryBarWidthTest, ALongTotalIsWholeAtTheBarsEdge) {
  ShowActive(800, 600);
  SummaryBar* bar = ChooseAndCollect(kPipe);
  ASSERT_NE(bar, nullptr);
  SummaryGridView* grid = bar->CurrentGridView();
  const SummaryGrid& cells = grid->Grid();
  const int row = cells.FixedRows();
  grid->setFocus();
  grid->setCurrentIndex(grid->IndexOf(row, 3));
  QTest::keyClick(grid, Qt::Key_1);  // opens the cell's editor
  QWidget* editor = QApplication::focusWidget();
  ASSERT_TRUE(editor && grid->isAncestorOf(editor));
  QTest::keyClicks(editor, "1111111");
  QTest::keyClick(editor, Qt::Key_Return);
  Settle();
  ASSERT_EQ(cells.Text(row, 3), "11111111");
  ASSERT_TRUE(cells.Text(row, 4).starts_with("11111111")) << cells.Text(row, 4);
  EXPECT_TRUE(TotalsWhole(*grid));
}

// The quantity bar loads a file whose total is a 309-digit number: its
// 数量 column widens for it.  The table reset and loaded from a file of
// small totals, every column follows what it now holds: each is as wide as
// when that file is the first one loaded, 数量 narrow again and 名称,
// 規格寸法 and 計算 not cut for it.  A width the user drags a column to
// is kept through the loads.
TEST_F(SummaryBarWidthTest, AColumnWidenedForLongTotalsFollowsTheNextFile) {
  ShowActive(1366, 768);
  SummaryBar* bar = Choose(kCount);
  ASSERT_EQ(bar, frame->SummaryBars().Quantity());
  const std::filesystem::path small = dir / "small.ss2", huge = dir / "huge.ss2";
  std::ofstream(small, std::ios::binary) << Utf8ToCp932(
      "－1F－配管,洗面器,7,ＬＢ,ＬＢ,3\r\n"
      "－1F－配管,弁,7,20A,20A,2\r\n");
  std::ofstream(huge, std::ios::binary) << Utf8ToCp932("－1F－配管,洗面器,7,ＬＢ,ＬＢ,1" + std::string(308, '0') +
                                                       "\r\n");
  // 読込 with the file chosen, the table's reset answered yes.
  prompts.answer = PromptAnswer::Yes;
  auto load = [&](const std::filesystem::path& file) {
    prompts.openFiles = {file.string()};
    QTest::mouseClick(bar->Button(1723), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(prompts.openFiles.empty());
  };
  const int quantity = 4;  // 数量

  load(small);
  // The loaded rows on show.
  SummaryGridView* grid = bar->CurrentGridView();
  const SummaryGrid& cells = grid->Grid();
  QHeaderView* header = grid->horizontalHeader();
  auto shown = [&] {
    std::vector<int> widths;
    for (int section = 0; section < header->count(); ++section) widths.push_back(header->sectionSize(section));
    return widths;
  };
  ASSERT_EQ(cells.DataRowCount(), 2);
  ASSERT_EQ(cells.Text(cells.FixedRows(), quantity), "3");
  const std::vector<int> first = shown();
  {
    SCOPED_TRACE(ColumnFigures(*grid));
    // Nothing cut: every header and every text on one line whole.
    const QFontMetrics metrics(grid->font());
    for (int c = 1; c < cells.ColumnCount(); ++c) {
      EXPECT_GE(header->sectionSize(c - 1), header->sectionSizeHint(c - 1)) << c;
      for (int r = cells.FixedRows(); r < cells.RowCount(); ++r) {
        if (cells.Cell(r, c)->format & kCellWordBreak) continue;
        EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(cells.Text(r, c))),
                  TextRoom(*grid, header->sectionSize(c - 1)))
            << cells.Text(r, c);
      }
    }
  }

  load(huge);
  ASSERT_EQ(cells.Text(cells.FixedRows(), quantity).size(), 309u);
  ASSERT_EQ(bar->CurrentGridView(), grid);
  EXPECT_GE(header->sectionSize(quantity - 1), 3 * first[quantity - 1]) << ColumnFigures(*grid);

  load(small);
  ASSERT_EQ(bar->CurrentGridView(), grid);
  EXPECT_EQ(shown(), first) << ColumnFigures(*grid);

  // 名称 dragged 40 pixels wider by its header's edge with the mouse.
  const int name = 0, dragged = header->sectionSize(name) + 40;
  const QPoint edge(header->sectionViewportPosition(name) + header->sectionSize(name) - 1, header->height() / 2);
  QTest::mousePress(header->viewport(), Qt::LeftButton, {}, edge);
  for (int step = 1; step <= 4; ++step) QTest::mouseMove(header->viewport(), edge + QPoint(10 * step, 0));
  QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, edge + QPoint(40, 0));
  Settle();
  ASSERT_EQ(header->sectionSize(name), dragged) << ColumnFigures(*grid);
  load(huge);
  load(small);
  EXPECT_EQ(header->sectionSize(name), dragged) << ColumnFigures(*grid);
}

}  // namespace
