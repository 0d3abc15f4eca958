// The duct, duct-fitting and wiring takeoff from their menu items on the
// main window: clicks on the view give dimensions with the codes of the
// option pages, and the saved drawing reads back with them.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "document/DrawingLifecycle.h"
#include "geometry/util/Csv.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActions.h"
#include "shell/FrameSummaryBars.h"
#include "shell/MainWindowFixture.h"
#include "summary/SummaryFiles.h"
#include "summary/SummaryGrid.h"
#include "summary/ui/CAtaiShuukeiDFuzokuDlgbar.h"
#include "summary/ui/CAtaiShuukeiHaisenDlgbar.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/ui/FlatCombo.h"
#include "toolbars/ui/PageWidget.h"
#include "toolbars/ui/ToolDialogbarWidget.h"

namespace {

class DuctWiringTakeoffMenuTest : public shelltest::MainWindowTest {
 protected:
  DuctWiringTakeoffMenuTest() : MainWindowTest("takeoff.jww") {}
  /// The drawing saved and read back.
  std::unique_ptr<CTORMELINDoc> SavedAndRead() {
    EXPECT_TRUE(frame->Lifecycle().SaveAs());
    auto saved = std::make_unique<CTORMELINDoc>();
    EXPECT_EQ(saved->ReadJwwFile(SavedPath()), 1);
    return saved;
  }
  QPoint Centre() { return {frame->View().width() / 2, frame->View().height() / 2}; }
  /// Power, circuit, cable, protection and detail chosen on the wiring page.
  void ChooseWiring() { shelltest::ChooseWiringEntries(frame->Tools().Pages().SunpouHaisen); }
  /// A chamber of 500×300×200 (or of this width and depth as typed) and
  /// this count of pieces placed by a click in the middle of the view with
  /// the fitting command, chosen from its menu item.
  void PlaceAChamber(const char* count, const char* depth = "200", const char* width = "500") {
    Choose("ダクト 長さ属性付属品 指示(&3)");
    CToolDlgSunpou_d_fuzoku& page = frame->Tools().Pages().Sunpou_d_fuzoku;
    const int kind = page.Kind.FindExact("ﾁｬﾝﾊﾞｰ");
    ASSERT_GE(kind, 0);
    page.Kind.Select(kind);
    page.Width.Type(width);
    page.Height.Type("300");
    page.Depth.Type(depth);
    page.Count.Type(count);
    QTest::mouseClick(&frame->View(), Qt::LeftButton, {}, Centre());
  }
  /// The duct command chosen from its menu item, with the zinc-sheet kind
  /// and the sizes typed on its page.
  CToolDlgSunpou_d& ChooseDuct(const char* width, const char* height) {
    Choose("ダクト 始点・終点指示 (&1)");
    CToolDlgSunpou_d& page = frame->Tools().Pages().Sunpou_d;
    const int kind = page.Kind.FindExact("亜鉛鉄板ﾀﾞｸﾄ");
    EXPECT_GE(kind, 0);
    page.Kind.Select(kind);
    page.Width.Type(width);
    page.Height.Type(height);
    return page;
  }
  /// Two clicks on the view from `a`, 200 pixels to the right.
  void Measure(QPoint a) {
    QTest::mouseClick(&frame->View(), Qt::LeftButton, {}, a);
    QTest::mouseClick(&frame->View(), Qt::LeftButton, {}, a + QPoint(200, 0));
  }
};

TEST_F(DuctWiringTakeoffMenuTest, DuctRunsFromTheirMenuItemsReachTheSavedDrawing) {
  ChooseDuct("500", "300");
  CTORMELINView& view = frame->View();
  EXPECT_NE(view.PromptText().find("【ダクト長さ測定 始点・終点指示】"), std::string::npos);
  const QPoint a = Centre();
  QTest::mouseClick(&view, Qt::LeftButton, {}, a);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(200, 0));

