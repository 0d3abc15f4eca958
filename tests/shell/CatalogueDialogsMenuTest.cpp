// The catalogue, pen-table and palette dialogs in the main window, reached
// from their menu items, keys and page buttons as the user reaches them;
// each dialog's Cancel leaves everything as it was, and what OK changed is
// in the saved files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <filesystem>
#include <functional>

#include "catalog/CableList.h"
#include "catalog/PenNameWidthNoKikai.h"
#include "catalog/ui/CNameListTreeDlg.h"
#include "catalog/ui/CSelectColorDlg.h"
#include "catalog/ui/CSetCBMPenWidthLinksColorNo.h"
#include "catalog/ui/CSetPenWidthLinksColorNo.h"
#include "dialogs/CKairoMultNoDlg.h"
#include "dialogs/QtAttributeDialogs.h"
#include "document/DrawingLifecycle.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/palette/TDPalette.h"
#include "geometry/util/Settings.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CJwwDoc.h"
#include "model/CTORMELINDoc.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/ShellTestSupport.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/ui/PageWidget.h"
#include "toolbars/ui/ToolDialogbarWidget.h"

namespace {

/// Runs `act` on the modal dialog of type T as soon as it is open.
template <class T>
void OnModal(std::function<void(T&)> act) {
  // A zero timer fires in the next event loop to run, which is the dialog's own. OnModal therefore
  // has to be called before the click or key that opens the dialog. The action is copied into the
  // timer, since the parameter is gone by then.
  QTimer::singleShot(0, [act] {
    T* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(*dialog);
  });
}

/// The frame's dialogs of type T (the dialogs declare no meta-object of
/// their own, so they are told apart by their C++ type).
template <class T>
std::vector<T*> DialogsOf(QWidget& frame) {
  std::vector<T*> found;
  // Hidden dialogs are found as well, since the search follows parents and not visibility. A count
  // of one after a second opening thus shows that the window was reused.
  for (QDialog* d : frame.findChildren<QDialog*>())
    if (T* t = dynamic_cast<T*>(d)) found.push_back(t);
  return found;
}

class CatalogueDialogsMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings are cleared before the frame is built, because its start writes files there,
    // such as the built-in palette and pen numbers, which some tests compare with.
    shelltest::ClearSettings();
    frame = std::make_unique<CMainFrame>();
    frame->SetDocumentPrompts(&prompts);
    frame->SetFrameDialogs(&dialogs);
    ASSERT_TRUE(frame->Lifecycle().NewDocument());
    frame->show();
  }
  void TearDown() override {
    // The frame goes first, so that whatever it writes while closing is cleared too and does not
    // reach the next test.
    frame.reset();
    shelltest::ClearSettings();
  }
  // A button matches by its text or by its tool tip; the pipe page's button "色", for one, is found
  // by its tip. Null means no match, which the callers assert against.
  QToolButton* PageButton(ToolPageId page, const char* text) const {
    for (QToolButton* button : frame->ToolPagesWidget()->Page(page)->findChildren<QToolButton*>())
      if (button->text() == QString::fromUtf8(text) || button->toolTip() == QString::fromUtf8(text)) return button;
    return nullptr;
  }
  // The caption has to be given as the menu holds it, with mnemonic and dots.
  QAction* Item(const char* text) const {
    return shelltest::FindMenuItem(frame->menuBar()->actions(), QString::fromUtf8(text));
  }

  testsupport::TempDir dir;
  testsupport::RecordingSink sink;
  shelltest::ScriptedPrompts prompts;
  shelltest::ScriptedDialogs dialogs;
  // Declared last, so it is destroyed before the prompts and dialogs whose addresses it was given.
  std::unique_ptr<CMainFrame> frame;
};

TEST_F(CatalogueDialogsMenuTest, TheWiringPagesCableEditorAddsOnOkOnlyAndTheDrawingsWiringFileKeepsIt) {
  QToolButton* edit = PageButton(ToolPageId::SunpouHaisen, "配線の編集");
  ASSERT_NE(edit, nullptr);
  const std::size_t before = frame->Records.Cables.GetCount();

  // Adds one cable under a fixed name. The replaced nameDialog answers without opening a second
  // window and changes nothing but the name, so the proposed number is kept. Both runs expect 850
  // rows at the start, which also shows that the cancelled cable is gone from the editor.
  auto add = [](CSetCBMPenWidthLinksColorNo& editor) {
    EXPECT_EQ(editor.grid->model()->rowCount(), 850);
    editor.nameDialog = [](QWidget*, const CableNameValues& values, const std::vector<CableComponentChoice>&) {
      CableNameValues answer = values;
      answer.name = "自作ケーブル";
      return std::optional<CableNameValues>(answer);
    };
    editor.addButton->click();
  };
  OnModal<CSetCBMPenWidthLinksColorNo>([add](CSetCBMPenWidthLinksColorNo& editor) {
    add(editor);
    editor.reject();
  });
  edit->click();
  EXPECT_EQ(frame->Records.Cables.GetCount(), before) << "Cancel after an add changes nothing";
  EXPECT_FALSE(frame->Document().IsModified());

  OnModal<CSetCBMPenWidthLinksColorNo>([add](CSetCBMPenWidthLinksColorNo& editor) {
    add(editor);
    editor.accept();
  });
  edit->click();
  // The new cable goes to the end of the catalogue, so the old count is its index here and in the
  // file read back below.
  ASSERT_EQ(frame->Records.Cables.GetCount(), before + 1);
  EXPECT_EQ(frame->Records.Cables.GetAt(before).name, "自作ケーブル");
  // The catalogue is saved with the drawing: closing now asks to save.
  EXPECT_TRUE(frame->Document().IsModified());
  EXPECT_TRUE(frame->WindowTitle().ends_with("*")) << frame->WindowTitle();
  auto* cables = frame->ToolPagesWidget()->Page(ToolPageId::SunpouHaisen)->findChild<QComboBox*>("Cable");
  ASSERT_NE(cables, nullptr);
  EXPECT_GE(cables->findText(QStringLiteral("自作ケーブル")), 0) << "the page lists the new cable";

  // The wiring file lies beside the drawing under the same stem: "wiring.jww" brings "wiring.es1".
  prompts.saveAs = (dir / "wiring.jww").string();
  ASSERT_TRUE(frame->Lifecycle().SaveAs());
  CCableList reread;
  ASSERT_EQ(reread.LoadFromFile((dir / "wiring.es1").string()), 1);
  EXPECT_EQ(reread.GetAt(before).name, "自作ケーブル");
}

