// Steps, prompts, the return target and the Escape handling of commands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeViewHost.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/util/Messages.h"
#include "model/CDataSen.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/CommandBaseEditer.h"
#include "shell/protocol/EscapeHandling.h"
#include "shell/protocol/InputCodes.h"
#include "support/RecordingSink.h"

namespace {

// A command of a catalogue class, as the concrete classes are built.
class CatalogueCommand : public CommandBaseEditer {
 public:
  // The kind decides the title, the prompts, the number of steps and whether a return target is
  // kept, so each test picks a kind for the property it needs.
  CatalogueCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind) : CommandBaseEditer(view, canvas, kind) {}
  using CommandBaseEditer::SetSharedPrompts;
  using CommandBaseEditer::ShowStepHint;
};

// The canvas has no size or window yet, which is enough for steps and prompts. A test that pans
// has to set both first.
class StepsTest : public ::testing::Test {
 protected:
  FakeViewHost host;
  TDPrnCanvas2d canvas;
};

TEST_F(StepsTest, BaseTitlesAndPrompts) {
  MouseListener root(&host, &canvas);
  EXPECT_EQ(root.GetTitle(), "【ﾚﾃﾞｨ】");
  ASSERT_EQ(root.GetStepCount(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(root.GetPrompt(i), "コマンドを選択してください．．．");
  EXPECT_EQ(root.DragThreshold, 50);
  // The root class leaves the wheel unhandled with 0, whereas CommandBaseEditer answers 1.
  EXPECT_EQ(root.OnMouseWheel(0, -120, 0, 0), 0);

  CommandBaseEditer base(&host, &canvas);
  EXPECT_EQ(base.GetTitle(), "【編集待ち】ｺﾏﾝﾄﾞを選択してください ");
  ASSERT_EQ(base.GetStepCount(), 1);
  EXPECT_EQ(base.GetPrompt(0), "");
  // A step outside the list gives an empty text on both sides, so callers can ask without checking
  // the range.
  EXPECT_EQ(base.GetPrompt(1), "") << "beyond the list";
  EXPECT_EQ(base.GetPrompt(-1), "");
}

TEST_F(StepsTest, SetStepClampsAndShowsTitleAndPrompt) {
  CatalogueCommand command(&host, &canvas, CommandKind::AddSunpou);  // four steps
  struct Case {
    int step, expected;
  };
  // A step outside 0 to 3 goes to 0 and not to the nearest valid step: 4, one past the end,
  // restarts the command just as 100 and -1 do.
  for (const Case& c : {Case{2, 2}, Case{3, 3}, Case{4, 0}, Case{100, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(c.step);
    // A preview is added for each case, since the step before has wiped the last one. The fake
    // empties the overlay when it is asked to repaint from its cache.
    host.overlay.polylines.push_back({});
    const int repaints = host.cacheRepaints;
    command.SetStep(c.step);
    EXPECT_EQ(command.GetStep(), c.expected);
    EXPECT_EQ(host.prompt, command.GetTitle() + " " + command.GetPrompt(c.expected));
    EXPECT_EQ(host.cacheRepaints, repaints + 1);
    EXPECT_TRUE(host.overlay.empty()) << "a new step wipes the preview";
  }
  // Without a view the step is stored and nothing is shown.
  CatalogueCommand alone(nullptr, &canvas, CommandKind::AddSunpou);
  alone.SetStep(3);
  EXPECT_EQ(alone.GetStep(), 3);
}

TEST_F(StepsTest, BeginRestartsTheCommand) {
  CatalogueCommand command(&host, &canvas, CommandKind::AddSen);
  command.SetStep(2);
  // All this state is set to values a fresh command does not have, so that the checks after Begin
  // show it was really reset.
  command.LeftDown = command.RightDown = command.Dragging = true;
  command.DragActive = command.DragEnded = true;
  command.PressWorld = {1, 2, 0};
  command.WorkPoint2 = {3, 4, 0};
  command.PreviewStep = 2;
  command.SkipEraseCount = 3;
  command.Begin();
  EXPECT_EQ(command.GetStep(), 0);
  EXPECT_FALSE(command.LeftDown || command.RightDown || command.Dragging || command.DragActive || command.DragEnded);
  EXPECT_EQ(command.PressWorld.x, 0);
  EXPECT_EQ(command.WorkPoint2.y, 0);
  EXPECT_EQ(command.PreviewStep, 0);
  EXPECT_EQ(command.SkipEraseCount, 0);
  // Armed again, so that the first wheel step after a restart can zoom at once.
  EXPECT_TRUE(command.WheelArmed);
  EXPECT_EQ(host.prompt, "【線分 ２点指示】 " + command.GetPrompt(0));
}

// The kind decides: EditBasePoint keeps the target, while AddSen and a bare MouseListener ignore
// the call without an error.
TEST_F(StepsTest, OnlyTemporaryCommandsStoreAReturnTarget) {
  CatalogueCommand previous(&host, &canvas, CommandKind::AddSunpou);
  CatalogueCommand temporary(&host, &canvas, CommandKind::EditBasePoint);
  CatalogueCommand ordinary(&host, &canvas, CommandKind::AddSen);
  MouseListener bare(&host, &canvas);
  temporary.SetReturnCommand(&previous, 2);
  ordinary.SetReturnCommand(&previous, 2);
  bare.SetReturnCommand(&previous, 2);
  EXPECT_EQ(temporary.ReturnCommand, &previous);
  EXPECT_EQ(temporary.ReturnStep, 2);
  EXPECT_EQ(ordinary.ReturnCommand, nullptr);
  EXPECT_EQ(bare.ReturnCommand, nullptr);

  host.current = &temporary;
  // Handing back makes the stored command current and then sets its stored step, which also shows
  // its title and prompt. Without a target the call returns false and the caller has to carry on
  // itself.
  EXPECT_TRUE(temporary.HandBackToReturnCommand());
  EXPECT_EQ(host.current, &previous);
  EXPECT_EQ(previous.GetStep(), 2);
  EXPECT_EQ(host.prompt, previous.GetTitle() + " " + previous.GetPrompt(2));
  EXPECT_FALSE(ordinary.HandBackToReturnCommand());
}

// A temporary command started again from its own menu item is no longer
// anyone's helper: the old target must not pull the user back.
TEST_F(StepsTest, RestartClearsTheReturnTarget) {
  CatalogueCommand previous(&host, &canvas, CommandKind::AddSunpou);
  CatalogueCommand text(&host, &canvas, CommandKind::AddText);
  text.SetReturnCommand(&previous, 1);
  // Begin drops the target, so code that starts a helper command must call SetReturnCommand after
  // Begin and not before it.
  text.Begin();
  EXPECT_EQ(text.ReturnCommand, nullptr);
  EXPECT_EQ(text.ReturnStep, 0);
  host.current = &text;
  EXPECT_FALSE(text.HandBackToReturnCommand());
  EXPECT_EQ(host.current, &text);
}

// Each letter of keys stands for one shared prompt, so the length of the string is the new number
// of steps: 4, 4 and 7. The builders replace the prompts alone; a command in the middle of its
// work keeps its step and its title.
TEST_F(StepsTest, PromptBuildersKeepTitleAndStep) {
  struct Case {
    const char* name;
    void (CommandBaseEditer::*builder)();
    const char* keys;
  };
  const Case cases[] = {
      {"corners", &CommandBaseEditer::SetCornerPrompts, "xuaa"},
      {"corners without midpoint", &CommandBaseEditer::SetCornerPromptsNoMidpoint, "ifff"},
      {"area corners", &CommandBaseEditer::SetAreaCornerPrompts, "ifffcaa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CatalogueCommand command(&host, &canvas, CommandKind::AddEnko);
    command.SetStep(2);
    (command.*c.builder)();
    EXPECT_EQ(command.GetStep(), 2);
    EXPECT_EQ(command.GetTitle(), "【円弧 中心・開始角・終了角指示】");
    ASSERT_EQ(command.GetStepCount(), static_cast<int>(std::string(c.keys).size()));
    for (int i = 0; c.keys[i]; ++i) EXPECT_EQ(command.GetPrompt(i), SharedPrompt(c.keys[i]));
  }
}

// A placement that succeeds shows "title prompt" of the current step in
// the status bar, once, only while the refusal noted before it, or a hint
// of the step, is the text in view: a text shown since stays, and without
// either nothing is shown.  A hint is no refusal noted.
TEST_F(StepsTest, APlacementShowsThePromptOverTheRefusalOrHintStillInView) {
  enum class Shown { Nothing, Refusal, Hint };
  struct Case {
    const char* name;
    Shown shown;
    bool textSince;
    bool promptShown;
  };
  const Case cases[] = {
      {"no refusal", Shown::Nothing, false, false},
      {"a refusal in view", Shown::Refusal, false, true},
      {"a refusal and a text after it", Shown::Refusal, true, false},
      {"a hint in view", Shown::Hint, false, true},
      {"a hint and a text after it", Shown::Hint, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::RecordingSink sink;
    CatalogueCommand command(&host, &canvas, CommandKind::AddSunpou);
    command.SetStep(1);
    // The counter is shared by all commands and carries on from one test to the next, so the
    // difference is compared and not the value.
    const unsigned long long refusals = MouseListener::RefusalsNoted();
    if (c.shown == Shown::Refusal) {
      StatusPrintf("<<refused>>");
      // Noted after the text is shown, because the note refers to the text in view at that moment.
      command.NoteRefusalShown();
    } else if (c.shown == Shown::Hint) {
      command.ShowStepHint("hint");
    }
    EXPECT_EQ(MouseListener::RefusalsNoted(), refusals + (c.shown == Shown::Refusal ? 1 : 0));
    if (c.textSince) StatusPrintf("since");
    // Copied after the later text, so that whatever comes on top of it was added by the two calls
    // below.
    const std::vector<std::string> before = sink.status;
    command.ShowPromptOverRefusal();
    // The second call must add nothing: the first has replaced the refusal, so there is none left
    // in view to give way.
    command.ShowPromptOverRefusal();
    std::vector<std::string> expected = before;
    if (c.promptShown) expected.push_back(command.GetTitle() + " " + command.GetPrompt(1));
    EXPECT_EQ(sink.status, expected);
  }
}

// The prompt that took the refusal's place follows the prompt box at every
// step after it, of this command and of one made current next, until
// another text is shown; that text then stays through the steps and where
// a refusal would give way.
TEST_F(StepsTest, ThePromptThatTookARefusalsPlaceFollowsEveryStep) {
  struct Case {
    const char* name;
    bool textSince;  // a text shown after the prompt took the refusal's place
  };
  for (const Case& c : {Case{"in view", false}, Case{"a text since", true}}) {
    SCOPED_TRACE(c.name);
    testsupport::RecordingSink sink;
    CatalogueCommand command(&host, &canvas, CommandKind::AddSunpou);
    CatalogueCommand chosen(&host, &canvas, CommandKind::AddSen);
    // No refusal has been noted yet, so this step changes the prompt box alone and the expected
    // status texts begin with the refusal.
    command.SetStep(1);
    StatusPrintf("<<refused>>");
    MouseListener::NoteRefusalShown();
    command.ShowPromptOverRefusal();
    if (c.textSince) StatusPrintf("since");
    command.SetStep(0);
    // Repeating a step adds no second line, since the same prompt is already in view.
    command.SetStep(0);
    command.SetStep(1);
    chosen.SetStep(1);
    // No refusal is waiting any more, so this call adds nothing between the two steps of the
    // second command.
    chosen.ShowPromptOverRefusal();
    chosen.SetStep(0);
    const auto prompt = [](const MouseListener& m, int step) { return m.GetTitle() + " " + m.GetPrompt(step); };
    // With no text in between, the status runs through the refusal, then command at steps 1, 0 and
    // 1, then chosen at steps 1 and 0. With a text in between it ends at "since", because the
    // steps no longer own the line.
    std::vector<std::string> expected{"<<refused>>", prompt(command, 1)};
    if (c.textSince) {
      expected.push_back("since");
    } else {
      for (const std::string& p : {prompt(command, 0), prompt(command, 1), prompt(chosen, 1), prompt(chosen, 0)})
        expected.push_back(p);
    }
    EXPECT_EQ(sink.status, expected);
  }
}

class EscapeTest : public StepsTest {
 protected:
  // The one line added here is something an undo could remove, so its survival shows that no undo
  // took place.
  void SetUp() override {
    host.document = &doc;
    doc.AddEntity(std::make_unique<CDataSen>(), 0, 0, 0);
    ASSERT_EQ(doc.entities.size(), 1u);
  }
  CTORMELINDoc doc;
  CatalogueCommand command{&host, &canvas, CommandKind::AddSen};
};

// At step 1 Escape takes back the first input of the command: the step returns to 0, the document
// keeps its line and the view is redrawn once.
TEST_F(EscapeTest, EscapeAtStepOneStepsBackWithoutUndo) {
  command.SetStep(1);
  StepBackOrUndoOnEscape(command, vkey::kEscape, 1, 0);
  EXPECT_EQ(command.GetStep(), 0);
  EXPECT_EQ(doc.entities.size(), 1u);
  EXPECT_EQ(host.invalidations, 1);
}

TEST_F(EscapeTest, EscapeAtOtherStepsUndoes) {
  for (int step : {0, 2}) {
    SCOPED_TRACE(step);
    // A new line for each pass gives the undo something to remove, and the fixture's own line is
    // still there afterwards. The step stays as it was.
    doc.AddEntity(std::make_unique<CDataSen>(), 0, 0, 0);
    const std::size_t before = doc.entities.size();
    command.SetStep(step);
    StepBackOrUndoOnEscape(command, vkey::kEscape, 1, 0);
    EXPECT_EQ(command.GetStep(), step);
    EXPECT_EQ(doc.entities.size(), before - 1);
  }
}

TEST_F(EscapeTest, OtherKeysOnlyNavigateAndNoDocumentOnlyInvalidates) {
  canvas.SetDeviceSize(800, 600);
  canvas.SetWorldWindow(-200, -150, 200, 150);
  command.SetStep(1);
  StepBackOrUndoOnEscape(command, vkey::kLeft, 1, 0);
  EXPECT_EQ(command.GetStep(), 1);
  // The left arrow still pans by a quarter of 400 mm, from -200 to -300, so other keys go on to
  // the navigation.
  EXPECT_NEAR(canvas.WindowLeft(), -300, 1e-9);
  EXPECT_EQ(doc.entities.size(), 1u);

  host.document = nullptr;
  const int invalidations = host.invalidations;
  StepBackOrUndoOnEscape(command, vkey::kEscape, 1, 0);
  // Step 1 would go back to 0 with a document. Without one the step is kept and the redraw is all
  // that happens.
  EXPECT_EQ(command.GetStep(), 1);
  EXPECT_EQ(host.invalidations, invalidations + 1);
}

}  // namespace
