// Choosing the current command: every activating number with its kind,
// selection reset, pages and summary bar and check mark, against a fake
// main window; the fill command's first step; the attribute pick of the
// current family; the tools shown after a return; the return targets.
#include <gtest/gtest.h>

#include <memory>

#include "FakeViewFrame.h"
#include "model/CDataSen.h"
#include "model/CTORMELINDoc.h"
#include "shell/CTORMELINView.h"
#include "shell/ViewCommands.h"
#include "shell/protocol/InputCodes.h"

namespace {

using K = CommandKind;

// One drawing, one fake frame that records calls and one real view. GoogleTest builds a new
// fixture for each test, but the rows of a table inside a test share it, so step, selection, drag
// flag and return target carry over from row to row unless the loop sets them again.
class ActivationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A single line from (0, 0) to (10, 0), so that there is something to select.
    doc.AddEntity(std::make_unique<CDataSen>(0, 0, 10, 0), 0, 0, 0);
    view.SetDocument(&doc);
    view.SetFrame(&frame);
  }

  CommandBaseEditer& Command(K kind) { return view.Commands().Get(kind); }
  std::optional<K> Current() { return view.Activation().CurrentKind(); }
  // Sets the flag on the entity directly instead of going through a command of the view. It relies
  // on the line added in SetUp, since front() of an empty list is undefined.
  void Select() { doc.entities.front()->selected = 1; }
  /// Makes `kind` current at `step` and forgets the calls so far.
  CommandBaseEditer& MakeCurrent(K kind, int step) {
    CommandBaseEditer& command = Command(kind);
    view.ResetCommandStep(command);
    // Set after the reset, which would otherwise put the command back to its first step.
    command.SetStep(step);
    // Cleared last, so that calls made while preparing the command do not count among those a test
    // compares.
    frame.calls.clear();
    return command;
  }
  // The state is dereferenced unchecked, so pass only numbers the view has a state for.
  bool Checked(int id) { return view.CommandState(id)->checked; }
  bool Enabled(int id) { return view.CommandState(id)->enabled; }

  CTORMELINDoc doc;
  shelltest::FakeViewFrame frame;
  // Declared after the document and the frame, whose addresses it is given: members are destroyed
  // in reverse order, so the view goes first.
  CTORMELINView view;
};

// R restart, S step reset, T temporary, B temporary begun first.
struct ActivationCase {
  int id;
  K command;
  // Decides what the loop expects. R and B clear DragEnded, S and T leave it set; T and B record
  // the command before as return target with its step, R and S leave the target null.
  char kind;
  bool clearsSelection;
  // The recorded calls as one text, compared whole, so their order counts too:
  // "WorkForm:pipe,Pipe" is the work form and then the pipe tools. An empty text means that no
  // tools were shown.
  const char* tools;
};