  // The text placed apart: a leader and its dot share the link number.
  Choose("ダクト 始点・終点指示・文字配置指示 (&2)");
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(0, 100));
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(200, 100));
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(250, 160));
  CTORMELINDoc& doc = frame->Document();
  ASSERT_EQ(doc.entities.size(), 5u);

  const auto saved = SavedAndRead();
  ASSERT_EQ(saved->entities.size(), 5u);
  const auto* run = dynamic_cast<const CDataSunpou*>(saved->entities[0].get());
  const auto* placed = dynamic_cast<const CDataSunpou*>(saved->entities[1].get());
  ASSERT_TRUE(run && placed);
  EXPECT_EQ(run->line.curveNumber, 1050030000u);
  EXPECT_EQ(run->points[0].curveNumber, 32001u);
  EXPECT_EQ(placed->line.curveNumber, 1050030000u);
  EXPECT_NE(placed->curveNumber, 0u);
  for (std::size_t i = 2; i < 5; ++i) EXPECT_EQ(saved->entities[i]->curveNumber, placed->curveNumber);
  EXPECT_EQ(frame->Records.PenNumberTable.GetName(1050030000u), "500×300");

  // Escape at step 0 undoes the placed run with its companions.
  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_EQ(doc.entities.size(), 1u);
}

TEST_F(DuctWiringTakeoffMenuTest, AFittingFromItsMenuItemReachesTheSavedDrawing) {
  ASSERT_NO_FATAL_FAILURE(PlaceAChamber("2"));
  ASSERT_EQ(frame->Document().entities.size(), 2u);

  const auto saved = SavedAndRead();
  ASSERT_EQ(saved->entities.size(), 2u);
  const auto* dim = dynamic_cast<const CDataSunpou*>(saved->entities[0].get());
  ASSERT_NE(dim, nullptr);
  EXPECT_EQ(dim->text.text, "[ﾁｬﾝﾊﾞｰ500×300×200]2");
  EXPECT_EQ(dim->line.curveNumber, 2050030020u);
  EXPECT_EQ(dim->points[0].curveNumber, 36011u);
  EXPECT_EQ(saved->entities[1]->curveNumber, dim->curveNumber);
  EXPECT_EQ(saved->entities[1]->penStyle, 106);
}

// Sizes typed in full-width digits, as an input method types them, are
// their numbers: the run is drawn with the code of 400×300 and the duct
// bar totals it.  A size off the 10 mm grid, which would take the code of
// the size below it, is refused with its message and draws nothing.
TEST_F(DuctWiringTakeoffMenuTest, DuctSizesTypedInFullWidthDigitsDrawTheRunAndSizesOffTheGridAreRefused) {
  CToolDlgSunpou_d& page = ChooseDuct("４０５", "３００");
  Measure(Centre());
  EXPECT_TRUE(frame->Document().entities.empty());
  EXPECT_EQ(sink.messages, std::vector<std::string>{"寸法は10mm単位で指定してください！"});
  // The end is asked for again; a width that is no number is asked for.
  for (const char* typed : {"２＊", "表示"}) {
    SCOPED_TRACE(typed);
    sink.messages.clear();
    page.Width.Type(typed);
    QTest::mouseClick(&frame->View(), Qt::LeftButton, {}, Centre() + QPoint(200, 0));
    EXPECT_TRUE(frame->Document().entities.empty());
    EXPECT_EQ(sink.messages, std::vector<std::string>{"寸法を指定してください！"});
  }

  page.Width.Type("４００");
  QTest::mouseClick(&frame->View(), Qt::LeftButton, {}, Centre() + QPoint(200, 0));
  const auto saved = SavedAndRead();
  ASSERT_EQ(saved->entities.size(), 1u);
  const auto* run = dynamic_cast<const CDataSunpou*>(saved->entities[0].get());
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->line.curveNumber, 1040030000u);
  EXPECT_EQ(frame->Records.PenNumberTable.GetName(1040030000u), "400×300");

  CAtaiShuukeiDFuzokuDlgbar* duct = frame->SummaryBars().Duct();
  QTest::mouseClick(duct->Button(1761), Qt::LeftButton);  // 集計+
  const SummaryGrid& pickup = duct->Summary().Grid(0);
  ASSERT_EQ(pickup.RowCount(), 2);
  EXPECT_EQ(pickup.Data(1, 2), 1040030000u);
  EXPECT_EQ(pickup.Text(1, 5), run->text.text);
}

