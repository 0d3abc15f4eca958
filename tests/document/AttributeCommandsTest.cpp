// The attribute paste, attribute change, code pen, selection by kind, pen
// colour and lengthening commands on a drawing with a fake main frame:
// each change is one undo step, none when nothing changed, and the enable
// rules follow the drawing.

#include <gtest/gtest.h>

#include <algorithm>

#include "DocumentTestSupport.h"
#include "catalog/PenNameWidthNoKikai.h"
#include "document/AttributeCommands.h"
#include "document/DocumentCommandMap.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "support/RecordingSink.h"
#include "support/ScriptedAttributeDialogs.h"

namespace {

/// The frame's parts the attribute commands ask for, and its dialogs.
class FakeAttributeHost : public AttributeCommandHost, public testsupport::ScriptedAttributeDialogs {
 public:
  // Supplies the first table only and passes null for the other three. The pointer is to the
  // member `pens`, so entries a test inserts later are seen too.
  TakeoffPenTables PenTables() override { return {&pens, nullptr, nullptr, nullptr}; }
  bool HasActiveView() const override { return activeView; }
  void RunViewCommand(int command) override { viewCommands.push_back(command); }
  std::optional<std::string> ComposeFittingText() override {
    // Counted before the answer is returned, so a refused composition counts as well.
    ++compositions;
    return fittingText;
  }
  // The host is its own dialog set: the scripted answers that tests assign on `host`, such as
  // `change` and `kinds`, are what the commands receive.
  AttributeDialogs* AttributeDialogsOf() override { return this; }