// clang-format off
const ActivationCase kActivations[] = {
    {33023, K::AddSunpou,               'R', true,  "WorkForm:pipe,Pipe"},
    {33024, K::AddSunpouAndLine,        'R', true,  "WorkForm:pipe,Pipe"},
    {33354, K::AddSunpou,               'R', true,  "Pipe"},
    {33075, K::AddSunpou2,              'R', true,  "Pipe"},
    {33087, K::AddSunpou3,              'R', true,  "Pipe"},
    {33375, K::EditSelectSunpou,        'R', true,  "Pipe"},
    {33376, K::EditSelectSunpouFuzoku,  'R', true,  "Pipe"},
    {33460, K::EditTrim,                'R', true,  "Pages:Sunpou"},
    {33468, K::EditDelLine,             'R', true,  "Pages:Sunpou"},
    {33076, K::AddSunpou_d,             'R', true,  "WorkForm:duct,Duct"},
    {33025, K::AddSunpou_dm,            'R', true,  "WorkForm:duct,Duct"},
    {33077, K::AddSunpou_dfuzoku,       'R', true,  "WorkForm:duct,DuctFitting"},
    {33377, K::EditSelectSunpouDuct,    'R', true,  "Duct"},
    {33378, K::EditSelectSunpouDFuzoku, 'R', true,  "DuctFitting"},
    {34447, K::EditTrimDuct,            'R', true,  "Duct"},
    {34448, K::EditDelDuctLine,         'R', true,  "Duct"},
    {33476, K::AddSunpouE1,             'R', true,  "Wiring"},
    {33089, K::AddSunpouE1,             'R', true,  "WiringTemplate,Wiring"},
    {33477, K::AddSunpouE2,             'R', true,  "Wiring"},
    {33379, K::EditSelectSunpouHaisen,  'R', true,  "Wiring"},
    {33461, K::EditTrimHaisen,          'R', true,  "Pages:SunpouHaisen"},
    {33462, K::EditDelHaisenLine,       'R', true,  "Pages:SunpouHaisen"},
    {40501, K::AddSunpouMultNoHaisen,   'B', false, "Wiring"},
    {33444, K::AddSunpouMenseki2,       'R', true,  "Quantity"},
    {33447, K::AddSunpouEn,             'R', true,  "Quantity"},
    {33457, K::AddSunpouPolygon,        'R', true,  "Area"},
    {33472, K::AddMensekiLine,          'R', true,  "Area"},
    {33478, K::AddKosuu,                'R', true,  "Count"},
    {33479, K::AddKosuu2,               'R', true,  "QuantityLength"},
    {33380, K::EditSelectSuuryoumoji,   'R', true,  ""},
    {33370, K::AddTable2,               'B', false, ""},
    {33371, K::AddTable3,               'B', false, ""},
    {33372, K::AddTable4,               'B', false, ""},
    {33343, K::AddSen,                  'R', true,  "Pages:PenAndSen"},
    {33344, K::AddHikidashiSen,         'R', true,  "Pages:PenAndSen"},
    {33346, K::AddSikaku2,              'R', true,  "Pages:PenAndSikaku"},
    {33348, K::AddEn,                   'R', true,  "Pages:BrushAndSikaku"},
    {33474, K::AddEnko,                 'R', true,  "Pages:PenAndEnko"},
    {33470, K::AddRen2Sen,              'R', true,  "Pages:Sunpou"},
    {33351, K::AddText,                 'R', true,  "Pages:Moji"},
    {33331, K::MoveText,                'R', true,  "Pages:Moji"},
    {33486, K::MoveText,                'B', false, "Pages:Moji"},
    {33358, K::AddMark,                 'R', true,  ""},
    {33401, K::AddKeikouLine,           'R', true,  "Pages:BrushAndSen"},
    {33402, K::AddKeikouBox,            'R', true,  "Pages:BrushAndSikaku"},
    {33403, K::AddKeikouEn,             'R', true,  "Pages:BrushAndSikaku"},
    {33410, K::AddPolygon2,             'R', true,  "Pages:BrushAndSen"},
    {33413, K::ParaEditer,              'R', true,  "Pages:Brush"},
    {33463, K::EditTrimArc,             'R', true,  "Pages:Sunpou"},
    {33464, K::EditTrimV,               'R', true,  "Pages:Sunpou"},
    {33466, K::EditMentori,             'R', true,  "Pages:Sunpou"},
    {118,   K::EditSelectArea,          'S', true,  "Pages:PenAndEdit"},
    {126,   K::EditText,                'S', true,  "Pages:Moji"},
    {57638, K::EditBasePoint,           'T', false, ""},
    {33033, K::GetProperty,             'T', false, ""},
    {33382, K::FilePrinter,             'S', true,  "Print"},
};
// clang-format on

TEST_F(ActivationTest, EveryNumberMakesItsCommandCurrentWithItsToolsAndCheckMark) {
  for (const ActivationCase& c : kActivations) {
    SCOPED_TRACE(c.id);
    // The command before: one that no number makes current, at step 2.
    CommandBaseEditer& before = MakeCurrent(K::GetKakudo1, 0);
    // Three prompts give step 2 an entry of its own, indices 0 to 2. That is why MakeCurrent gets
    // step 0 above and the real step is set only after the resize.
    before.Prompts.resize(3);
    before.SetStep(2);
    CommandBaseEditer& command = Command(c.command);
    command.DragEnded = true;  // only a restart clears it
    // Several commands stand in two rows, such as MoveText under 33331 and 33486, so a target from
    // an earlier row is wiped before it can influence this one.
    command.ReturnCommand = nullptr;
    Select();
    // Needed again although MakeCurrent has cleared the list, because the step was changed and a
    // selection made since.
    frame.calls.clear();

    ASSERT_TRUE(view.OnCommand(c.id));
    EXPECT_EQ(Current(), c.command);
    EXPECT_EQ(command.GetStep(), 0);
    // Step 0 alone does not prove a restart: for 118, an S row, the step is 0 as well, but
    // DragEnded stays true.
    const bool begun = c.kind == 'R' || c.kind == 'B';
    EXPECT_EQ(command.DragEnded, !begun) << "begun anew only by a restart";
    if (c.kind == 'T' || c.kind == 'B') {
      EXPECT_EQ(command.ReturnCommand, &before);
      // The 2 is the step given to the command before; being neither 0 nor the new command's step,
      // it shows that the right one was saved.
      EXPECT_EQ(command.ReturnStep, 2);
      EXPECT_EQ(view.PreviousCommand(), &before);
    } else {
      EXPECT_EQ(command.ReturnCommand, nullptr);
    }
    // In the table the selection survives in exactly the T and B rows, those that are to return to
    // the command before.
    EXPECT_EQ(doc.HasSelection(), !c.clearsSelection);
    EXPECT_EQ(frame.TakeCalls(), c.tools);
    // Checked while its command is current, but for the items without an
    // update rule of their own.
    const bool checkMark = c.id != 57638 && c.id != 33486 && c.id != 40501;
    EXPECT_EQ(Checked(c.id), checkMark);
    EXPECT_EQ(view.CommandState(c.id)->checkable, checkMark);
    // 33343 is the item of AddSen itself, so it is checked in that row and must be unchecked in
    // all others.
    if (c.command != K::AddSen) {
      EXPECT_FALSE(Checked(33343));
    }
  }
}

