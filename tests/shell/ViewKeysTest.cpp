// The view's keys and Edit commands on the offscreen main window: undo and
// redo by the frame's keys, cut, copy, paste and delete by keys and menu
// items under their enable rules, the order of the key tests, and the
// menu items that make commands current.
#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "document/CopyBufferFile.h"
#include "document/DrawingLifecycle.h"
#include "model/CDataSen.h"
#include "model/CJwsDoc.h"
#include "model/CTORMELINDoc.h"
#include "platform/FileIo.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActions.h"
#include "shell/FrameIds.h"
#include "shell/ShellTestSupport.h"
#include "shell/ViewCommands.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace {

using K = CommandKind;

class ViewKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shelltest::ClearSettings();
    previousBuffer = SetCopyBufferFolderOverride(bufferDir.path().string() + "/");
    frame = std::make_unique<CMainFrame>();
    frame->SetDocumentPrompts(&prompts);
    ASSERT_TRUE(frame->Lifecycle().NewDocument());
    frame->resize(1000, 700);
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    View().setFocus();
  }
  void TearDown() override {
    frame.reset();
    SetCopyBufferFolderOverride(previousBuffer);
    shelltest::ClearSettings();
  }

  CTORMELINView& View() { return frame->View(); }
  CTORMELINDoc& Doc() { return frame->Document(); }
  CommandBaseEditer& Command(K kind) { return View().Commands().Get(kind); }
  std::optional<K> Current() { return View().Activation().CurrentKind(); }
  /// Two lines, the history starting after them, the first selected.
  void TwoLinesFirstSelected() {
    Doc().AddEntity(std::make_unique<CDataSen>(0, 0, 10, 0), 0, 0, 0);
    Doc().AddEntity(std::make_unique<CDataSen>(0, 5, 10, 5), 0, 0, 0);
    Doc().ResetHistory();
    Doc().SetModifiedFlag(false);
    Doc().entities.front()->selected = 1;
    frame->UpdateCommandStates();
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&View(), key, modifiers);
  }
  bool Enabled(int id) { return frame->Actions().Find(id)->isEnabled(); }
  bool BufferWritten() { return std::filesystem::exists(bufferDir / kCopyBufferFileName); }

  testsupport::TempDir bufferDir;
  std::string previousBuffer;
  testsupport::RecordingSink sink;
  shelltest::ScriptedPrompts prompts;
  std::unique_ptr<CMainFrame> frame;
};

TEST_F(ViewKeysTest, CtrlZTakesBackAFigureImportAndTheSavedFileShowsIt) {
  testsupport::TempDir dir;
  CJwsDoc figure;
  figure.entities.push_back(std::make_unique<CDataSen>(0, 0, 20, 20));
  const std::string figurePath = (dir / "figure.jws").string();
  ASSERT_EQ(figure.WriteJwsFile(figurePath), 1);
  EXPECT_FALSE(Enabled(frame_id::kEditUndo)) << "nothing to undo in a new drawing";

  prompts.openFiles = {figurePath};
  ASSERT_TRUE(frame->Actions().Trigger(117));  // the menu item "図形ファイルを読み込み"
  ASSERT_EQ(Doc().entities.size(), 1u);
  EXPECT_TRUE(Enabled(frame_id::kEditUndo));
  EXPECT_EQ(Current(), K::EditSelectArea);

  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Doc().entities.empty());
  EXPECT_FALSE(Enabled(frame_id::kEditUndo));
  EXPECT_TRUE(Enabled(frame_id::kEditRedo));
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Doc().entities.size(), 1u);
  Key(Qt::Key_Z, Qt::ControlModifier);

  const std::string saved = (dir / "plan.jww").string();
  ASSERT_TRUE(frame->Lifecycle().OnSaveDocument(saved));
  CJwwDoc reread;
  ASSERT_EQ(reread.ReadJwwFile(saved), 1);
  EXPECT_TRUE(reread.entities.empty());
}

TEST_F(ViewKeysTest, UndoAtTheSecondPointOnlyDropsTheFirst) {
  TwoLinesFirstSelected();
  Doc().AddEntity(std::make_unique<CDataSen>(0, 9, 10, 9), 0, 0, 0);
  ASSERT_TRUE(frame->Actions().Trigger(33343));  // "線分 (&L)"
  Command(K::AddSen).SetStep(1);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Command(K::AddSen).GetStep(), 0);
  EXPECT_EQ(Doc().entities.size(), 3u) << "the drawing is unchanged";
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Doc().entities.size(), 2u);
}

