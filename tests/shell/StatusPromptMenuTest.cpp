// The status bar on the offscreen main window after a typed field was
// refused: once the refusal gives way to the current command's prompt (a
// command chosen by its menu item or key, Ctrl+V, a placement, undo, redo,
// Escape), the status bar shows the prompt of the step the command is at,
// at every step; the saved drawing holds what the steps placed.  A hint of
// the step a command is at (what to do there, what its pick took) gives way
// on Escape as a refusal does.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "document/CopyBufferFile.h"
#include "model/CDataEnko.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActivation.h"
#include "shell/MainWindowFixture.h"
#include "toolbars/CToolDialogbar.h"

namespace {

constexpr double kPi = 3.1415926535898;

class StatusPromptMenuTest : public shelltest::MainWindowTest {
 protected:
  StatusPromptMenuTest() : MainWindowTest("status.jww") {}

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
    previousBuffer = SetCopyBufferFolderOverride(bufferDir.path().string() + "/");
  }
  void TearDown() override {
    SetCopyBufferFolderOverride(previousBuffer);
    MainWindowTest::TearDown();
  }

  /// 個数 with 名称 照明, 適用 A and this × field, and a click.
  void ClickCount(const char* times) {
    Choose("個数 (&1)");
    ASSERT_NO_FATAL_FAILURE(ActivateView());
    CToolDlgKosuu& page = frame->Tools().Pages().Kosuu;
    page.Name.Type("照明");
    page.Spec.Type("A");
    page.Multiplier.Type(times);
    Click(Pixel({50, 50}));
  }

  testsupport::TempDir bufferDir;
  std::string previousBuffer;
};

// Each case readies the status bar (a count refused, after or before a
// count placed or undone, or the drawing copied), then gives the refusal
// way by a menu item or key, then takes the command's steps by clicks: the
// status bar shows the command's current prompt after the menu item or key
// and after every click, where the refusal stayed (undo, redo, Escape,
// Ctrl+V, Tab) or the prompt stayed on the step it was shown at (the steps
// of 線分, 円弧, 範囲選択).
TEST_F(StatusPromptMenuTest, TheStatusBarShowsThePromptOfEveryStepOnceARefusalGaveWay) {
  frame->Document().GroupDrawScale[0] = 50;
  ASSERT_TRUE(View().Canvas().SetWorldWindow(0, 0, 130, 130));
  // The start point of 線分 is found on this line's end by a right click.
  frame->Document().entities.push_back(std::make_unique<CDataSen>(10.1, 30.2, 90.1, 30.2));
  StartFromThisDrawing();
  const std::string refused =
      "名称[照明] 適用[A] ×[表示] の数量文字は、その名称・適用・数量に読み戻せないため記入しませんでした";

  enum class Before { Refuse, Place, Undo, CopyAll };
  struct Step {
    GeoPoint2 at;
    Qt::MouseButton button;
  };
  const struct Case {
    const char* name;
    std::vector<Before> before;
    const char* item;  // the menu item chosen, or else the key
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<Step> steps;
    int counts;  // counts placed by the case, net
    int others;  // other entities placed by the case
  } cases[] = {
      // The whole drawing (the one line) into the copy buffer first.
      {"Ctrl+V", {Before::CopyAll, Before::Refuse}, nullptr, Qt::Key_V, Qt::ControlModifier,
       {{{60, 110}, Qt::LeftButton}}, 0, 1},
      {"線分", {Before::Refuse}, "線分 (&L)", {}, {},
       {{{10.1, 30.2}, Qt::RightButton}, {{60, 80}, Qt::LeftButton}}, 0, 1},
      {"円弧", {Before::Refuse}, "円弧 (&A)", {}, {},
       {{{50, 100}, Qt::LeftButton}, {{70, 100}, Qt::LeftButton}, {{50, 120}, Qt::LeftButton}}, 0, 1},
      {"範囲選択 by Ctrl+H", {Before::Refuse}, nullptr, Qt::Key_H, Qt::ControlModifier,
       {{{5, 20}, Qt::LeftButton}, {{100, 40}, Qt::LeftButton}}, 0, 0},
      {"線分 after a count placed", {Before::Refuse, Before::Place}, "線分 (&L)", {}, {},
       {{{10.1, 30.2}, Qt::RightButton}, {{60, 80}, Qt::LeftButton}}, 1, 1},
      {"Ctrl+Z", {Before::Place, Before::Refuse}, nullptr, Qt::Key_Z, Qt::ControlModifier, {}, 0, 0},
      {"Escape", {Before::Place, Before::Refuse}, nullptr, Qt::Key_Escape, {}, {}, 0, 0},
      {"Ctrl+Y", {Before::Place, Before::Undo, Before::Refuse}, nullptr, Qt::Key_Y, Qt::ControlModifier, {}, 1, 0},
      {"Tab", {Before::Refuse}, nullptr, Qt::Key_Tab, {}, {}, 0, 0},
  };
  std::size_t countSize = 0;  // the entities of one count placed
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t start = frame->Document().entities.size();
    for (const Before b : c.before) {
      switch (b) {
        case Before::Refuse:
          ASSERT_NO_FATAL_FAILURE(ClickCount("表示"));
          ASSERT_FALSE(sink.status.empty());
          ASSERT_EQ(sink.status.back(), refused);
          break;
        case Before::Place: {
          const std::size_t before = frame->Document().entities.size();
          ASSERT_NO_FATAL_FAILURE(ClickCount("1"));
          countSize = frame->Document().entities.size() - before;
          ASSERT_GT(countSize, 0u);
          break;
        }
        case Before::Undo:
          Key(Qt::Key_Z, Qt::ControlModifier);
          break;
        case Before::CopyAll:
          ASSERT_NO_FATAL_FAILURE(ActivateView());
          Key(Qt::Key_A, Qt::ControlModifier);
          Key(Qt::Key_C, Qt::ControlModifier);
          break;
      }
    }
    if (c.item) {
      Choose(c.item);
      ASSERT_NO_FATAL_FAILURE(ActivateView());
    } else {
      Key(c.key, c.modifiers);
    }
    ASSERT_FALSE(sink.status.empty());
    EXPECT_EQ(sink.status.back(), View().PromptText());
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
      SCOPED_TRACE(k);
      const std::string prompt = View().PromptText();
      Click(Pixel(c.steps[k].at), c.steps[k].button);
      if (k + 1 < c.steps.size()) {
        EXPECT_NE(View().PromptText(), prompt) << "the click takes a step";
      }
      EXPECT_EQ(sink.status.back(), View().PromptText());
    }
    EXPECT_EQ(frame->Document().entities.size(), start + c.counts * countSize + c.others);
  }

  // What the steps placed: the line and its copy pasted, two lines, an
  // arc and the two counts that stand.
  CTORMELINDoc saved;
  ASSERT_NO_FATAL_FAILURE(SaveAndRead(saved));
  std::vector<std::string> texts;
  for (const CDataMoji* t : Entities<CDataMoji>(saved))
    if (t->flags & kQuantityFlag) texts.push_back(t->text);
  EXPECT_EQ(texts, (std::vector<std::string>{"照明－A－1", "照明－A－1"}));
  EXPECT_EQ(Entities<CDataSen>(saved).size(), 4u);
  EXPECT_EQ(Entities<CDataEnko>(saved).size(), 1u);
}