TEST_F(ActivationTest, TheFillStartsWithTheSelectionWhenThereIsOne) {
  struct Case {
    int id;
    bool selected;
    int step;
    bool begun;
    const char* tools;
  };
  // 33411 begins the fill anew and shows its page; 116 sets the step without clearing DragEnded
  // and shows nothing. Both go to step 2 with a selection and to step 0 without one.
  const Case cases[] = {
      {33411, true, 2, true, "Pages:FillTool"},
      {33411, false, 0, true, "Pages:FillTool"},
      {116, true, 2, false, ""},
      {116, false, 0, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << (c.selected ? " with" : " without") << " a selection");
    // Another command is made current first, since the previous row left the fill current.
    MakeCurrent(K::AddSen, 1);
    // Drops the selection that a row with one leaves behind; otherwise the following row without
    // one would start at step 2.
    doc.SelectAll(0);
    CommandBaseEditer& fill = Command(K::AddPolygon);
    fill.DragEnded = true;
    if (c.selected) Select();
    ASSERT_TRUE(view.OnCommand(c.id));
    EXPECT_EQ(Current(), K::AddPolygon);
    EXPECT_EQ(fill.GetStep(), c.step);
    EXPECT_EQ(fill.DragEnded, !c.begun);
    EXPECT_EQ(doc.HasSelection(), c.selected) << "kept for the fill, else cleared";
    EXPECT_EQ(frame.TakeCalls(), c.tools);
    // 116 stays unchecked even though the fill is current.
    EXPECT_EQ(Checked(c.id), c.id == 33411);
  }
}