// A drawing whose wiring file's highest cable, 10099, sits just below the
// conduits' numbers (an older or hand-edited file): the page's "編" and
// its "追加" propose the first number that no cable, conduit or place has,
// 10112, and take it without a word; the drawing's saved wiring file holds
// the added cable.
TEST_F(CatalogueDialogsMenuTest, TheCableEditorsAddProposesANumberNoConduitHasAndTheWiringFileKeepsIt) {
  const std::filesystem::path drawing = dir / "older.jww", wiring = dir / "older.es1";
  prompts.saveAs = drawing.string();
  // The drawing is saved first, as saving writes a wiring file of its own. The two-cable file then
  // replaces that one, and opening the drawing again reads it.
  ASSERT_TRUE(frame->Lifecycle().SaveAs());
  CMaterialList older;
  older.AddEntry(10098, 3, "IV1.6mm", 123, 15, {});
  older.AddEntry(10099, 3, "IV2.0mm", 123, 15, {});
  ASSERT_TRUE(older.SaveToFile(wiring.string()));
  ASSERT_TRUE(frame->Lifecycle().OpenDocument(drawing.string()));
  ASSERT_EQ(frame->Records.Cables.GetCount(), 2u);
  // The wiring page lists the drawing's cables.
  auto* cables = frame->ToolPagesWidget()->Page(ToolPageId::SunpouHaisen)->findChild<QComboBox*>("Cable");
  ASSERT_NE(cables, nullptr);
  EXPECT_EQ(cables->count(), 2);
  EXPECT_GE(cables->findText(QStringLiteral("IV2.0mm")), 0);

  QToolButton* edit = PageButton(ToolPageId::SunpouHaisen, "配線の編集");
  ASSERT_NE(edit, nullptr);
  int proposed = 0;
  OnModal<CSetCBMPenWidthLinksColorNo>([&proposed](CSetCBMPenWidthLinksColorNo& editor) {
    editor.nameDialog = [&proposed](QWidget*, const CableNameValues& values, const std::vector<CableComponentChoice>&) {
      proposed = values.number;
      CableNameValues answer = values;
      answer.name = "自作ケーブル";
      return std::optional<CableNameValues>(answer);
    };
    editor.addButton->click();
    EXPECT_EQ(editor.grid->model()->rowCount(), 3);
    editor.accept();
  });
  edit->click();
  // One past the highest cable would be 10100, which is already a conduit's number, so the
  // proposal has to go on to 10112.
  EXPECT_EQ(proposed, 10112);
  // The text after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
  ASSERT_NE(frame->Records.Cables.FindByNo(10112), nullptr);

  // Save() writes to the drawing's own path without a prompt, so the same wiring file now holds
  // all three cables.
  ASSERT_TRUE(frame->Lifecycle().Save());
  CCableList reread;
  ASSERT_EQ(reread.LoadFromFile(wiring.string()), 1);
  ASSERT_EQ(reread.GetCount(), 3u);
  EXPECT_EQ(reread.GetAt(2).number, 10112);
  EXPECT_EQ(reread.GetAt(2).name, "自作ケーブル");
}