// Keys obey the rules of their menu items: with nothing selected, or
// outside the selecting commands, cut and delete change nothing, mark
// nothing modified and take no undo step.
TEST_F(ViewKeysTest, CutAndDeleteKeysObeyTheirMenuRules) {
  struct Case {
    const char* name;
    bool selected;
    K current;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {
      {"Ctrl+X, nothing selected", false, K::EditSelectArea, Qt::Key_X, Qt::ControlModifier},
      {"Delete, nothing selected", false, K::EditSelectArea, Qt::Key_Delete, Qt::NoModifier},
      {"Ctrl+D, nothing selected", false, K::EditSelectArea, Qt::Key_D, Qt::ControlModifier},
      {"Ctrl+X in the line command", true, K::AddSen, Qt::Key_X, Qt::ControlModifier},
      {"Delete in the line command", true, K::AddSen, Qt::Key_Delete, Qt::NoModifier},
      {"Delete while the line cut waits for its line", true, K::EditDelLine, Qt::Key_Delete, Qt::NoModifier},
      {"Ctrl+Delete is no delete", true, K::EditSelectArea, Qt::Key_Delete, Qt::ControlModifier},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwoLinesFirstSelected();
    if (!c.selected) Doc().SelectAll(0);
    View().ResetCommandStep(Command(c.current));
    Key(c.key, c.modifiers);
    EXPECT_EQ(Doc().entities.size(), 2u);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(Doc().History().CanUndo());
    EXPECT_FALSE(BufferWritten());
    Doc().DeleteAllEntities();
  }
}

TEST_F(ViewKeysTest, CutCopyPasteAndDeleteByKeys) {
  TwoLinesFirstSelected();
  EXPECT_TRUE(Enabled(57634));
  EXPECT_TRUE(Enabled(57635)) << "the window selection is a selecting command";
  EXPECT_FALSE(Enabled(57637)) << "no copy buffer yet";

  // Ctrl+Shift+C copies as Ctrl+C: the buffer is written, nothing changes.
  Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(BufferWritten());
  EXPECT_NE(std::find(sink.status.begin(), sink.status.end(), "コピー中"), sink.status.end());
  EXPECT_EQ(Doc().entities.size(), 2u);
  EXPECT_FALSE(Doc().IsModified());

  // Cut: the selected line goes, in one undo step.
  Key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Doc().entities.size(), 1u);
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_EQ(Doc().History().UndoCount(), 2u);

  // Paste reads the buffer and starts the paste command, checked.
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Current(), K::EditPaste);
  EXPECT_EQ(Doc().copyBuffer.entities.size(), 1u);
  EXPECT_TRUE(frame->Actions().Find(57637)->isChecked());

  // Delete only at the line cut's step 1 outside the selecting commands.
  Doc().entities.front()->selected = 1;
  View().OnCommand(33468);  // "配管 線分 線消去 (&D)": clears the selection
  Doc().entities.front()->selected = 1;
  Key(Qt::Key_Delete);
  EXPECT_EQ(Doc().entities.size(), 1u) << "step 0";
  Command(K::EditDelLine).SetStep(1);
  Key(Qt::Key_D, Qt::ControlModifier);
  EXPECT_TRUE(Doc().entities.empty());
  EXPECT_EQ(Command(K::EditDelLine).GetStep(), 0);
}