// A count of pieces typed with a leading ×, as the pipe page's lists write
// a count, is that count: the fitting's text carries the count alone and
// the duct bar totals 2 pieces.
TEST_F(DuctWiringTakeoffMenuTest, AFittingCountTypedWithALeadingTimesIsThatCount) {
  ASSERT_NO_FATAL_FAILURE(PlaceAChamber("×２"));
  const auto saved = SavedAndRead();
  ASSERT_EQ(saved->entities.size(), 2u);
  const auto* dim = dynamic_cast<const CDataSunpou*>(saved->entities[0].get());
  ASSERT_NE(dim, nullptr);
  EXPECT_EQ(dim->text.text, "[ﾁｬﾝﾊﾞｰ500×300×200]２");

  CAtaiShuukeiDFuzokuDlgbar* duct = frame->SummaryBars().Duct();
  QTest::mouseClick(duct->Button(1761), Qt::LeftButton);  // 集計+
  const SummaryGrid& pickup = duct->Summary().Grid(0);
  ASSERT_EQ(pickup.RowCount(), 2);
  EXPECT_EQ(pickup.Data(1, 2), 2050030020u);
  EXPECT_EQ(pickup.Text(1, 5), "2.0");
}

// 個 typed after a box of one was placed: a × without its second factor, a
// word, or a count that the duct bar takes away with the box's name (it
// reads a text without the part from its first "[" to its last "]":
// [ﾎﾞｯｸｽ500×300×100]2[個] and [ﾎﾞｯｸｽ500×300×100]2] were written and
// totalled nothing) places nothing and says in the status bar that 個
// reads as no count, as the "＆" fields say it.  [a]2, which the bar
// counts 2, is placed, as it was refused before.  An empty 個 still writes
// the box without a count.  The drawing saved holds the box of one, the
// box of [a]2 and the one without a count, and the duct bar totals 3.
TEST_F(DuctWiringTakeoffMenuTest, AFittingCountThatIsNoNumberPlacesNothingAndSaysSo) {
  frame->Document().GroupDrawScale[0] = 50;
  ASSERT_TRUE(View().Canvas().SetWorldWindow(0, 0, 130, 130));
  Choose("ダクト 長さ属性付属品 指示(&3)");
  CToolDlgSunpou_d_fuzoku& page = frame->Tools().Pages().Sunpou_d_fuzoku;
  const int kind = page.Kind.FindExact("ﾎﾞｯｸｽ");
  ASSERT_GE(kind, 0);
  page.Kind.Select(kind);
  page.Width.Type("500");
  page.Height.Type("300");
  page.Depth.Type("100");
  auto* count = frame->ToolPagesWidget()->Page(ToolPageId::SunpouDuctFitting)->findChild<FlatCombo*>("Count");
  ASSERT_NO_FATAL_FAILURE(CommitInto(count, "1"));
  Click(Pixel({30, 40}));
  ASSERT_EQ(frame->Document().entities.size(), 2u);

  for (const char* typed : {"2*", "２＊", "表示", "2[個]", "2]"}) {
    SCOPED_TRACE(typed);
    ASSERT_NO_FATAL_FAILURE(CommitInto(count, typed));
    sink.status.clear();
    Click(Pixel({50, 40}));
    EXPECT_EQ(frame->Document().entities.size(), 2u);
    const std::string told = std::string("<<個の「") + typed + "」を[ﾎﾞｯｸｽ500×300×100]に掛ける数として読めません>>";
    EXPECT_NE(std::find(sink.status.begin(), sink.status.end(), told), sink.status.end());
  }
  ASSERT_NO_FATAL_FAILURE(CommitInto(count, "[a]2"));
  Click(Pixel({50, 40}));
  ASSERT_EQ(frame->Document().entities.size(), 4u);
  count->lineEdit()->selectAll();
  QTest::keyClick(count->lineEdit(), Qt::Key_Backspace);
  ASSERT_EQ(page.Count.Text(), "");
  Click(Pixel({70, 40}));

  const auto saved = SavedAndRead();
  std::vector<std::string> texts;
  for (const CDataSunpou* dim : Entities<CDataSunpou>(*saved)) texts.push_back(dim->text.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"[ﾎﾞｯｸｽ500×300×100]1", "[ﾎﾞｯｸｽ500×300×100][a]2",
                                             "[ﾎﾞｯｸｽ500×300×100]"}));
  EXPECT_EQ(saved->entities.size(), 6u);
  ASSERT_TRUE(MenuItem("ﾀﾞｸﾄ付属品 集計ツール (&U)")->isEnabled());
  MenuItem("ﾀﾞｸﾄ付属品 集計ツール (&U)")->trigger();
  const SummaryGrid& pickup = frame->SummaryBars().Duct()->Summary().Grid(0);
  ASSERT_EQ(pickup.RowCount(), 2);
  EXPECT_EQ(pickup.Text(1, 4), "1+2+");
  EXPECT_EQ(pickup.Text(1, 5), "3.0");
}