TEST_F(CatalogueDialogsMenuTest, TheCableGridTakesEditsInPlaceIntoTheCatalogueOnOk) {
  QToolButton* edit = PageButton(ToolPageId::SunpouHaisen, "配線の編集");
  ASSERT_NE(edit, nullptr);
  // A copy, because the catalogue's entry itself changes on OK and the old values are compared
  // below.
  const CIndexString first = frame->Records.Cables.GetAt(0);
  OnModal<CSetCBMPenWidthLinksColorNo>([](CSetCBMPenWidthLinksColorNo& editor) {
    QAbstractItemModel& model = *editor.grid->model();
    // F2 on a cell of the first row; the open cell editor, if any.
    const auto open = [&](int column) -> QLineEdit* {
      // Only a visible line edit counts as the open editor, since one already closed can still be
      // a child of the grid. Null means that the column cannot be edited.
      editor.grid->setCurrentIndex(model.index(0, column));
      QTest::keyClick(editor.grid, Qt::Key_F2);
      for (QLineEdit* cell : editor.grid->findChildren<QLineEdit*>())
        if (cell->isVisible()) return cell;
      return nullptr;
    };
    const auto type = [&](int column, const char* text) {
      QLineEdit* cell = open(column);
      ASSERT_NE(cell, nullptr) << column;
      cell->setText(QString::fromUtf8(text));
      QTest::keyClick(cell, Qt::Key_Return);  // commits through a queued call
      // Runs the queued commit, so that the model holds the new value before it is read.
      QCoreApplication::processEvents();
      // processEvents() leaves deferred deletions waiting here, so they are sent by hand. The
      // closed editor is then gone before the next cell is opened.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    EXPECT_EQ(open(0), nullptr) << "the number stays";
    type(1, "VVF-X");
    // The cell takes a product and stores its result: "2*10" becomes colour number 20.
    type(3, "2*10");
    EXPECT_EQ(model.data(model.index(0, 3)).toString(), QStringLiteral("20"));
    // Read before the refused entry, since 0 lies below the smallest width of 1 and the cell has
    // to show this value again.
    const QString width = model.data(model.index(0, 2)).toString();
    type(2, "0");
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), width) << "out of range: refused";
    editor.accept();
  });
  edit->click();
  ASSERT_FALSE(sink.messages.empty());
  EXPECT_EQ(sink.messages.back(), "1 から 1000 までの整数を入力してください。");
  const CIndexString& edited = frame->Records.Cables.GetAt(0);
  EXPECT_EQ(edited.number, first.number);
  EXPECT_EQ(edited.name, "VVF-X");
  EXPECT_EQ(edited.colorNo, 20);
  EXPECT_EQ(edited.lineWidth, first.lineWidth);
  EXPECT_EQ(edited.links, first.links);
  EXPECT_TRUE(frame->Document().IsModified());
}

TEST_F(CatalogueDialogsMenuTest, TheCircuitButtonChoosesSeveralCircuits) {
  // The button is looked up once and the pointer kept, as its tool tip changes when circuits are
  // chosen.
  QToolButton* circuits = PageButton(ToolPageId::SunpouHaisen, "*");
  ASSERT_NE(circuits, nullptr);
  OnModal<CKairoMultNoDlg>([](CKairoMultNoDlg& dialog) {
    dialog.numbers[0]->click();
    dialog.numbers[1]->click();
    EXPECT_FALSE(dialog.clear->isChecked());
    dialog.reject();
  });
  circuits->click();
  // 255 is what the circuit choice gives when several circuits are set, so any other value shows
  // that Cancel did not switch to that state.
  EXPECT_NE(frame->Tools().Pages().SunpouHaisen.Circuit.Selected(), 255) << "Cancel chooses nothing";
  OnModal<CKairoMultNoDlg>([](CKairoMultNoDlg& dialog) {
    dialog.numbers[0]->click();
    dialog.numbers[1]->click();
    dialog.accept();
  });
  circuits->click();
  EXPECT_EQ(frame->Tools().Pages().SunpouHaisen.Circuit.Selected(), 255);
  // The flags are offset from the dialog's buttons by ten: buttons 0 and 1, circuits 01 and 02,
  // set entries 10 and 11.
  EXPECT_EQ(frame->Records.WiringAttributes.MultKairoNo[10], 1);
  EXPECT_EQ(frame->Records.WiringAttributes.MultKairoNo[11], 1);
  EXPECT_EQ(circuits->toolTip(), QStringLiteral("01|02"));
  // Opened again and confirmed: the several-circuits flag names no circuit.
  OnModal<CKairoMultNoDlg>([](CKairoMultNoDlg& dialog) { dialog.accept(); });
  // Nothing is clicked this time. The dialog has to start from the two stored circuits and must
  // not take 255 for a circuit's number, or the tip would change.
  circuits->click();
  EXPECT_EQ(circuits->toolTip(), QStringLiteral("01|02"));
}

