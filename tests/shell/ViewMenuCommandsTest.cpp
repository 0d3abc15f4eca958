// The view's menu commands against a fake main window and scripted
// dialogs: what each passes in, what it does with the result, and the
// rules of their items.
#include <gtest/gtest.h>

#include <memory>

#include "FakeViewFrame.h"
#include "document/DrawingLifecycle.h"
#include "model/CDataBlock.h"
#include "model/CDataList.h"
#include "model/CDataSen.h"
#include "model/CTORMELINDoc.h"
#include "shell/CTORMELINView.h"
#include "shell/ShellTestSupport.h"
#include "shell/protocol/InputCodes.h"
#include "support/RecordingSink.h"

namespace {

// Builds a block definition that holds one line and takes its name from its number, so 1 gives
// "b1". The caller owns the result until it pushes it into doc.blocks.
std::unique_ptr<CDataList> Definition(std::uint32_t number) {
  auto definition = std::make_unique<CDataList>();
  definition->blockNumber = number;
  definition->name = "b" + std::to_string(number);
  definition->members.push_back(std::make_unique<CDataSen>(0, 0, 1, 1));
  return definition;
}

// Wires a real view to a real document, with a fake frame standing in for the main window. The
// dialogs of that frame return what a test puts into frame.dialogs and keep what they were shown,
// and its records and calls can be read back. Commands go straight to the view, so a test can run
// one even while its item is disabled.
class ViewMenuTest : public ::testing::Test {
 protected:
  // The lifecycle, document, frame and size are all in place before OnInitialUpdate runs, so the
  // view's first update already finds them.
  void SetUp() override {
    shelltest::ClearSettings();
    frame.lifecycle = &life;
    view.SetDocument(&doc);
    view.SetFrame(&frame);
    view.resize(400, 300);
    view.OnInitialUpdate();
  }
  void TearDown() override { shelltest::ClearSettings(); }

  // Dereferences the result unchecked, so pass only ids for which the view returns a state.
  CommandUiState State(int id) { return *view.CommandState(id); }

