// The text tools from their menu items and tool-bar buttons in the main
// window: each dialog is answered by the test, the texts change in one undo
// step each, and the saved drawing keeps the changes.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QCheckBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>

#include "document/DrawingLifecycle.h"
#include "model/CDataMoji.h"
#include "model/CDataSunpou.h"
#include "model/CJwwDoc.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/ShellTestSupport.h"
#include "support/RecordingSink.h"
#include "support/ScriptedTextDialogs.h"
#include "support/TestSupport.h"

namespace {

// Marked as selected because the enlarge command changes the size of the selected texts only:
// these go from 3 to 4, while the dimension added without the mark stays at 3.
std::unique_ptr<CDataMoji> SelectedText(const char* text, double x) {
  auto t = std::make_unique<CDataMoji>(text, 0, x, 0, 3, 3, 0, 0, 0);
  t->selected = 1;
  return t;
}

// A dimension carries its text as a member, so that case is tried first. Any other entity must
// itself be a text, or the reference cast throws std::bad_cast. The result refers into the
// document's entity, and undo rebuilds the entities, so look a text up again after an undo.
const CDataMoji& TextAt(const CJwwDoc& doc, std::size_t i) {
  if (const auto* d = dynamic_cast<const CDataSunpou*>(doc.entities.at(i).get())) return d->text;
  return dynamic_cast<const CDataMoji&>(*doc.entities.at(i));
}

TEST(TextToolsMenuTest, MenuItemsChangeTheTextsAndTheSavedDrawingKeepsThem) {
  shelltest::ClearSettings();
  testsupport::RecordingSink sink;
  shelltest::ScriptedPrompts prompts;
  shelltest::ScriptedDialogs dialogs;
  testsupport::ScriptedTextDialogs textDialogs;
  // Declared after the scripted answers, so the frame is destroyed before the objects whose
  // pointers it is given.
  CMainFrame frame;
  frame.SetDocumentPrompts(&prompts);
  frame.SetFrameDialogs(&dialogs);
  frame.SetTextToolDialogs(&textDialogs);
  ASSERT_TRUE(frame.Lifecycle().NewDocument());
  CTORMELINDoc& doc = frame.Document();

  // A missing item is only recorded as a failure here, with its name, and comes back as null. The
  // ASSERT_TRUE on all six stops the test before one is used.
  auto item = [&](const char* text) {
    QAction* action = shelltest::FindMenuItem(frame.menuBar()->actions(), QString::fromUtf8(text));
    EXPECT_NE(action, nullptr) << text;
    return action;
  };
  QAction* words = item("単語(&T)...");
  QAction* whole = item("文字列(&S)...");
  QAction* kinds = item("種類(&K)...");
  QAction* fonts = item("フォント(&F)...");
  QAction* spacing = item("間隔(&D)...");
  QAction* enlarge = item("文字拡大(&U)...");
  ASSERT_TRUE(words && whole && kinds && fonts && spacing && enlarge);
  EXPECT_TRUE(frame.DrawingToolBar->actions().contains(enlarge));
  frame.UpdateCommandStates();
  EXPECT_FALSE(words->isEnabled()) << "an empty drawing has no texts";
  EXPECT_FALSE(enlarge->isEnabled());

  // Two full-width digits beside a half-width letter give the width conversion something to
  // change; the half-width kana of the next text must come through it as they are.
  doc.AddEntity(SelectedText("配管１２A", 0), 0, 0, 0);
  doc.AddEntity(SelectedText("ｶﾞｽ", 50), 0, 0, 0);
  auto dimension = std::make_unique<CDataSunpou>();
  dimension->text.text = "2.0";
  doc.AddEntity(std::move(dimension), 0, 0, 0);
  // UpdateCommandStates is not called again here: adding the entities has to enable the items by
  // itself.
  EXPECT_TRUE(words->isEnabled());
  EXPECT_TRUE(enlarge->isEnabled());
  // Taken after the texts are added, so the later difference counts the tools' steps alone.
  const std::size_t levels = doc.History().UndoCount();

  // Each answer has to be in place before its trigger, as both replace commands read the same
  // field. The word command changes part of a text: "配管１２A" becomes "給水１２A".
  textDialogs.replacement = TextReplaceRequest{"", "配管", "給水"};
  words->trigger();
  textDialogs.replacement = TextReplaceRequest{"", "ｶﾞｽ", "ｶﾞｽ管"};
  whole->trigger();
  textDialogs.conversion = CharacterConversionRequest{0, {}};
  kinds->trigger();
  textDialogs.font = FontReplaceRequest{{}, "ＭＳ 明朝", {}};
  fonts->trigger();
  // The typed value is worked out as an expression, 2*1.5 = 3.0, which is the number the status
  // line and the saved spacing show.
  textDialogs.inputValue = "2*1.5";
  spacing->trigger();
  enlarge->trigger();

  EXPECT_EQ(doc.History().UndoCount(), levels + 6);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(frame.WindowTitle(), "無題 - VESKAR*");
  // The count is of texts, not characters: two digits were converted, but in one text. The spacing
  // message counts 3 because the unselected dimension is included.
  EXPECT_NE(std::find(sink.status.begin(), sink.status.end(), "【全角半角変換】1 文字変換しました"), sink.status.end());
  EXPECT_NE(std::find(sink.status.begin(), sink.status.end(), "【文字間隔を3.0に】3 文字変換しました"),
            sink.status.end());

  testsupport::TempDir dir;
  prompts.saveAs = (dir / "texts.jww").string();
  ASSERT_TRUE(frame.Lifecycle().SaveAs());
  // The file is read into a separate document, so the checks see what was written and not what the
  // window holds in memory.
  CJwwDoc saved;
  std::string error;
  ASSERT_EQ(saved.ReadJwwFile(prompts.saveAs, &error), 1) << error;
  ASSERT_EQ(saved.entities.size(), 3u);
  EXPECT_EQ(TextAt(saved, 0).text, "給水12A");
  EXPECT_EQ(TextAt(saved, 1).text, "ｶﾞｽ管");
  EXPECT_EQ(TextAt(saved, 2).text, "2.0");
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(TextAt(saved, i).fontName, "ＭＳ 明朝");
    EXPECT_DOUBLE_EQ(TextAt(saved, i).spacing, 3.0);
  }
  EXPECT_DOUBLE_EQ(TextAt(saved, 0).sizeX, 4.0);
  EXPECT_DOUBLE_EQ(TextAt(saved, 2).sizeX, 3.0) << "the dimension was not selected";