TEST_F(CatalogueDialogsMenuTest, ThePipePagesPenEditorAndTakingOverPensTouchTheDrawingOnlyOnOk) {
  QToolButton* colours = PageButton(ToolPageId::Sunpou, "寸法文字サイズの色設定");
  ASSERT_NE(colours, nullptr);
  // The open drawing has a pipe of pen 1001.
  auto dim = std::make_unique<CDataSunpou>();
  dim->line.curveNumber = 1001;
  frame->Document().AddEntity(std::move(dim), 0, 0, 0);
  // Looks the pipe up afresh on each call, so that no reference is kept across the renumbering and
  // the Undo.
  auto pipeNumber = [this] { return dynamic_cast<const CDataSunpou&>(*frame->Document().entities.front()).line.curveNumber; };
  // Another drawing names its pen 1001 otherwise.
  CPenNameWidthNoKikai other;
  other.Clear();
  other.Insert(1001, "特注管", 10, 5, {});
  CJwwDoc drawing;
  // The pen table travels in the drawing's memo as text, and the editor's import reads it from
  // there.
  drawing.Memo = other.ToText();
  const std::string path = (dir / "other.jww").string();
  ASSERT_EQ(drawing.WriteJwwFile(path), 1);

  // The file question is answered by a function, so no file dialog opens. Number 1001 already has
  // another meaning in the frame's own table, so the pen taken over appears under 1018.
  auto takeOver = [path](CSetPenWidthLinksColorNo& editor) {
    editor.questions.chooseFile = [path](QWidget*, const FileFilter&) { return std::optional<std::string>(path); };
    editor.importButton->click();
    EXPECT_GE(editor.Editor().RowOfNumber(1018), 0);
  };
  OnModal<CSetPenWidthLinksColorNo>([takeOver](CSetPenWidthLinksColorNo& editor) {
    takeOver(editor);
    editor.reject();
  });
  colours->click();
  EXPECT_EQ(pipeNumber(), 1001u) << "Cancel leaves the open drawing as it was";
  // An empty name is what the table gives for a number it does not hold.
  EXPECT_EQ(frame->Records.PenNumberTable.GetName(1018), "");

  OnModal<CSetPenWidthLinksColorNo>([takeOver](CSetPenWidthLinksColorNo& editor) {
    takeOver(editor);
    // The proposed values are returned unchanged, so the added pen keeps its proposed number 10001
    // and the default name "未設定".
    editor.nameDialog = [](QWidget*, const PenNameValues& values) { return std::optional<PenNameValues>(values); };
    editor.addButton->click();
    editor.accept();
  });
  colours->click();
  EXPECT_EQ(frame->Records.PenNumberTable.GetName(1018), "特注管");
  EXPECT_EQ(frame->Records.PenNumberTable.GetName(10001), "未設定");
  EXPECT_EQ(pipeNumber(), 1018u) << "OK renumbers the open drawing, as one undo step";
  // A single Undo has to bring the pipe back from 1018 to 1001.
  frame->Document().Undo();
  EXPECT_EQ(pipeNumber(), 1001u);
}

TEST_F(CatalogueDialogsMenuTest, APenNumberEditedInThePipePagesEditorComesBackWhenTheDrawingIsOpenedAgain) {
  QToolButton* colours = PageButton(ToolPageId::Sunpou, "寸法文字サイズの色設定");
  ASSERT_NE(colours, nullptr);
  // Without this the check after OK would prove nothing, as the drawing might have been marked
  // modified before.
  ASSERT_FALSE(frame->Document().IsModified());
  OnModal<CSetPenWidthLinksColorNo>([](CSetPenWidthLinksColorNo& editor) {
    editor.nameDialog = [](QWidget*, const PenNameValues& values) {
      PenNameValues edited = values;
      edited.name = "15A-SUS";
      edited.width = 40;
      return std::optional<PenNameValues>(edited);
    };
    // The row is found by its pen number, so the test does not depend on the order of the rows.
    // EditRow() then asks the replaced nameDialog for the new values.
    editor.EditRow(editor.Editor().RowOfNumber(1001));
    editor.accept();
  });
  colours->click();
  EXPECT_TRUE(frame->Document().IsModified()) << "the table is saved with the drawing";

  prompts.saveAs = (dir / "pens.jww").string();
  ASSERT_TRUE(frame->Lifecycle().SaveAs());
  // The new drawing puts the built-in name "15A" back into the table, so the "15A-SUS" found after
  // opening can come only from the saved file.
  ASSERT_TRUE(frame->Lifecycle().NewDocument());
  EXPECT_EQ(frame->Records.PenNumberTable.GetName(1001), "15A");
  ASSERT_TRUE(frame->Lifecycle().OpenDocument(prompts.saveAs));
  const CPenNameWidthNoKikai& table = frame->Records.PenNumberTable;
  EXPECT_EQ(table.GetName(1001), "15A-SUS");
  EXPECT_EQ(table.GetWidth(1001), 40);
  for (const auto& [number, entry] : table.Entries())
    EXPECT_TRUE(number == 1001 || entry.Name != "15A-SUS") << "the edited name stays under its number, not " << number;
  // Reading the table from the file is no edit, so the drawing just opened is not marked modified.
  EXPECT_FALSE(frame->Document().IsModified());
}