TEST_F(ActivationTest, TabAndTheMenuPickTheAttributesOfTheCurrentFamily) {
  struct Case {
    K current;
    K pick;
    // Kept apart from the pick because Tab works where the menu item is disabled, as for
    // EditTrimDuct and AddSen.
    bool menuEnabled;
  };
  const Case cases[] = {
      {K::AddKosuu, K::GetSunpouKosuuProperty, true},
      {K::AddSunpouPolygon, K::GetSunpouKosuuProperty, true},
      {K::AddSunpouE2, K::GetSunpouHaisenProperty, true},
      {K::EditTrimHaisen, K::GetSunpouHaisenProperty, true},
      {K::AddSunpou_d, K::GetSunpouDuctProperty, true},
      {K::EditTrimDuct, K::GetSunpouDuctProperty, false},
      {K::AddSunpou_dfuzoku, K::GetSunpouDuctFuzokuProperty, true},
      {K::EditSelectSunpouDFuzoku, K::GetSunpouDuctFuzokuProperty, true},
      // The duct command with text placement takes the duct pick by Tab; its
      // menu item stays disabled.  The pipe commands take the general pick.
      {K::AddSunpou_dm, K::GetSunpouDuctProperty, false},
      {K::AddSunpou, K::GetProperty, true},
      {K::EditSelectSuuryoumoji, K::GetProperty, true},
      {K::AddSen, K::GetProperty, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(GetCatalogueEntry(c.current).className);
    for (const bool byKey : {true, false}) {
      // Inside the inner loop, because the pass by Tab leaves the pick current and the menu pass
      // must start from the row's command again.
      CommandBaseEditer& before = MakeCurrent(c.current, 1);
      EXPECT_EQ(Enabled(33086), c.menuEnabled);
      if (byKey) {
        view.OnKeyDown(vkey::kTab, false);
      } else if (c.menuEnabled) {
        view.OnCommand(33086);
      } else {
        // A disabled item cannot be chosen, so such a row has only its Tab pass.
        continue;
      }
      EXPECT_EQ(Current(), c.pick);
      EXPECT_EQ(Command(c.pick).ReturnCommand, &before);
      EXPECT_EQ(Command(c.pick).ReturnStep, 1);
      EXPECT_FALSE(Checked(33086));
    }
  }
}

TEST_F(ActivationTest, TheBasePointIsDisabledOnlyWhilePasting) {
  MakeCurrent(K::EditPaste, 0);
  EXPECT_FALSE(Enabled(57638));
  EXPECT_FALSE(Checked(57638));
  // The second argument is the Ctrl key, so this is Ctrl+B.
  view.OnKeyDown('B', true);
  EXPECT_EQ(Current(), K::EditBasePoint) << "the key starts it all the same";
  EXPECT_EQ(Command(K::EditBasePoint).ReturnCommand, &Command(K::EditPaste));
  // Replaces the base point command, which the key has just made current, so that the second half
  // starts from a command that allows the item.
  MakeCurrent(K::EditSelectArea, 2);
  EXPECT_TRUE(Enabled(57638));
  view.OnKeyDown('B', true);
  EXPECT_EQ(Current(), K::EditBasePoint);
  EXPECT_EQ(Command(K::EditBasePoint).ReturnStep, 2);
}

// After a temporary command hands back, the family's tools come back: a
// quantity command shows its own pages (not the pipe page).
TEST_F(ActivationTest, ToolsShownForTheCurrentCommandFollowItsFamily) {
  struct Case {
    K current;
    const char* tools;
  };
  // These are not always the tools of the activation: AddSunpou_dfuzoku gets "DuctFitting" when
  // chosen but "Duct" here, and AddSunpou_dm and EditTrim fall back to "Drawing".
  const Case cases[] = {
      {K::AddKosuu, "Count"},          {K::AddKosuu2, "QuantityLength"}, {K::AddMensekiLine, "Area"},
      {K::AddSunpouMenseki1, "Quantity"}, {K::AddSunpouEn, "Quantity"},  {K::AddSunpouE1, "Wiring"},
      {K::AddSunpou_dfuzoku, "Duct"},  {K::AddSunpou4, "Pipe"},           {K::AddSunpou_dm, "Drawing"},
      {K::EditTrim, "Drawing"},        {K::AddSen, "Drawing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(GetCatalogueEntry(c.current).className);
    CommandBaseEditer& current = MakeCurrent(c.current, 0);
    view.ShowToolsForCurrentCommand();
    EXPECT_EQ(frame.TakeCalls(), c.tools);
    // Showing the tools also records the current command as the previous one.
    EXPECT_EQ(view.PreviousCommand(), &current);
  }
}

TEST_F(ActivationTest, ReturnTargetsLastUntilTheCommandIsRestarted) {
  CommandBaseEditer& pipe = MakeCurrent(K::AddSunpou, 2);
  CommandBaseEditer& text = Command(K::MoveText);
  // Starts the text command as a helper of the pipe command, remembering step 2; handing back
  // below restores both command and step.
  view.OnMoveEditText();
  EXPECT_EQ(text.ReturnCommand, &pipe);
  ASSERT_TRUE(text.HandBackToReturnCommand());
  EXPECT_EQ(Current(), K::AddSunpou);
  EXPECT_EQ(pipe.GetStep(), 2);

  // Started from its own item the text command is nobody's helper.
  view.OnCommand(33331);
  EXPECT_EQ(text.ReturnCommand, nullptr);
  // Without a target there is nothing to hand back to, and the call reports that by returning
  // false.
  EXPECT_FALSE(text.HandBackToReturnCommand());

  // A temporary command started again while it runs keeps its target.
  CommandBaseEditer& line = MakeCurrent(K::AddSen, 1);
  view.OnKeyDown(vkey::kF1 + 2, false);  // F3
  view.OnKeyDown(vkey::kF1 + 2, true);   // Ctrl+F3 is F3
  EXPECT_EQ(Current(), K::GetProperty);
  // Had the second press taken the running GetProperty as its target, the command would return to
  // itself and the line command's step 1 would be lost.
  EXPECT_EQ(Command(K::GetProperty).ReturnCommand, &line);
  EXPECT_EQ(Command(K::GetProperty).ReturnStep, 1);
}

}  // namespace