  testsupport::RecordingSink sink;
  CTORMELINDoc doc;
  shelltest::ScriptedPrompts prompts;
  // Takes the document by reference and the prompts by address, so both must be declared above it.
  // The view comes last and is therefore destroyed first, while the document and frame it was
  // given still exist.
  DrawingLifecycle life{doc, nullptr, &prompts};
  shelltest::FakeViewFrame frame;
  CTORMELINView view;
};

TEST_F(ViewMenuTest, BlockFramesToggleAndTheirItemNeverRedraws) {
  EXPECT_FALSE(State(32923).enabled) << "no block definitions";
  doc.blocks.push_back(Definition(0));
  EXPECT_TRUE(State(32923).enabled);
  // Rendering here clears any pending redraw. A pending one after the loop could then come only
  // from the state queries, whose results are dropped on purpose.
  view.RenderView();
  ASSERT_FALSE(view.RenderPending());
  for (int i = 0; i < 3; ++i) State(32923);
  EXPECT_FALSE(view.RenderPending()) << "asking for the item's state draws nothing";

  view.OnCommand(32923);
  EXPECT_EQ(view.ShowBlockFrames, 1);
  EXPECT_TRUE(State(32923).checked);
  EXPECT_EQ(sink.status.back(), "ブロック図形に枠を付加しました");
  EXPECT_TRUE(view.RenderPending());
  view.OnCommand(32923);
  EXPECT_EQ(view.ShowBlockFrames, 0);
  EXPECT_EQ(sink.status.back(), "ブロック図形に枠をはずしました");

  // The block list switches the frames on however it is closed, without
  // the message, and keeps its position only when closed by its button.
  doc.blocks.clear();
  EXPECT_FALSE(State(32923).enabled);
  EXPECT_EQ(view.ShowBlockFrames, 0) << "the flag keeps its value";
  doc.AddEntity(std::make_unique<CDataSen>(0, 0, 1, 1), 0, 0, 0);
  // An arbitrary start value that shows whether the position was written: it stays 7 while the
  // fake dialog reports no closing position, and becomes 30 once it reports one.
  view.BlockListX = 7;
  const std::size_t messages = sink.status.size();
  view.OnCommand(123);
  EXPECT_EQ(view.ShowBlockFrames, 1);
  EXPECT_EQ(view.BlockListX, 7);
  frame.dialogs.blockListClosedAt = ScreenPosition{30, 40};
  view.OnCommand(123);
  EXPECT_EQ(view.BlockListX, 30);
  EXPECT_EQ(view.BlockListY, 40);
  EXPECT_EQ(sink.status.size(), messages);
}

TEST_F(ViewMenuTest, CancelledOverviewsAndThumbnailsChangeNothing) {
  doc.AddEntity(std::make_unique<CDataSen>(0, 0, 1, 1), 0, 0, 0);
  // The line lies in group 1, the group whose state is watched below, so hiding that group must
  // also take the line out of the selection.
  doc.entities.front()->layerGroup = 1;
  doc.entities.front()->selected = 1;
  doc.ResetHistory();
  doc.SetModifiedFlag(false);
  const std::uint32_t groupState = doc.GroupState[1];
  // Hiding a group sets its state to 0, so a start value of 0 would make the later checks pass
  // without any change.
  ASSERT_NE(groupState, 0u);

  for (int id : {33324, 33326}) {
    SCOPED_TRACE(id);
    view.OnCommand(id);
    EXPECT_EQ(doc.GroupState[1], groupState) << "the dialog's changes are put back";
    EXPECT_FALSE(doc.History().CanUndo());
    EXPECT_FALSE(doc.IsModified());
  }
  // rfind with position 0 tests for a prefix: it can match only at the start, so the rest of the
  // title is left open. The first title comes from 33324, the last from 33326.
  EXPECT_EQ(frame.dialogs.titles.front().rfind("[グループ] <R>書込", 0), 0u);
  EXPECT_EQ(frame.dialogs.titles.back().rfind("[レイヤ] <R>書込", 0), 0u);

  frame.dialogs.overviewConfirmed = true;
  view.OnCommand(33324);
  EXPECT_EQ(doc.GroupState[1], 0u);
  EXPECT_FALSE(doc.HasSelection()) << "entities of hidden groups leave the selection";
  // One undoable step gives a count of 2, because the count is already 1 after ResetHistory, when
  // nothing can be undone.
  EXPECT_EQ(doc.History().UndoCount(), 2u);
  EXPECT_TRUE(doc.IsModified());

  view.OnCommand(33365);
  // Closing the list without a choice leaves -1. The choice is stored as it comes: 3 is kept
  // although this document has no definition with that number.
  EXPECT_EQ(frame.records.CurrentBlockNumber, -1);
  EXPECT_EQ(frame.dialogs.titles.back(), "一覧表示");
  frame.dialogs.chosenBlock = 3;
  view.OnCommand(33365);
  EXPECT_EQ(frame.records.CurrentBlockNumber, 3);
}

TEST_F(ViewMenuTest, ChangingTheBlockNeedsASelectedInsertion) {
  doc.blocks.push_back(Definition(0));
  doc.blocks.push_back(Definition(1));
  auto insertion = std::make_unique<CDataBlock>();
  doc.AddEntity(std::move(insertion), 0, 0, 0);
  doc.ResetHistory();
  doc.SetModifiedFlag(false);
  // Taken from the document because the unique_ptr was moved into it. The cast holds since the
  // insertion is the only entity, and the reference stays usable only while that entity remains in
  // the document.
  auto& block = static_cast<CDataBlock&>(*doc.entities.front());
  frame.dialogs.chosenBlock = 1;

  EXPECT_FALSE(State(40110).enabled);
  // Runs the command although its item is disabled, with the dialog set to choose block 1, so the
  // command itself has to check the selection.
  view.OnCommand(40110);
  EXPECT_EQ(block.blockNumber, 0u) << "nothing selected: nothing changes, even after OK";
  EXPECT_FALSE(doc.History().CanUndo());

  block.selected = 1;
  EXPECT_TRUE(State(40110).enabled);
  view.OnCommand(40110);
  EXPECT_EQ(block.blockNumber, 1u);
  EXPECT_FALSE(doc.HasSelection());
  EXPECT_EQ(doc.History().UndoCount(), 2u);
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(ViewMenuTest, DrawingAttributesAndBasicSettingsMapTheirValues) {
  view.Canvas().metafileSizePercent = 250.0;  // outside the sliders: shown and kept as 100
  view.OnCommand(33107);
  const DrawingAttributeValues& shown = frame.dialogs.shownAttributes;
  EXPECT_FALSE(shown.colourClipboard);
  EXPECT_TRUE(shown.pasteToWriteGroup);
  EXPECT_TRUE(shown.pasteToWriteLayer);
  EXPECT_FALSE(shown.pasteWithWriteColour);
  EXPECT_EQ(shown.lineWidthPercent, 100.0);
  EXPECT_EQ(shown.sizePercent, 100.0);
  EXPECT_EQ(view.Canvas().metafileSizePercent, 100.0) << "cancelled: only the guard changed it";

  // Fields not set here keep their defaults, which the checks below rely on: PasteToWriteGroup
  // ends as 1 and PasteWithWriteColor as 0.
  DrawingAttributeValues typed;
  typed.colourClipboard = true;
  typed.pasteToWriteLayer = false;
  typed.pasteWithWriteLineType = true;
  typed.lineWidthPercent = 150.0;
  typed.sizePercent = 40.5;
  frame.dialogs.attributes = typed;
  view.OnDrawingAttributes();
  EXPECT_EQ(view.ColorOutput, 1);
  EXPECT_EQ(view.PasteToWriteGroup, 1);
  EXPECT_EQ(view.PasteToWriteLayer, 0);
  EXPECT_EQ(view.PasteWithWriteColor, 0);
  EXPECT_EQ(view.PasteWithWriteLineType, 1);
  EXPECT_EQ(view.Canvas().metafileLineWidthPercent, 100.0) << "above 100 is stored as 100";
  EXPECT_EQ(view.Canvas().metafileSizePercent, 40.5);
  // The other typed values stay as before, so only the size differs: 0 is not stored and the 40.5
  // from the previous call remains.
  typed.sizePercent = 0.0;
  frame.dialogs.attributes = typed;
  view.OnDrawingAttributes();
  EXPECT_EQ(view.Canvas().metafileSizePercent, 40.5) << "a picture size of 0 % is refused";

  // Both settings are signed numbers in the view and flags in the dialog. A wheel delta of 1 shows
  // as not reversed and -1 as reversed; BackFindShapes of -1 shows as searching backwards, and
  // switching that off stores 0.
  view.MouseWheelDelta = 1;
  view.BackFindShapes = -1;
  view.OnCommand(33491);
  EXPECT_FALSE(frame.dialogs.shownSettings.reverseWheel);
  EXPECT_TRUE(frame.dialogs.shownSettings.searchBackwards);
  EXPECT_EQ(view.BackFindShapes, -1) << "cancelled";
  frame.dialogs.settings = BasicSettingsValues{true, false};
  view.OnCommand(33491);
  EXPECT_EQ(view.MouseWheelDelta, -1);
  EXPECT_EQ(view.BackFindShapes, 0);
}

TEST_F(ViewMenuTest, ColoursAndPaletteReachTheirRecords) {
  // The current pen colour (F2 as 33405).
  frame.dialogs.chosenColour = 5;
  view.OnKeyDown(vkey::kF1 + 1, false);
  EXPECT_EQ(frame.records.PenTemplate().penColour, 5);
  // Taking the calls also empties the record, so the comparison after the pipe button sees that
  // button's call alone.
  EXPECT_EQ(frame.TakeCalls(), "PenColourChanged");

  // The pipe page's colour button: the leading number of the record's
  // colour text is shown, the chosen one written with "%d".
  frame.records.PipeAttributes.SenColorNo = "142x";
  frame.dialogs.chosenColour = 7;
  view.OnCommand(33091);
  EXPECT_EQ(frame.dialogs.shownColour, 142);
  EXPECT_EQ(frame.records.PipeAttributes.SenColorNo, "7");
  const TDPalette& palette = view.Canvas().Palette();
  EXPECT_EQ(frame.TakeCalls(),
            "PipeColour:" + palette.GetName(7) + ":" + std::to_string(palette.GetColor(7)));

  // The palette editor: saved on OK; the view takes it only on Yes.
  TDPalette edited = palette;
  edited.SetEntry(0, "背景", 0x00123456);
  PaletteRows rows;
  // The dialog hands back rows, so the edited palette is turned into them by way of its file text.
  rows.FromFileText(edited.ToFileText());
  frame.dialogs.editedPalette = rows;
  view.OnCommand(32954);
  EXPECT_NE(view.Canvas().Palette().GetColor(0), 0x00123456u);
  // A fresh palette that loads the file, which tells what was saved apart from what the view holds
  // in memory.
  TDPalette reread(true);
  EXPECT_EQ(reread.GetColor(0), 0x00123456u) << "the palette file was written";
  // The first run left the prompt without a Yes, so the file changed and the view did not. The
  // same edit confirmed with Yes now reaches the view too.
  prompts.answer = PromptAnswer::Yes;
  view.OnCommand(32954);
  EXPECT_EQ(view.Canvas().Palette().GetColor(0), 0x00123456u);
}

TEST_F(ViewMenuTest, RedrawAndTheSelectButtonAfterKeys) {
  // No entity inserts this definition, which makes it unused.
  doc.blocks.push_back(Definition(0));
  view.OnCommand(33072);
  EXPECT_TRUE(doc.blocks.empty()) << "redraw drops unused definitions";

  // After every key, also one for the command, the "属性選択" button
  // follows the selection.
  doc.AddEntity(std::make_unique<CDataSen>(0, 0, 1, 1), 0, 0, 0);
  view.OnKeyDown('Q', false);
  doc.entities.front()->selected = 1;
  view.OnKeyDown(vkey::kLeft, false);
  // One entry for each key: false after Q with nothing selected, true after the left arrow with
  // the line selected. The redraw and the added entity report nothing, or the list would be
  // longer.
  EXPECT_EQ(frame.selectButton, (std::vector<bool>{false, true}));
}

}  // namespace