// The pipe page's pen editor writes "pipwidno.txt" as it closes with OK,
// so that an end that is no exit keeps the new entry; Cancel leaves the
// file as it was, and a write that fails is told at once.
TEST_F(CatalogueDialogsMenuTest, ThePenEditorsOkWritesThePenNumberFileAtOnce) {
  QToolButton* colours = PageButton(ToolPageId::Sunpou, "寸法文字サイズの色設定");
  ASSERT_NE(colours, nullptr);
  ASSERT_EQ(colours->text(), QStringLiteral("色"));
  const std::string path = GetSettingsFilePath(CPenNameWidthNoKikai::kFileName);
  const std::string started = testsupport::ReadFileBytes(path);
  ASSERT_FALSE(started.empty()) << "the start writes the built-in entries";
  auto add = [](const char* name, bool ok) {
    // The handler runs after add() has returned, so it holds the name and the choice between OK
    // and Cancel by value.
    OnModal<CSetPenWidthLinksColorNo>([name, ok](CSetPenWidthLinksColorNo& editor) {
      editor.nameDialog = [name](QWidget*, const PenNameValues& values) {
        PenNameValues edited = values;
        edited.name = name;
        return std::optional<PenNameValues>(edited);
      };
      editor.addButton->click();
      ok ? editor.accept() : editor.reject();
    });
  };
  add("取消管", false);
  colours->click();
  EXPECT_EQ(testsupport::ReadFileBytes(path), started) << "Cancel";

  add("テスト管", true);
  colours->click();
  EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
  CPenNameWidthNoKikai written;
  ASSERT_EQ(written.LoadFile(path), 1);
  EXPECT_EQ(written.GetName(10001), "テスト管");
  // The whole table is compared, so an entry lost or changed in writing shows as well, not just
  // the new one.
  EXPECT_TRUE(written.Entries() == frame->Records.PenNumberTable.Entries());
  // The file is in CP932, so it is converted before the search. The line is checked as written:
  // number, quoted name, three figures and CR LF.
  EXPECT_NE(Cp932ToUtf8(testsupport::ReadFileBytes(path)).find("10001,\"テスト管\",100,121,0\r\n"), std::string::npos);

  const std::string before = testsupport::ReadFileBytes(path);
  // The fault hits only this file name. It is lifted right after the click, before the checks, so
  // that no other write fails.
  SetFileWriteFault(FileWriteFault::Write, "/pipwidno.txt");
  add("満杯管", true);
  colours->click();
  SetFileWriteFault(FileWriteFault::None);
  // The table in memory keeps the new pen although the write failed. Its number is 10002, since
  // the run before took 10001.
  EXPECT_EQ(frame->Records.PenNumberTable.GetName(10002), "満杯管");
  // The failed write must leave the earlier file whole, not cut short or empty.
  EXPECT_EQ(testsupport::ReadFileBytes(path), before);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_TRUE(sink.messages[0].starts_with("pipwidno.txtの保存に失敗しました\n")) << sink.messages[0];
}

TEST_F(CatalogueDialogsMenuTest, ThePaletteEditorFromItsMenuItemSavesOnOkAndAsksForTheView) {
  QAction* item = Item("カラーファイル(&C)...");
  ASSERT_NE(item, nullptr);
  frame->UpdateCommandStates();
  ASSERT_TRUE(item->isEnabled());
  // A reference to the view's live palette, so later reads show what the editor did to it. The
  // background is copied as a number to compare with.
  const TDPalette& palette = frame->View().Canvas().Palette();
  const std::uint32_t background = palette.GetColor(0);

  // Finds the menu item by its text and triggers it. The rows of the open editor change at once,
  // while the file and the view wait for OK.
  auto black = [](CSetColorDlg& editor) {
    for (QAction* action : editor.menu->findChildren<QAction*>())
      if (action->text() == QStringLiteral("Jww背景:黒(&B)")) action->trigger();
  };
  // The start wrote the built-in list.
  const std::string firstFile = testsupport::ReadFileBytes(TDPalette::PaletteFilePath());
  // The settings were cleared before the start, so the file must equal the built-in list exactly.
  ASSERT_EQ(firstFile, TDPalette(false).ToFileText());
  OnModal<CSetColorDlg>([black](CSetColorDlg& editor) {
    black(editor);
    editor.reject();
  });
  item->trigger();
  EXPECT_EQ(testsupport::ReadFileBytes(TDPalette::PaletteFilePath()), firstFile) << "Cancel writes nothing";
  EXPECT_TRUE(prompts.questions.empty());

  // After OK the editor asks whether the view should take the colours too. The file is written in
  // either case, so No is tried first to tell the two apart.
  prompts.answer = PromptAnswer::No;
  OnModal<CSetColorDlg>([black](CSetColorDlg& editor) {
    EXPECT_EQ(editor.grid->model()->rowCount(), 878) << "the first start's file gives the built-in rows";
    black(editor);
    editor.accept();
  });
  item->trigger();
  ASSERT_EQ(prompts.questions.size(), 1u);
  EXPECT_EQ(palette.GetColor(0), background) << "No leaves the view's colours";
  // A canvas made from now on (a panel's) has the colours of the new file.
  const TDPrnCanvas2d panel;
  const TDPalette& next = panel.Palette();
  EXPECT_EQ(next.GetName(12), "red");
  EXPECT_EQ(next.GetColor(12), 0xFFFF00u);
  EXPECT_EQ(next.GetName(13), TDPalette(false).GetName(13));

  prompts.answer = PromptAnswer::Yes;
  // Nothing is changed this time: the rows come from the file just saved, with its black
  // background. Yes alone brings colour 0 into the view.
  OnModal<CSetColorDlg>([](CSetColorDlg& editor) { editor.accept(); });
  item->trigger();
  EXPECT_EQ(palette.GetColor(0), 0u) << "Yes puts the rows into the view's palette";
}