// 範囲選択 by Ctrl+H after 線分: a window round two lines and a text, then
// the add/remove step by a left click on a line or a right click on the
// text, each telling its button's hint in the status bar.  Escape at each
// step shows the prompt of step 0, as the prompt box does, where the hint
// stayed; from then on the status bar follows the steps.
TEST_F(StatusPromptMenuTest, EscapeInTheWindowSelectionGivesTheHintWayToThePrompt) {
  ASSERT_TRUE(View().Canvas().SetWorldWindow(0, 0, 130, 130));
  Doc().entities.push_back(std::make_unique<CDataSen>(10, 30, 90, 30));
  Doc().entities.push_back(std::make_unique<CDataSen>(10, 50, 90, 50));
  Doc().entities.push_back(std::make_unique<CDataMoji>("照明", 0, 40, 70, 5, 5, 0.0, 0.0, 0.0));
  StartFromThisDrawing();
  Choose("線分 (&L)");
  ASSERT_NO_FATAL_FAILURE(ActivateView());
  Key(Qt::Key_H, Qt::ControlModifier);
  ASSERT_EQ(View().Activation().CurrentKind(), CommandKind::EditSelectArea);

  struct Step {
    GeoPoint2 at;
    Qt::MouseButton button;
  };
  const Step corner1{{5, 20}, Qt::LeftButton}, corner2{{100, 80}, Qt::LeftButton};
  const struct Case {
    const char* name;
    std::vector<Step> steps;
    const char* hint;  // the status text of the last step; else its prompt
  } cases[] = {
      {"a line added or removed", {corner1, corner2, {{50, 30}, Qt::LeftButton}}, "左ボタンで線分・円を選択・解除します"},
      {"a text added or removed", {corner1, corner2, {{45, 72.5}, Qt::RightButton}}, "右ボタンで文字を選択・解除します"},
      {"the second corner", {corner1}, nullptr},
      {"the add/remove step", {corner1, corner2}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Step& s : c.steps) Click(Pixel(s.at), s.button);
    ASSERT_EQ(View().CurrentCommand()->GetStep(), c.hint ? 2 : static_cast<int>(c.steps.size()));
    ASSERT_FALSE(sink.status.empty());
    EXPECT_EQ(sink.status.back(), c.hint ? std::string(c.hint) : View().PromptText());
    Key(Qt::Key_Escape);
    EXPECT_EQ(View().CurrentCommand()->GetStep(), 0);
    EXPECT_EQ(sink.status.back(), View().PromptText());
  }
}


