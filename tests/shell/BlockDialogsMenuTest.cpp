// The block dialogs in the offscreen main window: the block thumbnails of
// "ブロック図形変更(&K)..." with their pages and renames, and the block
// list of Ctrl+G.  The saved drawing is read back.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <memory>

#include "MainWindowFixture.h"
#include "ModalAnswers.h"
#include "dialogs/CInputBox.h"
#include "document/DrawingLifecycle.h"
#include "model/CDataBlock.h"
#include "model/CDataList.h"
#include "model/CDataSen.h"
#include "model/CJwwDoc.h"
#include "model/CTORMELINDoc.h"
#include "shell/BlockListDialogs.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActions.h"
#include "shell/ShellTestSupport.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace {

using shelltest::WhenModal;

// The caption has to match whole, mnemonic included, as in "前ページ (&P)". A miss records the caption
// as a failure and gives null.
QPushButton* Button(QDialog& dialog, const char* text) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->text() == QString::fromUtf8(text)) return button;
  ADD_FAILURE() << text;
  return nullptr;
}

class BlockDialogsMenuTest : public shelltest::MainFrameTest {
 protected:
  void SetUp() override {
    // A fatal failure inside the base set-up returns only from that function, so it is checked
    // here and stops this one as well.
    ASSERT_NO_FATAL_FAILURE(MainFrameTest::SetUp());
    // 17 definitions: two pages.
    for (std::uint32_t n = 0; n < 17; ++n) {
      auto definition = std::make_unique<CDataList>();
      definition->blockNumber = n;
      definition->name = "b" + std::to_string(n);
      // The last corner moves with n, from 10 for block 0 to 26 for block 16, so no two blocks
      // hold the same line.
      definition->members.push_back(std::make_unique<CDataSen>(0, 0, 10.0 + n, 5));
      Doc().blocks.push_back(std::move(definition));
    }
    Doc().blocks[1]->name = "集計表@@SfigorgFlag@@0001";
    // Entities 0, 1 and 2 insert blocks 1, 3 and 1 at x = 20, 60 and 20. The tests work on entity
    // 1, the only insertion of block 3. Block 1 has two insertions, and the other fifteen
    // definitions have none.
    for (std::uint32_t n : {1u, 3u, 1u}) {
      auto insertion = std::make_unique<CDataBlock>();
      insertion->blockNumber = n;
      insertion->insertX = 20.0 * n;
      Doc().AddEntity(std::move(insertion), 0, 0, 0);
    }
    StartFromThisDrawing();
  }
  // A wrong index or an entity of another kind throws here, which fails the test instead of
  // reading a wrong object.
  const CDataBlock& Insertion(std::size_t i) { return dynamic_cast<const CDataBlock&>(*Doc().entities.at(i)); }
};

TEST_F(BlockDialogsMenuTest, TheThumbnailsPageRenameAndChangeTheSelectedInsertionsBlock) {
  Doc().entities[1]->selected = 1;
  // The selection was written straight into the entity, so the commands have to be refreshed
  // before the action's enabled state is looked at.
  frame->UpdateCommandStates();
  QAction* change = frame->Actions().Find(40110);
  ASSERT_TRUE(change->isEnabled());

  // Escape changes nothing.
  WhenModal([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  // The dialog runs inside trigger(), which returns only once it is closed. The answer is
  // therefore registered before the call, and the results are checked after it.
  change->trigger();
  EXPECT_EQ(Insertion(1).blockNumber, 3u);
  EXPECT_FALSE(Doc().History().CanUndo());

  WhenModal([&](QDialog& dialog) {
    auto* list = dynamic_cast<CShowBlockListDlg*>(&dialog);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("ブロックリスト"));
    EXPECT_EQ(list->Pages().Label(1), "[1] 集計表");
    // The summary block keeps its marker tail; a duplicate is refused.
    WhenModal([](QDialog& box) {
      auto* input = dynamic_cast<CInputBox*>(&box);
      ASSERT_NE(input, nullptr);
      EXPECT_EQ(input->Combo()->currentText(), QStringLiteral("集計表"));
      input->Combo()->setEditText(QStringLiteral("配管集計"));
      input->accept();
    });
    // The right click opens the name box modally and returns when that box is closed, so its
    // answer is registered first, inside the handler of the outer dialog.
    QTest::mouseClick(list, Qt::RightButton, Qt::NoModifier, list->CellCentre(1));
    // Only the visible part "集計表" was offered and replaced. The part from "@@" on was never in the
    // box and still has to be in the name.
    EXPECT_EQ(Doc().blocks[1]->name, "配管集計@@SfigorgFlag@@0001");
    WhenModal([](QDialog& box) {
      dynamic_cast<CInputBox&>(box).Combo()->setEditText(QStringLiteral("b3"));
      dynamic_cast<CInputBox&>(box).accept();
    });
    // Cell 2 of the first page is block 2, and "b3" already belongs to block 3. The refusal shows
    // as an unchanged name and a single message.
    QTest::mouseClick(list, Qt::RightButton, Qt::NoModifier, list->CellCentre(2));
    EXPECT_EQ(Doc().blocks[2]->name, "b2");
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(list->isVisible()) << "the list stays open after a rename";
    // Back from page 1 goes to page 2, where block 16 is first; the
    // thumbnail after it is empty and chooses nothing.
    Button(dialog, "前ページ (&P)")->click();
    // Pages count from 1 and hold 16 cells, so 17 definitions fill page 1 and leave one for page
    // 2.
    EXPECT_EQ(list->Pages().Page(), 2);
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->CellCentre(1));
    EXPECT_TRUE(list->isVisible());
    // A left click on a filled cell chooses its block and closes the list: cell 0 of page 2 is
    // block 16.
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->CellCentre(0));
  });
  change->trigger();
  EXPECT_EQ(Insertion(1).blockNumber, 16u);
  EXPECT_FALSE(Doc().HasSelection());
  EXPECT_EQ(sink.messages.at(0), "同名があり、変更できませんでした！");

  prompts.saveAs = (dir / "blocks.jww").string();
  ASSERT_TRUE(frame->Lifecycle().SaveAs());
  CJwwDoc saved;
  std::string error;
  ASSERT_EQ(saved.ReadJwwFile(prompts.saveAs, &error), 1) << error;
  // Unused definitions are dropped when saving and the rest renumbered.
  ASSERT_EQ(saved.blocks.size(), 2u);
  // Saving renumbers the definitions, so a saved insertion's number says nothing by itself. It is
  // looked up among the saved definitions and the names are compared; "?" stands for a number
  // without a definition.
  const auto name = [&](std::size_t i) {
    const auto number = dynamic_cast<const CDataBlock&>(*saved.entities.at(i)).blockNumber;
    for (const auto& definition : saved.blocks)
      if (definition->blockNumber == number) return definition->name;
    return std::string("?");
  };
  // Insertions 0 and 2 still use the renamed block 1 and insertion 1 now uses block 16. Block 3
  // has lost its only insertion, which leaves the two definitions counted above.
  EXPECT_EQ(name(0), "配管集計@@SfigorgFlag@@0001");
  EXPECT_EQ(name(1), "b16");
}