TEST_F(CatalogueDialogsMenuTest, ThePaletteEditorTakesTheOpenDrawingsScreenAndPrintColours) {
  // Different entries are used for the screen and the print colours, 1 and 9, so that a mix-up of
  // the two lists shows. Each entry lands in the row of the same index.
  frame->Document().ScreenPenColor[1] = 0x123456u;
  frame->Document().PrintPenColor[9] = 0x0A0B0Cu;
  auto trigger = [](CSetColorDlg& editor, const QString& text) {
    for (QAction* action : editor.menu->findChildren<QAction*>())
      if (action->text() == text) action->trigger();
  };
  // The checks live in the handler. If it never ran, the test would pass without checking
  // anything, so the flag is tested at the end.
  bool ran = false;
  OnModal<CSetColorDlg>([&ran, trigger](CSetColorDlg& editor) {
    trigger(editor, QStringLiteral("画面色(&S)"));
    EXPECT_EQ(editor.Rows().Row(1).color, 0x123456u);
    trigger(editor, QStringLiteral("印刷色(&P)"));
    EXPECT_EQ(editor.Rows().Row(9).color, 0x0A0B0Cu);
    ran = true;
    editor.reject();
  });
  Item("カラーファイル(&C)...")->trigger();
  EXPECT_TRUE(ran);
}

// An environment file picked for its pen colours that is no file to read
// is told by what it is, and no grid is shown; a readable one shows its
// pen colours.
TEST_F(CatalogueDialogsMenuTest, APenColourFileThatCannotBeReadIsToldWhyInsteadOfAnEmptyGrid) {
  QAction* item = Item("線色の設定...");
  ASSERT_NE(item, nullptr);
  const std::string readable = (dir / "env.jwf").string();
  // Only the first line is a pen colour, which is why the grid is expected to have one row and not
  // two.
  testsupport::WriteFileBytes(readable, "LCOLLOR_1=255 0 0\r\nOTHER=1\r\n");
  const std::string pipe = (dir / "pipe.jwf").string();
  // Opening a named pipe for reading waits until somebody writes to it, so the reader has to look
  // at the kind of file before opening it.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string device = (dir / "device.jwf").string();
  // The device is reached through a link, so the kind of the target counts, while the message
  // names the path that was picked.
  std::filesystem::create_symlink("/dev/null", device);
  struct Pick {
    std::string path;
    std::string told;  // "" for a file that shows its grid
  };
  const Pick picks[] = {
      {readable, ""},
      {pipe, "エラーが発生しました。\nJww 環境ファイルを読み込めませんでした。\n" + pipe + " を開けません: 名前付きパイプです"},
      {device, "エラーが発生しました。\nJww 環境ファイルを読み込めませんでした。\n" + device + " を開けません: デバイスです"},
  };
  for (const Pick& pick : picks) {
    SCOPED_TRACE(pick.path);
    sink.messages.clear();
    int grids = 0;
    // Minus one tells a grid that never opened from one that opened without rows.
    int rows = -1;
    OnModal<QFileDialog>([&](QFileDialog& files) {
      files.selectFile(QString::fromStdString(pick.path));
      // Shown only after the file was read, as the answer's own timer runs.
      QTimer::singleShot(0, [&] {
        if (auto* grid = dynamic_cast<CGridColorDlg*>(QApplication::activeModalWidget())) {
          ++grids;
          rows = grid->grid->rowCount();
          grid->accept();
        }
      });
      // QFileDialog declares accept() protected. The call through QDialog is allowed and, being
      // virtual, still runs the file dialog's own version.
      static_cast<QDialog&>(files).accept();
    });
    item->trigger();
    // Lets the inner timer fire even if no grid opened. It refers to the counters of this round
    // and must not run after they are gone.
    QCoreApplication::processEvents();
    if (pick.told.empty()) {
      EXPECT_EQ(grids, 1);
      EXPECT_EQ(rows, 1);
      EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
    } else {
      EXPECT_EQ(grids, 0);
      EXPECT_EQ(sink.messages, std::vector<std::string>{pick.told});
    }
  }
}

TEST_F(CatalogueDialogsMenuTest, APaletteFileThatCannotBeReadIsNeitherEditedNorOverwritten) {
  // Larger than any palette file the editor reads.
  const std::filesystem::path path = TDPalette::PaletteFilePath();
  std::filesystem::create_directories(path.parent_path());
  testsupport::WriteFileBytes(path, "black,       0\r\n");
  // One byte over 16 MiB, that is 16,777,217 bytes. The file is only stretched to this size, so
  // the test need not build the content in memory.
  const std::uintmax_t size = (std::uintmax_t{16} << 20) + 1;
  std::filesystem::resize_file(path, size);
  bool opened = false;
  // OnModal is not used here, since it fails when no dialog is open, and that is the expected
  // case. A dialog that did open would be accepted, so that the test ends.
  QTimer::singleShot(0, [&opened] {
    if (auto* dialog = dynamic_cast<QDialog*>(QApplication::activeModalWidget())) {
      opened = true;
      dialog->accept();
    }
  });
  Item("カラーファイル(&C)...")->trigger();
  // Gives the timer its turn before the flag it refers to is read.
  QCoreApplication::processEvents();
  EXPECT_FALSE(opened);
  ASSERT_FALSE(sink.messages.empty());
  EXPECT_EQ(sink.messages.back(), "パレットファイルの読み込みに失敗しました\n" + path.string() + " は大きすぎます");
  // The unchanged size shows that nothing was written over the file.
  EXPECT_EQ(std::filesystem::file_size(path), size);
  EXPECT_TRUE(prompts.questions.empty());
}