// A count that reads as none is told in the status bar and places nothing;
// once the count is mended, the next placement shows the command's title
// and prompt there, as in the view's prompt box, where the refusal stayed
// in view through every placement after it.  A placement after no refusal
// leaves the status bar alone, or, where it shows the command's prompt
// (the pipe's, chosen after the fitting's prompt took the refusal's
// place), keeps it on the step the command is at.  The drawing saved
// holds the items placed.
TEST_F(DuctWiringTakeoffMenuTest, APlacementAfterARefusedCountShowsThePromptInTheStatusBar) {
  frame->Document().GroupDrawScale[0] = 50;
  ASSERT_TRUE(View().Canvas().SetWorldWindow(0, 0, 130, 130));
  const struct {
    const char* item;
    ToolPageId page;
    const char* field;
    int clicks;  // per placement: a fitting's point, a run's two ends
    const char* first;
    const char* refused;
    const char* told;
    const char* mended;
    double y;
    bool promptInView;  // when the command is chosen
  } cases[] = {
      {"ダクト 長さ属性付属品 指示(&3)", ToolPageId::SunpouDuctFitting, "Count", 1, "1", "cos",
       "<<個の「cos」を[ﾎﾞｯｸｽ500×300×100]に掛ける数として読めません>>", "2", 40, false},
      {"配管 始点・終点指示 (&1)", ToolPageId::Sunpou, "Suffix", 2, "3", "2*",
       "<<＆の「2*」を1.0に掛ける数として読めません>>", "2", 80, true},
  };
  CToolDlgSunpou_d_fuzoku& fitting = frame->Tools().Pages().Sunpou_d_fuzoku;
  fitting.Kind.Select(fitting.Kind.FindExact("ﾎﾞｯｸｽ"));
  fitting.Width.Type("500");
  fitting.Height.Type("300");
  fitting.Depth.Type("100");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Choose(c.item);
    auto* field = frame->ToolPagesWidget()->Page(c.page)->findChild<FlatCombo*>(c.field);
    // The status texts the placement showed, the last of them in view.
    const auto place = [&](double x) {
      const std::size_t shown = sink.status.size();
      for (int k = 0; k < c.clicks; ++k) Click(Pixel({x + 20.0 * k, c.y}));
      return std::vector<std::string>(sink.status.begin() + static_cast<std::ptrdiff_t>(shown), sink.status.end());
    };
    // The texts shown other than the command's prompts, which follow its
    // steps while the status bar shows one.
    const auto others = [&](const std::vector<std::string>& shown) {
      std::vector<std::string> out;
      for (const std::string& text : shown)
        if (!text.starts_with(View().CurrentCommand()->GetTitle())) out.push_back(text);
      return out;
    };
    const std::size_t before = frame->Document().entities.size();
    ASSERT_NO_FATAL_FAILURE(CommitInto(field, c.first));
    const std::vector<std::string> shownFirst = place(10);
    const std::string prompt = View().PromptText();
    ASSERT_GT(frame->Document().entities.size(), before);
    EXPECT_EQ(others(shownFirst), std::vector<std::string>{});
    EXPECT_EQ(shownFirst.empty() ? "" : shownFirst.back(), c.promptInView ? prompt : "");

    const std::size_t placed = frame->Document().entities.size();
    ASSERT_NO_FATAL_FAILURE(CommitInto(field, c.refused));
    const std::vector<std::string> shownRefused = place(50);
    EXPECT_EQ(others(shownRefused), std::vector<std::string>{c.told});
    ASSERT_FALSE(shownRefused.empty());
    EXPECT_EQ(shownRefused.back(), c.told);
    EXPECT_EQ(frame->Document().entities.size(), placed);

    ASSERT_NO_FATAL_FAILURE(CommitInto(field, c.mended));
    place(90);
    EXPECT_EQ(frame->Document().entities.size(), 2 * placed - before);
    ASSERT_FALSE(sink.status.empty());
    EXPECT_EQ(sink.status.back(), prompt);
    EXPECT_EQ(View().PromptText(), prompt);
  }

  const auto saved = SavedAndRead();
  std::vector<std::string> texts;
  for (const CDataSunpou* dim : Entities<CDataSunpou>(*saved)) texts.push_back(dim->text.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"[ﾎﾞｯｸｽ500×300×100]1", "[ﾎﾞｯｸｽ500×300×100]2", "1.0×3", "1.0×2"}));
}