TEST_F(BlockDialogsMenuTest, TheThumbnailsFitASmallScreenWithTheLastCellInReach) {
  // The offscreen screen (800 × 800; 800 × 600 in the run on a small
  // screen) has less room than the thumbnails' full 840 × 660: they keep to
  // its available area, their cells smaller alike and only as far as the
  // room asks, and the last cell still chooses its block.
  ShowActive(800, 600);
  Doc().entities[1]->selected = 1;
  frame->UpdateCommandStates();
  WhenModal([&](QDialog& dialog) {
    auto* list = dynamic_cast<CShowBlockListDlg*>(&dialog);
    ASSERT_NE(list, nullptr);
    shelltest::ExpectPanelFitsTheScreen(*list, CShowBlockListDlg::kFullCell);
    for (const char* text : {"前ページ (&P)", "次ページ (&N)"})
      EXPECT_TRUE(list->rect().contains(Button(dialog, text)->geometry())) << text;
    // Cell 15 is the last of the sixteen on page 1, the one that falls outside first if the panel
    // is too large.
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->CellCentre(15));
  });
  frame->Actions().Find(40110)->trigger();
  EXPECT_EQ(Insertion(1).blockNumber, 15u);

  prompts.saveAs = (dir / "small.jww").string();
  ASSERT_TRUE(frame->Lifecycle().SaveAs());
  CJwwDoc saved;
  ASSERT_EQ(saved.ReadJwwFile(prompts.saveAs), 1);
  const auto number = dynamic_cast<const CDataBlock&>(*saved.entities.at(1)).blockNumber;
  // This stays empty if no definition carries the insertion's number, and the comparison below
  // then fails.
  std::string name;
  for (const auto& definition : saved.blocks)
    if (definition->blockNumber == number) name = definition->name;
  EXPECT_EQ(name, "b15");
}

TEST_F(BlockDialogsMenuTest, TheThumbnailLabelsReadOnTheirBackground) {
  Doc().entities[1]->selected = 1;
  frame->UpdateCommandStates();
  WhenModal([](QDialog& dialog) {
    auto* list = dynamic_cast<CShowBlockListDlg*>(&dialog);
    ASSERT_NE(list, nullptr);
    // The grab holds what the list paints, labels included, while Thumbnail() gives the picture
    // without them. Comparing both tells the label's pixels from those of the block.
    const QImage shown = list->grab().toImage();
    // The corner of a cell where its label is written ("[0] b0" and so on).
    const QRect label(3, 3, 60, 14);
    for (int k : {0, 1, 5}) {
      SCOPED_TRACE(k);
      const QImage& thumbnail = list->Thumbnail(k);
      // The background is read from the thumbnail itself, at the middle near its lower edge, so
      // the check does not depend on a certain colour.
      const QColor background = thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() - 4);
      // Counts the pixels of the label's corner whose grey level is more than 128 of 255 away from
      // the background, so faint smoothing at the edges of letters does not count. The origin is
      // zero for a thumbnail and the cell's corner for the grabbed list.
      const auto contrasting = [&](const QImage& image, QPoint origin) {
        int count = 0;
        for (int y = label.top(); y <= label.bottom(); ++y)
          for (int x = label.left(); x <= label.right(); ++x)
            count += std::abs(qGray(image.pixel(origin + QPoint(x, y))) - qGray(background.rgb())) > 128;
        return count;
      };
      EXPECT_EQ(contrasting(thumbnail, {}), 0) << "nothing of the block in the label's corner";
      const QPoint cell = list->CellRect(k).topLeft();
      EXPECT_GT(contrasting(shown, cell), 20) << "the label stands out from the background";
    }
    dialog.reject();
  });
  frame->Actions().Find(40110)->trigger();
}