// The commands that tell in the status bar what their first pick took: a
// pick, Escape, then the pick again and the steps to the edit.  Escape
// shows the prompt of step 0 where the pick's text stayed, though the
// pick was dropped; the edit that follows gives the pick's text way too,
// while a result the edit tells (円弧を伸縮しました) stays.  The saved
// drawing holds the edits.
TEST_F(StatusPromptMenuTest, EscapeAfterAPickGivesThePicksTextWayToThePrompt) {
  ASSERT_TRUE(View().Canvas().SetWorldWindow(0, 0, 130, 130));
  // Two corners to meet, and a quarter arc from 0° to 90°.
  for (const double x : {10.0, 40.0}) {
    Doc().entities.push_back(std::make_unique<CDataSen>(x, 100, x + 10, 100));
    Doc().entities.push_back(std::make_unique<CDataSen>(x + 15, 95, x + 15, 120));
  }
  auto arc = std::make_unique<CDataEnko>(100, 100, 10);
  arc->fullCircle = 0;
  arc->arcAngle = kPi / 2;
  Doc().entities.push_back(std::move(arc));
  StartFromThisDrawing();
  // Two pipe runs: one to stretch, one to cut.
  for (const double y : {30.0, 60.0}) {
    Trigger("配管 始点・終点指示 (&1)");
    Click(Pixel({10, y}));
    Click(Pixel({60, y}));
  }
  ASSERT_EQ(Entities<CDataSunpou>(Doc()).size(), 2u);

  const struct Case {
    const char* name;
    const char* item;  // the menu item chosen, or else the command's number
    int number;
    GeoPoint2 pick;
    const char* picked;  // the pick's text
    std::vector<GeoPoint2> steps;
    const char* result;  // the edit's text that stays; else the prompt
  } cases[] = {
      {"コーナー", nullptr, 33464, {12, 100}, "線分1を選択しました", {{25, 112}}, nullptr},
      {"面取", nullptr, 33466, {42, 100}, "図形を選択しました", {{55, 112}}, nullptr},
      {"円弧伸縮", nullptr, 33463, {100.5, 109.9}, "図形を選択しました", {{90, 110}}, "円弧を伸縮しました2"},
      {"配管 線分 線伸縮", "配管 線分 線伸縮 (&T)", 0, {55, 30}, "図形を選択しました", {{80, 35}}, nullptr},
      {"配管 線分 線消去", "配管 線分 線消去 (&D)", 0, {35, 60}, "配管線分図形を選択しました", {{25, 60}, {45, 60}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.item) {
      Choose(c.item);
    } else {
      ASSERT_TRUE(View().RunViewCommand(c.number));
    }
    ASSERT_NO_FATAL_FAILURE(ActivateView());
    Click(Pixel(c.pick));
    ASSERT_EQ(View().CurrentCommand()->GetStep(), 1);
    ASSERT_EQ(sink.status.back(), c.picked);
    Key(Qt::Key_Escape);
    EXPECT_EQ(View().CurrentCommand()->GetStep(), 0);
    EXPECT_EQ(sink.status.back(), View().PromptText());

    Click(Pixel(c.pick));
    EXPECT_EQ(sink.status.back(), c.picked);
    for (const GeoPoint2& at : c.steps) Click(Pixel(at));
    EXPECT_EQ(View().CurrentCommand()->GetStep(), 0);
    EXPECT_EQ(sink.status.back(), c.result ? std::string(c.result) : View().PromptText());
  }

  CTORMELINDoc saved;
  ASSERT_NO_FATAL_FAILURE(SaveAndRead(saved));
  const auto lines = Entities<CDataSen>(saved);
  ASSERT_EQ(lines.size(), 4u);
  // Each corner met where its lines cross.
  for (const std::size_t k : {0u, 2u}) {
    SCOPED_TRACE(k);
    const CDataSen &a = *lines[k], &b = *lines[k + 1];
    EXPECT_DOUBLE_EQ(a.endX, a.startX + 15);
    EXPECT_DOUBLE_EQ(a.endY, 100);
    EXPECT_DOUBLE_EQ(std::min(b.startY, b.endY), 100);
  }
  ASSERT_EQ(Entities<CDataEnko>(saved).size(), 1u);
  const GeoPoint2 end = World(Pixel({90, 110}));
  EXPECT_NEAR(Entities<CDataEnko>(saved)[0]->arcAngle, std::atan2(end.y - 100, end.x - 100), 1e-9);
  const auto runs = Entities<CDataSunpou>(saved);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_NEAR(runs[0]->line.endX, World(Pixel({80, 35})).x, 1e-9) << "stretched";
  EXPECT_NEAR(runs[1]->line.endX, World(Pixel({25, 60})).x, 1e-9) << "cut";
  EXPECT_NEAR(runs[2]->line.startX, World(Pixel({45, 60})).x, 1e-9);
}

}  // namespace