// On choosing a command the status bar shows its title and prompt where a
// refusal of another command, or the prompt that took its place, was in
// view: the fitting's 個 2* refused, 配管 始点・終点指示 chosen shows the
// pipe's prompt, which stays through its run (no refusal since), and the
// fitting chosen again shows the fitting's.  The refusal stayed through
// the run and after choosing the fitting again, until the fitting's own
// next placement.
TEST_F(DuctWiringTakeoffMenuTest, ChoosingACommandShowsItsPromptOverAnotherCommandsRefusal) {
  ASSERT_NO_FATAL_FAILURE(PlaceAChamber("2*"));
  EXPECT_TRUE(frame->Document().entities.empty());
  ASSERT_FALSE(sink.status.empty());
  EXPECT_EQ(sink.status.back(), "<<個の「2*」を[ﾁｬﾝﾊﾞｰ500×300×200]に掛ける数として読めません>>");

  Choose("配管 始点・終点指示 (&1)");
  const std::string pipe = View().PromptText();
  EXPECT_EQ(sink.status.back(), pipe);
  Measure(Centre());
  EXPECT_EQ(frame->Document().entities.size(), 1u);
  EXPECT_EQ(sink.status.back(), pipe);

  Choose("ダクト 長さ属性付属品 指示(&3)");
  EXPECT_NE(View().PromptText(), pipe);
  EXPECT_EQ(sink.status.back(), View().PromptText());

  const auto saved = SavedAndRead();
  const std::vector<const CDataSunpou*> dims = Entities<CDataSunpou>(*saved);
  ASSERT_EQ(dims.size(), 1u);
  EXPECT_NE(dims[0]->text.text.find('.'), std::string::npos) << dims[0]->text.text;
}