TEST_F(CatalogueDialogsMenuTest, ColourPickersOfF2AndThePipeColourButton) {
  frame->View().setFocus();
  OnModal<CSelectColorDlg>([](CSelectColorDlg& picker) {
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("色の選択"));
    // Rows are not colour numbers: row 50 stands for colour 142.
    const QModelIndex row = picker.grid->model()->index(50, 2);
    // The click goes to a point in the viewport, so the row has to be scrolled into view before
    // its rectangle is used.
    picker.grid->scrollTo(row);
    QTest::mouseClick(picker.grid->viewport(), Qt::LeftButton, {}, picker.grid->visualRect(row).center());
    picker.accept();
  });
  QTest::keyClick(&frame->View(), Qt::Key_F2);
  EXPECT_EQ(frame->Records.PenTemplate().penColour, 142);

  OnModal<CSelectColorDlg>([](CSelectColorDlg& picker) {
    // Clicks the row below the current one, so the choice differs from 142 and a Cancel that took
    // it would show.
    QTest::mouseClick(picker.grid->viewport(), Qt::LeftButton, {},
                      picker.grid->visualRect(picker.grid->model()->index(picker.grid->currentIndex().row() + 1, 2)).center());
    picker.reject();
  });
  QTest::keyClick(&frame->View(), Qt::Key_F2);
  EXPECT_EQ(frame->Records.PenTemplate().penColour, 142) << "Cancel keeps the colour";

  SwatchButton* button = nullptr;
  for (QWidget* w : frame->ToolPagesWidget()->Page(ToolPageId::Sunpou)->findChildren<QWidget*>("ColourButton"))
    if (auto* swatch = dynamic_cast<SwatchButton*>(w)) button = swatch;
  ASSERT_NE(button, nullptr);
  // The signal is emitted as a click on the cell would do. The popup takes it as the answer, as
  // nothing else accepts it here, and the number is stored as text.
  OnModal<CSetPenColorDlg>([](CSetPenColorDlg& popup) { emit popup.grid->cellClicked(2, 0); });
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(frame->Records.PipeAttributes.SenColorNo, "202");
}

TEST_F(CatalogueDialogsMenuTest, ThePenPagesButtonShowsThePenSettingsWithTheirHeadingsOnly) {
  QToolButton* pens = PageButton(ToolPageId::Pen, "ペンの設定");
  ASSERT_NE(pens, nullptr);
  // A copy, so that the template can be compared after the dialog has been accepted.
  const CDataSen pen = frame->Records.PenTemplate();
  bool shown = false;
  OnModal<CSetPenDlg>([&shown](CSetPenDlg& dialog) {
    shown = true;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ペンの設定"));
    EXPECT_EQ(dialog.grid->columnCount(), 6);
    EXPECT_EQ(dialog.grid->rowCount(), 0);
    dialog.accept();
  });
  pens->click();
  EXPECT_TRUE(shown);
  EXPECT_EQ(frame->Records.PenTemplate().penColour, pen.penColour);
  EXPECT_FALSE(frame->Document().IsModified());
}

TEST_F(CatalogueDialogsMenuTest, TheAttributeChangeDialogTakesAPickedColourAndLineType) {
  auto line = std::make_unique<CDataSen>(0, 0, 10, 0);
  line->selected = 1;
  frame->Document().AddEntityWithCurrentPen(std::move(line), 0, 0, 0);
  // The flag is set on the entity as the drawing now holds it, since the command works on the
  // selection.
  frame->Document().entities.front()->selected = 1;
  OnModal<CChageAttrDlg>([](CChageAttrDlg& dialog) {
    // The picker opens on top of this dialog, so its answer is registered from inside, just before
    // the click on the colour box.
    OnModal<CSelectColorDlg>([](CSelectColorDlg& picker) {
      // The picker's rows count from 0: row 3 is colour 4, which the dialog then shows.
      const QModelIndex row = picker.grid->model()->index(3, 2);
      QTest::mouseClick(picker.grid->viewport(), Qt::LeftButton, {}, picker.grid->visualRect(row).center());
      picker.accept();
    });
    QTest::mouseClick(dialog.colourBox, Qt::LeftButton);
    EXPECT_EQ(dialog.colourText->text(), QStringLiteral("4"));
    // The list counts from 0 and the line types from 1, so entry 8 becomes pen style 9.
    dialog.lineTypes->activated(8);
    dialog.lineTypeBox->setChecked(true);
    dialog.accept();
  });
  Item("属性変更 (&X)")->trigger();
  const CData& changed = *frame->Document().entities.front();
  EXPECT_EQ(changed.penColour, 4);
  EXPECT_EQ(changed.penStyle, 9);
}