TEST_F(ViewKeysTest, ACutWhoseBufferCannotBeWrittenKeepsTheDrawing) {
  // A full disk: the buffer keeps the earlier copy, the drawing its entities.
  TwoLinesFirstSelected();
  Key(Qt::Key_C, Qt::ControlModifier);
  const std::string earlier = testsupport::ReadFileBytes(bufferDir / kCopyBufferFileName);
  ASSERT_FALSE(earlier.empty());
  Doc().SelectAll(1);
  frame->UpdateCommandStates();
  struct Way {
    const char* name;
    std::function<void()> cut;
  };
  const Way ways[] = {
      {"Ctrl+X", [&] { Key(Qt::Key_X, Qt::ControlModifier); }},
      {"menu item", [&] { frame->Actions().Find(57635)->trigger(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    sink.messages.clear();
    SetFileWriteFault(FileWriteFault::Write, kCopyBufferFileName);
    way.cut();
    SetFileWriteFault(FileWriteFault::None);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].find("コピーバッファに書き込めませんでした"), std::string::npos) << sink.messages[0];
    EXPECT_NE(sink.messages[0].find("No space left on device"), std::string::npos) << sink.messages[0];
    EXPECT_EQ(Doc().entities.size(), 2u);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(Doc().History().CanUndo());
    EXPECT_EQ(testsupport::ReadFileBytes(bufferDir / kCopyBufferFileName), earlier);
  }
  testsupport::TempDir dir;
  const std::string saved = (dir / "plan.jww").string();
  ASSERT_TRUE(frame->Lifecycle().OnSaveDocument(saved));
  CJwwDoc reread;
  ASSERT_EQ(reread.ReadJwwFile(saved), 1);
  EXPECT_EQ(reread.entities.size(), 2u);
}

TEST_F(ViewKeysTest, APasteThatReadsNothingMarksNothing) {
  TwoLinesFirstSelected();
  View().OnCommand(57637);  // as the menu item would, were it enabled
  EXPECT_EQ(Current(), K::EditSelectArea);
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_FALSE(Doc().History().CanUndo());
}

TEST_F(ViewKeysTest, KeysReachTheViewsCommandsInTheirOrder) {
  TwoLinesFirstSelected();
  // Ctrl+A selects everything editable.
  Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_TRUE(Doc().entities[1]->selected);
  // Tab reaches the view, not the focus chain: the attribute pick of the
  // duct command with text placement is the duct one.
  ASSERT_TRUE(frame->Actions().Trigger(33025));
  EXPECT_FALSE(Enabled(33086));
  Key(Qt::Key_Tab);
  EXPECT_EQ(Current(), K::GetSunpouDuctProperty);
  EXPECT_EQ(Command(K::GetSunpouDuctProperty).ReturnCommand, &Command(K::AddSunpou_dm));
  // Ctrl+H goes back to the window selection; F3 starts the general pick.
  Key(Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(Current(), K::EditSelectArea);
  Key(Qt::Key_F3, Qt::ControlModifier);
  EXPECT_EQ(Current(), K::GetProperty);
  // Ctrl+B starts the base point as a temporary command.
  Key(Qt::Key_H, Qt::ControlModifier);
  Key(Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(Current(), K::EditBasePoint);
  EXPECT_EQ(Command(K::EditBasePoint).ReturnCommand, &Command(K::EditSelectArea));
  // F4 draws the psychrometric chart.
  Key(Qt::Key_F4);
  EXPECT_GT(Doc().entities.size(), 2u);
  EXPECT_EQ(Current(), K::EditBasePoint);
}

TEST_F(ViewKeysTest, MenuItemsAndButtonsMakeTheirCommandsCurrent) {
  ASSERT_TRUE(frame->Actions().Trigger(33023));  // "配管 始点・終点指示 (&1)"
  EXPECT_EQ(Current(), K::AddSunpou);
  EXPECT_EQ(View().PromptText(), "【配管長さ測定 始点・終点指示】 " + Command(K::AddSunpou).GetPrompt(0));
  EXPECT_TRUE(frame->Actions().Find(33023)->isChecked());
  EXPECT_FALSE(frame->LengthBar->isHidden());

  // The measuring bar's second attribute-pick button picks the wiring
  // attributes during a wiring command.
  ASSERT_TRUE(frame->Actions().Trigger(33476));
  EXPECT_FALSE(frame->WiringBar->isHidden());
  EXPECT_TRUE(frame->LengthBar->isHidden());
  EXPECT_FALSE(frame->Actions().Find(33023)->isChecked());
  const std::vector<QAction*>& picks = frame->Actions().ActionsOf(33086);
  ASSERT_EQ(picks.size(), 3u) << "the menu item with the first button, and two more buttons";
  ASSERT_TRUE(picks[1]->isEnabled());
  picks[1]->trigger();
  EXPECT_EQ(Current(), K::GetSunpouHaisenProperty);

  // A display preset from its button: every other group hidden, one undo
  // step.
  const std::size_t steps = Doc().History().UndoCount();
  ASSERT_TRUE(frame->Actions().Trigger(33312));
  EXPECT_EQ(Doc().GroupState[1], 0u);
  EXPECT_EQ(Doc().GroupState[0], 3u);
  EXPECT_EQ(Doc().History().UndoCount(), steps + 1);
  EXPECT_TRUE(Doc().IsModified());

  // Items whose rule fails are disabled; the block frames need block
  // definitions.
  for (int id : {123, 32923}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(Enabled(id));
  }
  for (int id : {33072, 57642, 33310, 33317, 118, 57638, 33382, 33081, 33362, 40100, 32774, 33107, 33491, 33405}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(Enabled(id));
  }
}

}  // namespace