// A fitting's size as an estimator types it: an empty depth, or one of
// blanks, is no depth and full-width digits are their number; a depth or
// width that is no number (a bracket that never closes, a value past the
// doubles' range, a word, a × without its second factor) places nothing
// and asks for the size, where such a depth was taken for no depth
// without a word.
TEST_F(DuctWiringTakeoffMenuTest, AFittingsSizeThatIsNoNumberIsRefusedAndAnEmptyDepthIsNoDepth) {
  const struct {
    const char* width;
    const char* depth;
    const char* text;  // none: refused
    std::uint32_t code;
  } cases[] = {
      {"500", "２００", "[ﾁｬﾝﾊﾞｰ500×300×200]2", 2050030020u},
      {"500", "", "[ﾁｬﾝﾊﾞｰ500×300×]2", 2050030000u},
      {"500", "　", "[ﾁｬﾝﾊﾞｰ500×300×]2", 2050030000u},
      {"500", "(400", nullptr, 0},
      {"500", "1e400", nullptr, 0},
      {"500", "表示", nullptr, 0},
      {"500", "２＊", nullptr, 0},
      {"２＊", "200", nullptr, 0},
      {"表示", "200", nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.width) + " " + c.depth);
    frame->Document().entities.clear();
    sink.messages.clear();
    ASSERT_NO_FATAL_FAILURE(PlaceAChamber("2", c.depth, c.width));
    const auto saved = SavedAndRead();
    if (!c.text) {
      EXPECT_TRUE(saved->entities.empty());
      EXPECT_EQ(sink.messages, std::vector<std::string>{"寸法を指定してください！"});
      continue;
    }
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_EQ(saved->entities.size(), 2u);
    const auto* dim = dynamic_cast<const CDataSunpou*>(saved->entities[0].get());
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->text.text, c.text);
    EXPECT_EQ(dim->line.curveNumber, c.code);
  }
}

TEST_F(DuctWiringTakeoffMenuTest, WiringRunsFromTheirMenuItemsReachTheSavedDrawing) {
  Choose("配線 始点・終点指示 (&1)");
  CTORMELINDoc& doc = frame->Document();
  CToolDlgSunpouHaisen& page = frame->Tools().Pages().SunpouHaisen;
  ChooseWiring();
  page.Count.Select(2);
  CTORMELINView& view = frame->View();
  const QPoint a = Centre();
  QTest::mouseClick(&view, Qt::LeftButton, {}, a);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(200, 0));
  // The text placed apart: a circle, a leader and an underline.
  Choose("配線 始点・終点指示・文字配置指示 (&2)");
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(0, 100));
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(200, 100));
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(250, 160));
  ASSERT_EQ(doc.entities.size(), 5u);
  const std::uint32_t code1 = frame->Records.WiringAttributes.MojiHabaGroupNo;

  const auto saved = SavedAndRead();
  ASSERT_EQ(saved->entities.size(), 5u);
  const auto* first = dynamic_cast<const CDataSunpou*>(saved->entities[0].get());
  const auto* second = dynamic_cast<const CDataSunpou*>(saved->entities[1].get());
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->text.curveNumber, code1);
  EXPECT_EQ(first->line.curveNumber >> 28, 2u);
  EXPECT_EQ(first->text.text.substr(first->text.text.size() - 3), "×3");
  EXPECT_EQ(second->text.curveNumber, code1);
  for (std::size_t i = 2; i < 5; ++i) EXPECT_EQ(saved->entities[i]->curveNumber, code1);
}