TEST_F(CatalogueDialogsMenuTest, ANameCatalogueNestedWithoutEndIsCutAtItsLineWithAMessage) {
  // Some 2.2 MB of blocks of four level-9 headings and one code line: a tree
  // hundreds of thousands of levels deep unless the reader stops it.
  std::string deep;
  // Each block is five lines, four of them headings, which makes 180,000 headings in all.
  for (int block = 0; block < 45000; ++block) deep += "9見出し\r\n9見出し\r\n9見出し\r\n9見出し\r\nM0-101010\r\n";
  testsupport::WriteFileBytes(dir / "kikai_i.csv", Utf8ToCp932(deep));
  testsupport::WriteFileBytes(dir / "denki_i.csv", Utf8ToCp932("1照明\r\nE0-101010\r\n"));
  testsupport::WriteFileBytes(dir / "kenchiku_i.csv", Utf8ToCp932("1建具\r\nB0-101010\r\n"));
  const std::string previous = SetDataFolderOverride(dir.path().string());
  // Puts the data folder back on every way out, also when an ASSERT returns early, so that later
  // tests do not read these files.
  struct Restore {
    std::string folder;
    ~Restore() { SetDataFolderOverride(folder); }
  } restore{previous};

  // Clears what the start may have reported, as exactly one message is counted below.
  sink.messages.clear();
  frame->UpdateCommandStates();
  QAction* names = Item("名称参照 (&N)...");
  ASSERT_TRUE(names && names->isEnabled());
  names->trigger();
  ASSERT_EQ(DialogsOf<CNameListTreeDlg>(*frame).size(), 1u);
  const CNameListTreeDlg* catalogue = DialogsOf<CNameListTreeDlg>(*frame).front();
  EXPECT_TRUE(catalogue->isVisible());
  // One top entry for each of the three files: the catalogue that was cut short is kept and the
  // two after it are still read.
  ASSERT_EQ(catalogue->tree->topLevelItemCount(), 3) << "the later catalogues are read";
  EXPECT_EQ(catalogue->list->columnCount(), 3);
  int depth = 0;
  // Follows the last child from level to level. A loop is used, so the depth of the tree costs no
  // stack.
  for (const QTreeWidgetItem* item = catalogue->tree->topLevelItem(0); item->childCount() > 0;
       item = item->child(item->childCount() - 1))
    ++depth;
  EXPECT_EQ(depth, NameCatalogue::kMaxDepth);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(sink.messages[0].find((dir / "kikai_i.csv").string()), std::string::npos) << sink.messages[0];
  EXPECT_NE(sink.messages[0].find("105 行目"), std::string::npos) << sink.messages[0];
}

TEST_F(CatalogueDialogsMenuTest, TheNameCatalogueAndTheReuseGridFromTheirCommands) {
  QAction* names = Item("名称参照 (&N)...");
  ASSERT_NE(names, nullptr);
  frame->UpdateCommandStates();
  ASSERT_TRUE(names->isEnabled());
  // This window is not modal, so trigger() returns with it open and no OnModal is needed.
  names->trigger();
  ASSERT_EQ(DialogsOf<CNameListTreeDlg>(*frame).size(), 1u);
  CNameListTreeDlg* catalogue = DialogsOf<CNameListTreeDlg>(*frame).front();
  EXPECT_TRUE(catalogue->isVisible());
  EXPECT_EQ(catalogue->windowTitle(), QStringLiteral("数量名称を選択"));
  // reject() only hides the window; the object stays a child of the frame, and the next trigger
  // shows it again.
  catalogue->reject();
  EXPECT_FALSE(catalogue->isVisible());
  names->trigger();
  EXPECT_EQ(DialogsOf<CNameListTreeDlg>(*frame).size(), 1u) << "the same window comes back";
  EXPECT_TRUE(catalogue->isVisible());

  // The wiring page's "?" opens the reuse grid of the write layer; a click on
  // the circuit cell takes only the circuit.
  auto dim = std::make_unique<CDataSunpou>();
  // The number is packed: the circuit, here 12, sits in the eight bits from bit 20, with other
  // fields above and below it.
  dim->text.curveNumber = (1u << 28) | (12u << 20) | 20100u;
  dim->line.curveNumber = (1u << 16) | 10100u;
  dim->text.text = "5";
  frame->Document().AddEntity(std::move(dim), 0, 0, 0);
  QToolButton* reuse = PageButton(ToolPageId::SunpouHaisen, "書き込み済の配管配線を参照");
  ASSERT_NE(reuse, nullptr);
  reuse->click();
  ASSERT_EQ(DialogsOf<CGridSelectDig>(*frame).size(), 1u);
  CGridSelectDig* grid = DialogsOf<CGridSelectDig>(*frame).front();
  ASSERT_EQ(grid->grid->rowCount(), 1);
  const std::uint32_t before = frame->Records.WiringAttributes.MojiHabaGroupNo;
  // Column 2 is the circuit cell. The signal is emitted directly, as a click on that cell would
  // do.
  emit grid->grid->cellClicked(0, 2);
  const std::uint32_t after = frame->Records.WiringAttributes.MojiHabaGroupNo;
  // Shifting by 20 and masking with 0xFF takes out the circuit alone.
  EXPECT_EQ(after >> 20 & 0xFF, 12u);
  // With the circuit's bits masked away, the rest must be as before. Taking over the whole number
  // from the row would change it and fail here.
  EXPECT_EQ(after & ~0x0FF00000u, before & ~0x0FF00000u);
}

}  // namespace