TEST_F(BlockDialogsMenuTest, CtrlGListsTheUsedBlocksSelectsARowsInsertionsAndKeepsItsPlace) {
  frame->resize(1000, 700);
  frame->show();
  ActivateView();
  View().BlockListX = 120;
  View().BlockListY = 80;
  WhenModal([&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ブロックリスト"));
    EXPECT_EQ(dialog.pos(), QPoint(120, 80));
    auto* rows = dialog.findChild<QTreeWidget*>(QStringLiteral("blockRows"));
    // Of the 17 definitions only blocks 1 and 3 are inserted, so there are two rows.
    ASSERT_EQ(rows->topLevelItemCount(), 2);
    EXPECT_EQ(rows->topLevelItem(0)->text(0), QStringLiteral("1"));
    EXPECT_EQ(rows->topLevelItem(0)->text(1), QStringLiteral("集計表"));
    EXPECT_EQ(rows->topLevelItem(1)->text(1), QStringLiteral("b3"));
    // Making a row current selects in the drawing at once, with the dialog still open: row 0 is
    // block 1, which is entities 0 and 2 but not 1.
    rows->setCurrentItem(rows->topLevelItem(0));
    EXPECT_TRUE(Doc().entities[0]->selected);
    EXPECT_FALSE(Doc().entities[1]->selected);
    EXPECT_TRUE(Doc().entities[2]->selected);
    // The place is taken over when the list is closed by its button. The second half of the test
    // moves the list too, but rejects it, and the old place stays.
    dialog.move(150, 90);
    Button(dialog, "閉じる")->click();
  });
  QTest::keyClick(&View(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(View().BlockListX, 150);
  EXPECT_EQ(View().BlockListY, 90);
  EXPECT_EQ(View().ShowBlockFrames, 1);
  EXPECT_FALSE(Doc().History().CanUndo()) << "a selection is no edit";

  // It opens where it was closed; closing it otherwise keeps the place.
  ActivateView();
  WhenModal([](QDialog& dialog) {
    EXPECT_EQ(dialog.pos(), QPoint(150, 90));
    dialog.move(10, 10);
    dialog.reject();
  });
  QTest::keyClick(&View(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(View().BlockListX, 150);
}

TEST_F(BlockDialogsMenuTest, ARenameInTheThumbnailsIsOneUndoStepAndMarksTheDrawingModified) {
  Doc().entities[1]->selected = 1;
  frame->UpdateCommandStates();
  QAction* thumbnails = frame->Actions().Find(40110);
  ASSERT_TRUE(thumbnails->isEnabled());
  // This only registers the answers; the caller's trigger() opens the list afterwards. The
  // handlers outlive this call, so they hold the cell and the name by value.
  const auto rename = [](int cell, const char* name) {
    WhenModal([cell, name](QDialog& dialog) {
      WhenModal([name](QDialog& box) {
        dynamic_cast<CInputBox&>(box).Combo()->setEditText(QString::fromUtf8(name));
        dynamic_cast<CInputBox&>(box).accept();
      });
      QTest::mouseClick(&dialog, Qt::RightButton, Qt::NoModifier,
                        dynamic_cast<CShowBlockListDlg&>(dialog).CellCentre(cell));
      dialog.reject();
    });
  };
  rename(3, "バルブ");
  thumbnails->trigger();
  EXPECT_EQ(Doc().blocks[3]->name, "バルブ");
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_TRUE(frame->WindowTitle().ends_with("*")) << frame->WindowTitle();

  rename(3, "b2");  // a name taken: refused, nothing recorded
  thumbnails->trigger();
  // The refused rename left no step, so this single Undo already reaches the first rename and
  // brings back "b3".
  Doc().Undo();
  EXPECT_EQ(Doc().blocks[3]->name, "b3");
  EXPECT_FALSE(Doc().History().CanUndo()) << "one step, and only for the rename that took";
  Doc().Redo();
  EXPECT_EQ(Doc().blocks[3]->name, "バルブ");

  prompts.saveAs = (dir / "renamed.jww").string();
  ASSERT_TRUE(frame->Lifecycle().SaveAs());
  CJwwDoc saved;
  ASSERT_EQ(saved.ReadJwwFile(prompts.saveAs), 1);
  const auto named = [&](const char* name) {
    for (const auto& definition : saved.blocks)
      if (definition->name == name) return true;
    return false;
  };
  EXPECT_TRUE(named("バルブ"));
}

}  // namespace