TEST_F(DuctWiringTakeoffMenuTest, ChoosingAWiringCommandStartsTheBasePointNumbersAgain) {
  Choose("配線 始点・終点指示 (&1)");
  ChooseWiring();
  CToolDlgSunpouHaisen& page = frame->Tools().Pages().SunpouHaisen;
  page.BasePoint.Select(5);
  page.OnCbnSelchangeKitenNo();
  const QPoint a = Centre();
  Measure(a);
  Measure(a + QPoint(0, 40));
  EXPECT_EQ(page.KitenNo, 7);
  EXPECT_EQ(page.BasePoint.Selected(), 7);

  // The text command's menu item shows the wiring page again with a blank
  // base-point number: its run carries none, the next one 1.
  Choose("配線 始点・終点指示・文字配置指示 (&2)");
  EXPECT_EQ(page.KitenNo, 0);
  EXPECT_EQ(page.BasePoint.Selected(), 0);
  Measure(a + QPoint(0, 80));
  QTest::mouseClick(&frame->View(), Qt::LeftButton, {}, a + QPoint(250, 140));
  EXPECT_EQ(page.BasePoint.Selected(), 1);
  Measure(a + QPoint(0, 160));
  QTest::keyClick(&frame->View(), Qt::Key_Escape);
  EXPECT_EQ(page.BasePoint.Selected(), 2);
  // And so does the plain wiring command's item.
  Choose("配線 始点・終点指示 (&1)");
  EXPECT_EQ(page.KitenNo, 0);
  Measure(a + QPoint(0, -40));

  CTORMELINDoc saved;
  SaveAndRead(saved);
  std::vector<std::uint32_t> basePoints;
  for (const auto& e : saved.entities)
    if (const auto* dim = dynamic_cast<const CDataSunpou*>(e.get()))
      basePoints.push_back((dim->line.curveNumber >> 20) & 0xFF);
  EXPECT_EQ(basePoints, (std::vector<std::uint32_t>{5, 6, 0, 1, 0}));
}

TEST_F(DuctWiringTakeoffMenuTest, AnEmptiedCountFieldIsPackedAsACountNotListed) {
  Choose("配線 始点・終点指示 (&1)");
  ChooseWiring();
  // The user types a count, then empties the field.
  auto* count = frame->ToolPagesWidget()->Page(ToolPageId::SunpouHaisen)->findChild<FlatCombo*>("Count");
  ASSERT_NE(count, nullptr);
  count->lineEdit()->selectAll();
  QTest::keyClicks(count->lineEdit(), "2");
  count->lineEdit()->selectAll();
  QTest::keyClick(count->lineEdit(), Qt::Key_Backspace);
  ASSERT_EQ(frame->Tools().Pages().SunpouHaisen.Count.Selected(), -1);
  Measure(Centre());

  const auto saved = SavedAndRead();
  ASSERT_EQ(saved->entities.size(), 1u);
  const auto* run = dynamic_cast<const CDataSunpou*>(saved->entities[0].get());
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->line.curveNumber >> 28, 15u);
  EXPECT_EQ(run->text.text.find("×"), std::string::npos) << run->text.text;
}

TEST_F(DuctWiringTakeoffMenuTest, AWiringRunCutOrStretchedKeepsItsCount) {
  Choose("配線 始点・終点指示 (&1)");
  CToolDlgSunpouHaisen& page = frame->Tools().Pages().SunpouHaisen;
  ChooseWiring();
  page.Count.Select(2);  // "×3"
  CTORMELINView& view = frame->View();
  const QPoint a = Centre() - QPoint(200, 0);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(400, 0));
  // The pieces are built while the count list is blank.
  page.Count.Select(0);

  // The middle cut out: two pieces.
  Choose("配線 線分 線消去 (&E)");
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(200, 0));
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(120, 0));
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(260, 0));
  ASSERT_EQ(frame->Document().entities.size(), 2u);
  // The right piece stretched by 60 pixels; a typed count is kept as well.
  Choose("配線 線分 線伸縮 (&U)");
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(300, 0));
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(460, 0));
  // A run with a typed count.
  Choose("配線 始点・終点指示 (&1)");
  page.Count.Type("×12");
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(0, 60));
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(100, 60));
  page.Count.Select(0);
  Choose("配線 線分 線伸縮 (&U)");
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(10, 60));
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(150, 60));

  const auto saved = SavedAndRead();
  ASSERT_EQ(saved->entities.size(), 3u);
  struct Want {
    const char* count;
    std::uint32_t countCode;
  };
  const Want wants[] = {{"×3", 2}, {"×3", 2}, {"×12", 15}};
  double lengths = 0.0;
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto* run = dynamic_cast<const CDataSunpou*>(saved->entities[i].get());
    ASSERT_NE(run, nullptr);
    const std::string& text = run->text.text;
    ASSERT_GT(text.size(), std::string(wants[i].count).size());
    EXPECT_EQ(text.substr(text.size() - std::string(wants[i].count).size()), wants[i].count) << text;
    EXPECT_EQ(run->line.curveNumber >> 28, wants[i].countCode);
    lengths += std::stod(text) * (i < 2 ? 3.0 : 12.0);
  }

  // The wiring bar counts every piece three times and the typed run twelve.
  ASSERT_TRUE(frame->Actions().Trigger(1730));  // "配線線分 集計ツール (&T)"
  const SummaryGrid& total = frame->SummaryBars().Wiring()->Summary().Grid(0);
  ASSERT_EQ(total.RowCount(), 2);
  EXPECT_NEAR(std::stod(total.Text(1, 7)), lengths, 1e-6);
}