  // Each command is one undo step: six undos give the drawing back.
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(doc.Undo());
  // The undo steps were made before the save, so reaching this state also shows that saving keeps
  // the history.
  EXPECT_EQ(TextAt(doc, 0).text, "配管１２A");
  EXPECT_EQ(TextAt(doc, 0).fontName, "ＭＳ ゴシック");
  EXPECT_DOUBLE_EQ(TextAt(doc, 0).sizeX, 3.0);
  shelltest::ClearSettings();
}

TEST(TextToolsMenuTest, TextKindsFromTheSettingsMenuReachTheNextTextAndTheSavedDrawing) {
  shelltest::ClearSettings();
  testsupport::RecordingSink sink;
  shelltest::ScriptedPrompts prompts;
  shelltest::ScriptedDialogs dialogs;
  CMainFrame frame;
  frame.SetDocumentPrompts(&prompts);
  frame.SetFrameDialogs(&dialogs);
  ASSERT_TRUE(frame.Lifecycle().NewDocument());
  CTORMELINDoc& doc = frame.Document();
  QAction* kinds = shelltest::FindMenuItem(frame.menuBar()->actions(), QStringLiteral("文字種類 (&T)..."));
  ASSERT_NE(kinds, nullptr);
  frame.UpdateCommandStates();
  ASSERT_TRUE(kinds->isEnabled());

  // Cancel changes nothing.
  const std::size_t levels = doc.History().UndoCount();
  // With no textKinds callback set, the scripted dialog is cancelled but still records the values
  // it was shown.
  kinds->trigger();
  ASSERT_EQ(dialogs.textKindsShown.size(), 1u);
  EXPECT_EQ(doc.History().UndoCount(), levels);
  EXPECT_FALSE(doc.IsModified());

  // Kind 3 made current (a click on its first cell), bold, with a new width.
  dialogs.textKinds = [](TextKindValues& v) {
    v.current = 3;
    v.bold = true;
    v.rows[3] = {6.0, 7.0, 1.0, 5};
  };
  kinds->trigger();
  EXPECT_EQ(doc.History().UndoCount(), levels + 1);
  EXPECT_TRUE(doc.IsModified());
  // The text is built with size 3 by 3, so 6 by 7 and pen colour 5 can only come from row 3 of the
  // current kind.
  CDataMoji* placed = doc.AddTextWithCurrentStyle(std::make_unique<CDataMoji>("新", 0, 0, 0, 3, 3, 0, 0, 0), 10, 10, 0);
  ASSERT_NE(placed, nullptr);
  EXPECT_DOUBLE_EQ(placed->sizeX, 6.0);
  EXPECT_DOUBLE_EQ(placed->sizeY, 7.0);
  EXPECT_EQ(placed->penColour, 5);
  // The code joins style and kind: bold gives 20000 and kind 3 adds 3. Italic gives 10000, as in
  // the 10003 of the dialog test below.
  EXPECT_EQ(placed->textKind, 20003u);

  testsupport::TempDir dir;
  prompts.saveAs = (dir / "kinds.jww").string();
  ASSERT_TRUE(frame.Lifecycle().SaveAs());
  CJwwDoc saved;
  std::string error;
  ASSERT_EQ(saved.ReadJwwFile(prompts.saveAs, &error), 1) << error;
  EXPECT_DOUBLE_EQ(saved.TextKindWidth[3], 6.0);
  EXPECT_EQ(saved.TextKindColor[3], 5u);
  EXPECT_EQ(saved.TextKind, 20003u);
  ASSERT_EQ(saved.entities.size(), 1u);
  EXPECT_DOUBLE_EQ(TextAt(saved, 0).sizeX, 6.0);

  // The dialog opens again with what was chosen.
  dialogs.textKinds = nullptr;
  kinds->trigger();
  // Three openings so far: the cancelled one, the one that changed the values, and this one,
  // cancelled again.
  ASSERT_EQ(dialogs.textKindsShown.size(), 3u);
  EXPECT_EQ(dialogs.textKindsShown.back().current, 3);
  EXPECT_TRUE(dialogs.textKindsShown.back().bold);
}