  CPenNameWidthNoKikai pens;
  bool activeView = true;
  std::vector<int> viewCommands;
  // An empty optional stands for a refused composition.
  std::optional<std::string> fittingText = "[BOX]1";
  int compositions = 0;
};

/// A session whose drawing is editable, with the attribute host attached.
struct AttributeSession : DocumentSession {
  FakeAttributeHost host;
  AttributeSession() {
    life.SetAttributeHost(&host);
    // Sets every layer group, and below it every layer of each group, to state 2, so an entity is
    // editable whichever layer it lies on.
    doc.GroupState.fill(2);
    for (auto& layers : doc.LayerState) layers.fill(2);
    frame.record.Tani = "mm";
    frame.record.Shousuten = "0桁";
  }
  /// A selected dimension on (0, 0)-(100, 0) with line code `lineCode`.
  CDataSunpou& AddDimension(std::uint32_t lineCode, int selected = 1) {
    auto dim = std::make_unique<CDataSunpou>();
    // The geometry is built first and the line code and text are assigned afterwards, so the
    // test's values replace whatever the construction put there.
    dim->ConstructFromLine(CDataSen(0, 0, 100, 0), doc, frame.record, 0);
    dim->line.curveNumber = lineCode;
    dim->text.text = "old";
    dim->selected = selected;
    // Taken before the pointer is moved into the vector. The dimension lives on the heap, so the
    // reference survives growth of the vector, but not the removal or replacement of the entity.
    CDataSunpou& ref = *dim;
    doc.entities.push_back(std::move(dim));
    return ref;
  }
  std::size_t Levels() const { return doc.History().UndoCount(); }
};

// Each row gets a fresh session with one selected dimension of line code 1001. The command runs
// against the record's code, and the row tells what the dimension and the host must show
// afterwards.
TEST(AttributeCommandsTest, PastesRunTheirModeAndSelectTheirFigures) {
  struct Case {
    int command;
    std::int32_t recordLineCode;
    std::uint32_t lineCode;  // afterwards
    const char* text;
    int viewCommand;  // 0: none
    int compositions;
  };
  // Rows 33426 and 40252 keep line code 1001 and still expect an undo step, so there the change
  // lies in something other than the line code. Only 40251 asks the host for a fitting text, and
  // it replaces "old" with "[BOX]1".
  const Case cases[] = {
      {33118, 2002, 2002, "old", 33375, 0},
      {33426, 2002, 1001, "old", 33375, 0},
      {40241, 1000000077, 1000000077, "old", 33377, 0},
      {40251, 2000000123, 2000000123, "[BOX]1", 33378, 1},
      {40252, 2000000123, 1001, "old", 33378, 0},
      {35000, 0x00000033, 0x00000033, "old", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    AttributeSession s;
    CDataSunpou& dim = s.AddDimension(1001);
    s.frame.record.SenHabaGroupNo = c.recordLineCode;
    s.frame.record.SenColorIndex = 190;
    // Entities were pushed straight into the drawing, so the history is reset to make this the
    // starting point for both the undo count and the modified flag.
    s.doc.ResetHistory();
    const std::size_t levels = s.Levels();
    ASSERT_TRUE(RunDocumentCommand(s.life, c.command));
    EXPECT_EQ(dim.line.curveNumber, c.lineCode);
    EXPECT_EQ(dim.text.text, c.text);
    EXPECT_EQ(s.Levels(), levels + 1);
    EXPECT_TRUE(s.doc.IsModified());
    // A view command of 0 in the row means the list must be empty, not that it holds a 0.
    EXPECT_EQ(s.host.viewCommands, c.viewCommand ? std::vector<int>{c.viewCommand} : std::vector<int>{});
    EXPECT_EQ(s.host.compositions, c.compositions);
    ASSERT_TRUE(s.doc.Undo());
    // Fetched again from the drawing rather than through `dim`, since undo may have put another
    // object in its place.
    EXPECT_EQ(static_cast<CDataSunpou&>(*s.doc.entities[0]).line.curveNumber, 1001u);
  }
}

// The dimension is unselected while the record's 2002 differs from its 1001, so a command that
// ignored the selection would show up as an undo step.
TEST(AttributeCommandsTest, NothingChangedTakesNoUndoStep) {
  AttributeSession s;
  s.AddDimension(1001, 0);
  s.frame.record.SenHabaGroupNo = 2002;
  s.host.change = AttributeChangeRequest{};  // OK with no box ticked
  s.doc.ResetHistory();
  const std::size_t levels = s.Levels();
  // All commands share one session and are checked after each run, so a failure is traced to the
  // command that caused it.
  for (int command : {33118, 33427, 40241, 40254, 35003, 33433, 35010}) {
    SCOPED_TRACE(command);
    ASSERT_TRUE(RunDocumentCommand(s.life, command));
    EXPECT_EQ(s.Levels(), levels);
    EXPECT_FALSE(s.doc.IsModified());
  }
  // The pipe paste still hands the user the pipe selection.
  EXPECT_EQ(s.host.viewCommands.front(), 33375);
}

// Three reasons to do nothing are tried one after another on the same selected dimension. The
// checks after them cover all three, so any change along the way would be caught there.
TEST(AttributeCommandsTest, RefusedFittingsAndMissingViewOrFrameChangeNothing) {
  AttributeSession s;
  CDataSunpou& dim = s.AddDimension(1001);
  s.frame.record.SenHabaGroupNo = 2000000123;
  s.doc.ResetHistory();
  const std::size_t levels = s.Levels();

  s.host.fittingText.reset();  // the page showed why
  for (int command : {40251, 40253, 40254}) ASSERT_TRUE(RunDocumentCommand(s.life, command));
  // Each of the three commands asked for the text once, got none and stopped.
  EXPECT_EQ(s.host.compositions, 3);

  s.host.activeView = false;  // size and kind need a view
  for (int command : {40243, 40244}) ASSERT_TRUE(RunDocumentCommand(s.life, command));

  s.life.SetAttributeHost(nullptr);  // no main frame
  // Without a host the commands still report that they were handled. They just do nothing.
  for (int command : {33118, 40241, 35000, 33433, 33113}) ASSERT_TRUE(RunDocumentCommand(s.life, command));

  EXPECT_EQ(dim.line.curveNumber, 1001u);
  EXPECT_EQ(s.Levels(), levels);
  EXPECT_FALSE(s.doc.IsModified());
  EXPECT_TRUE(s.host.viewCommands.empty());

  // Without a view the duct paste of all attributes still runs.
  s.life.SetAttributeHost(&s.host);
  // With the host back but no active view, the paste itself is done, 1001 becoming 2000000123.
  // Only the view command that normally follows is left out.
  ASSERT_TRUE(RunDocumentCommand(s.life, 40241));
  EXPECT_EQ(dim.line.curveNumber, 2000000123u);
  EXPECT_TRUE(s.host.viewCommands.empty());
}

// The steps read as running sums of flags: colour adds 1, line type 2, the write group 8 and the
// write layer 0xC. With colour, line type and write layer ticked, that gives 1, then 1 + 2 = 3,
// then 3 + 0xC = 0xF. With nothing ticked there are no steps at all.
TEST(AttributeCommandsTest, AttributeChangeStepsFollowTheTickedBoxes) {
  struct Case {
    bool colour, lineType, writeLayer, writeGroup;
    std::vector<int> steps;
  };
  const Case cases[] = {
      {false, false, false, false, {}},
      {true, false, false, false, {1}},
      {true, true, false, false, {1, 3}},
      {false, true, true, false, {2, 0xE}},
      {true, false, false, true, {1, 9}},
      {true, true, true, false, {1, 3, 0xF}},
  };
  for (const Case& c : cases) {
    AttributeChangeRequest request;
    request.changeColour = c.colour;
    request.changeLineType = c.lineType;
    request.toWriteLayer = c.writeLayer;
    request.toWriteGroup = c.writeGroup;
    EXPECT_EQ(AttributeChangeSteps(request), c.steps);
  }
}

TEST(AttributeCommandsTest, AttributeChangeMovesTheSelectionToTheWriteGroupOrLayer) {
  AttributeSession s;
  s.doc.WriteGroup = 3;
  // The write layer is stored as one number, group * 16 + layer. Here it is 3 * 16 + 7 = 55, from
  // which the command must get layer 7 back.
  s.doc.GroupWriteLayer[3] = 3 * 16 + 7;
  for (int i = 0; i < 3; ++i) {
    auto line = std::make_unique<CDataSen>(0, 0, 10, 0);
    line->layer = 2;
    // The first two lines are selected. The third is the control that must stay as it is.
    line->selected = i < 2;
    s.doc.entities.push_back(std::move(line));
  }
  s.doc.ResetHistory();
  const std::size_t levels = s.Levels();

  AttributeChangeRequest request;
  request.toWriteGroup = true;
  request.changeColour = true;
  request.penColour = 6;
  s.host.change = request;
  ASSERT_TRUE(RunDocumentCommand(s.life, 33433));
  EXPECT_EQ(s.doc.entities[0]->layerGroup, 3);
  EXPECT_EQ(s.doc.entities[0]->layer, 2) << "the write group box keeps the layer";
  EXPECT_EQ(s.doc.entities[0]->penColour, 6);
  EXPECT_EQ(s.doc.entities[2]->layerGroup, 0) << "not selected";

  // Starts from a blank request so that the write group and colour boxes of the first run don't
  // carry over.
  request = AttributeChangeRequest{};
  request.toWriteLayer = true;
  request.changeLineType = true;
  request.penStyle = 9;
  s.host.change = request;
  // A second command number served by the same scripted answer. It works on the selection the
  // first command left in place.
  ASSERT_TRUE(RunDocumentCommand(s.life, 35010));
  EXPECT_EQ(s.doc.entities[1]->layer, 7);
  EXPECT_EQ(s.doc.entities[1]->penStyle, 9);
  // One level per command, although each command changed two attributes on two lines.
  EXPECT_EQ(s.Levels(), levels + 2);

  s.host.change.reset();  // Cancel
  ASSERT_TRUE(RunDocumentCommand(s.life, 33433));
  EXPECT_EQ(s.Levels(), levels + 2);
}

// Command 33338 needs only an entity in the drawing, while those in `needsSelection` need a
// selected one. Hence the three stages: empty drawing, unselected dimension, selected dimension.
TEST(AttributeCommandsTest, SelectionRulesEnableTheirCommands) {
  AttributeSession s;
  const int needsSelection[] = {33113, 36011, 36012, 40241, 40242, 40243, 40244, 40251, 40252, 40253, 40254};
  EXPECT_FALSE(DocumentCommandEnabled(s.doc, 33338)) << "an empty drawing";
  s.AddDimension(1001, 0);
  EXPECT_TRUE(DocumentCommandEnabled(s.doc, 33338));
  for (int command : needsSelection) EXPECT_FALSE(DocumentCommandEnabled(s.doc, command)) << command;
  s.doc.entities[0]->selected = 1;
  for (int command : needsSelection) EXPECT_TRUE(DocumentCommandEnabled(s.doc, command)) << command;
  for (int command : {33118, 33433, 35000, 32949, 33409}) EXPECT_TRUE(DocumentCommandEnabled(s.doc, command));
}

TEST(AttributeCommandsTest, SelectByKindNarrowsTheSelectionWithoutAnUndoStep) {
  AttributeSession s;
  s.AddDimension(1001);
  auto line = std::make_unique<CDataSen>(0, 0, 10, 0);
  line->selected = 1;
  s.doc.entities.push_back(std::move(line));
  s.doc.ResetHistory();
  const std::size_t levels = s.Levels();

  // `kinds` hasn't been set yet, which the scripted dialog treats as Cancel, so the selection must
  // stay whole.
  ASSERT_TRUE(RunDocumentCommand(s.life, 33338));  // cancelled
  EXPECT_EQ(s.doc.entities[0]->selected, 1);

  KindSelection kinds;
  kinds.lines = true;
  s.host.kinds = kinds;
  // Forgets the earlier view updates, so that the last check sees only what the confirmed run
  // sent.
  s.frame.updates.clear();
  ASSERT_TRUE(RunDocumentCommand(s.life, 33338));
  EXPECT_EQ(s.doc.entities[0]->selected, 0);
  EXPECT_EQ(s.doc.entities[1]->selected, 1);
  EXPECT_EQ(s.Levels(), levels);
  EXPECT_FALSE(s.doc.IsModified());
  EXPECT_FALSE(s.frame.updates.empty());
}

TEST(AttributeCommandsTest, CodePensReportTheCountAndClearTheSelection) {
  // It isn't passed to the session: it collects the status lines just by being alive while the
  // command runs.
  testsupport::RecordingSink sink;
  AttributeSession s;
  // Only code 4711 is in the pen table. The dimension with 4712 finds no entry, which is why the
  // status line counts 1, yet both dimensions lose their selection.
  s.host.pens.Insert(4711, "x", 25, 77, {});
  CDataSunpou& dim = s.AddDimension(4711);
  s.AddDimension(4712);
  s.doc.ResetHistory();
  const std::size_t levels = s.Levels();
  ASSERT_TRUE(RunDocumentCommand(s.life, 33113));
  EXPECT_EQ(dim.line.penWidth, 25);
  EXPECT_EQ(dim.text.penColour, 77);
  EXPECT_EQ(s.Levels(), levels + 1);
  EXPECT_FALSE(s.doc.HasSelection());
  EXPECT_NE(std::find(sink.status.begin(), sink.status.end(), "1 個を変換しました.\n"), sink.status.end());
}

TEST(AttributeCommandsTest, PenColourViewUpdatesTheViewsOnlyOnOk) {
  AttributeSession s;
  s.frame.updates.clear();
  s.host.penColoursOk = false;
  ASSERT_TRUE(RunDocumentCommand(s.life, 32949));
  EXPECT_TRUE(s.frame.updates.empty());
  s.host.penColoursOk = true;
  ASSERT_TRUE(RunDocumentCommand(s.life, 32949));
  // The dialog was opened both times, but only the run ended with OK sent an update to the views.
  EXPECT_EQ(s.host.penColourViews, 2);
  EXPECT_EQ(s.frame.updates.size(), 1u);
  EXPECT_FALSE(s.doc.IsModified());
}

TEST(AttributeCommandsTest, LengtheningTakesAnUndoStepAndTheExtentFollows) {
  AttributeSession s;
  auto line = std::make_unique<CDataSen>(0, 0, 10, 0);
  line->selected = 1;
  s.doc.entities.push_back(std::move(line));
  // Makes the extent 0 to 10 before the command runs, so that the new numbers can only come from
  // the command updating it.
  s.doc.ComputeExtent();
  s.doc.ResetHistory();
  const std::size_t levels = s.Levels();
  ASSERT_TRUE(RunDocumentCommand(s.life, 33409));
  EXPECT_EQ(s.Levels(), levels + 1);
  EXPECT_TRUE(s.doc.IsModified());
  // The line from 0 to 10 grows by 1 at each end and so runs from -1 to 11, a width of 12.
  EXPECT_DOUBLE_EQ(s.doc.drawingExtent.minX, -1.0);
  EXPECT_DOUBLE_EQ(s.doc.drawingExtent.width, 12.0);
}

}  // namespace