// A count of ×5 to ×10 in bits 28-31 of a wiring run's line code puts
// that code in the duct bar's range: the run is counted by the wiring bar
// only.
TEST_F(DuctWiringTakeoffMenuTest, AWiringRunWhoseCodeFallsInTheDuctRangeIsCountedByTheWiringBarOnly) {
  Choose("配線 始点・終点指示 (&1)");
  ChooseWiring();
  frame->Tools().Pages().SunpouHaisen.Count.Select(4);  // "×5"
  const QPoint a = Centre() - QPoint(200, 100);
  Measure(a);
  ChooseDuct("500", "300");
  Measure(a + QPoint(0, 100));
  const auto saved = SavedAndRead();
  ASSERT_EQ(saved->entities.size(), 2u);
  const auto* wiring = dynamic_cast<const CDataSunpou*>(saved->entities[0].get());
  ASSERT_NE(wiring, nullptr);
  const std::uint32_t wiringCode = wiring->line.curveNumber;
  ASSERT_EQ(wiringCode >> 28, 4u);
  ASSERT_TRUE(SunpouGroupCode::kDuctBar.Contains(wiringCode));
  ASSERT_NE(wiring->text.text.find("×5"), std::string::npos) << wiring->text.text;

  // "集計+" of the duct bar: the duct run alone, in the grid and the file.
  CAtaiShuukeiDFuzokuDlgbar* duct = frame->SummaryBars().Duct();
  QTest::mouseClick(duct->Button(1761), Qt::LeftButton);
  const SummaryGrid& pickup = duct->Summary().Grid(0);
  EXPECT_EQ(pickup.RowCount(), 2);
  EXPECT_EQ(pickup.Data(1, 2), 1050030000u);
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().extension() == ".ss4") files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u);
  std::vector<std::string> lines, fields;
  ASSERT_TRUE(ReadSummaryLines(files[0].string(), lines));
  int ductRows = 0;
  for (const std::string& line : lines) {
    SplitCsvLine(line, fields);
    for (const std::string& field : fields) {
      EXPECT_NE(field, std::to_string(wiringCode)) << "the wiring run in the duct file";
      if (field == "1050030000") ++ductRows;
    }
  }
  EXPECT_FALSE(lines.empty());
  EXPECT_GT(ductRows, 0);

  // The wiring bar counts the run.
  ASSERT_TRUE(frame->Actions().Trigger(1730));  // "配線線分 集計ツール (&T)"
  const SummaryGrid& subtotal = frame->SummaryBars().Wiring()->Summary().Grid(0);
  ASSERT_EQ(subtotal.RowCount(), 2);
  EXPECT_EQ(subtotal.Text(1, 6), wiring->text.text);
}

}  // namespace