TEST(TextToolsMenuTest, TheTextKindsDialogTakesEditedCellsAndClosesOnAKindsFirstCell) {
  TextKindValues values;
  values.current = 0;
  values.fontName = "ＭＳ ゴシック";
  values.rows[2] = {3.0, 3.0, 0.5, 1};
  // Queued before the dialog opens, because EditTextKinds blocks in its own event loop; the timer
  // fires inside that loop and works the dialog from there.
  QTimer::singleShot(0, [] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->windowTitle(), QStringLiteral("文字種の設定"));
    auto* grid = modal->findChild<QTableWidget*>(QStringLiteral("textKinds"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("● 任意サイズ"));
    EXPECT_EQ(grid->item(2, 1)->text(), QStringLiteral("3.0"));
    grid->item(2, 1)->setText(QStringLiteral("2*2"));  // an edited cell makes its row current
    EXPECT_EQ(grid->item(2, 0)->text(), QStringLiteral("●　文字種[ 2]"));
    for (QCheckBox* box : modal->findChildren<QCheckBox*>())
      if (box->text() == QStringLiteral("斜体")) box->setChecked(true);
    emit grid->cellClicked(3, 0);  // kind 3's first cell: kind 3, and OK
  });
  QtFrameDialogs dialogs;
  ASSERT_TRUE(dialogs.EditTextKinds(values, nullptr));
  // The edit had made kind 2 current; the later click on row 3 wins, yet the edited width of row 2
  // is kept, as 2*2 = 4.0.
  EXPECT_EQ(values.current, 3);
  EXPECT_TRUE(values.italic);
  EXPECT_DOUBLE_EQ(values.rows[2].width, 4.0);
  EXPECT_EQ(TextKindCode(values), 10003);
}

}  // namespace
