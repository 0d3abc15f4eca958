// The batch dialogs and the progress window, run offscreen: what the
// figure-file settings hand back on OK, which folders the deletion list
// shows and deletes, and how Cancel of the progress window reaches its
// caller and the main window.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>
#include <limits>

#include "dialogs/CDelFolderDlg.h"
#include "dialogs/CDialogZukeiDataFile.h"
#include "dialogs/CProgressDlg.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "support/TypingSupport.h"

namespace {

// The batch dialogs are checked by what reaches their caller. The figure-file dialog turns ticks
// and list texts into a settings result that is read after accept(), with -1 for an unticked
// value. The deletion dialog works on real folders in a temporary directory and reports failures
// both in a list and through a message sink. The progress window shares an int with its caller,
// which Cancel sets to 0, and keeps the main window disabled while it is up.
TEST(FigureFileSettingsDialog, UntickedValuesAreMinusOneAndTickedOnesAreRead) {
  FigureFileSettings in;
  in.prefix = "BK-";
  // A scale passed in does not count as ticked: the first dialog below still returns -1 for it.
  in.scale = 50;
  {
    CDialogZukeiDataFile dialog(in);
    EXPECT_FALSE(dialog.ColourList->isEnabled());
    dialog.Prefix->setText("A-");
    dialog.Suffix->setText("-z");
    dialog.accept();
    const FigureFileSettings& r = dialog.Result();
    EXPECT_EQ(r.prefix, "A-");
    EXPECT_EQ(r.suffix, "-z");
    EXPECT_EQ(r.layerGroup, -1);
    EXPECT_EQ(r.layer, -1);
    EXPECT_EQ(r.scale, -1.0);
    EXPECT_EQ(r.penColour, -1);
    EXPECT_EQ(r.penStyle, -1);
    EXPECT_EQ(r.penWidth, -1);
    EXPECT_FALSE(r.keepTextsOutOfBlock);
  }
  // A second dialog on the same input shows that the edits made in the first did not reach the
  // caller's settings: the prefix is "BK-" again.
  CDialogZukeiDataFile dialog(in);
  dialog.ColourCheck->setChecked(true);
  EXPECT_TRUE(dialog.ColourList->isEnabled());
  dialog.ScaleCheck->setChecked(true);
  // The field takes an expression, so 100/2 must come back as 50.
  dialog.ScaleList->setEditText("100/2");
  dialog.GroupCheck->setChecked(true);
  dialog.GroupList->setCurrentIndex(10);
  // Ticked without touching its list, the width comes back as the list's default, 18; the colour
  // likewise gives 4.
  dialog.WidthCheck->setChecked(true);
  dialog.KeepTexts->setChecked(true);
  dialog.accept();
  const FigureFileSettings& r = dialog.Result();
  EXPECT_EQ(r.prefix, "BK-");
  EXPECT_EQ(r.penColour, 4);
  EXPECT_DOUBLE_EQ(r.scale, 50.0);
  EXPECT_EQ(r.layerGroup, 10);
  EXPECT_EQ(r.penWidth, 18);
  EXPECT_EQ(r.penStyle, -1);
  EXPECT_TRUE(r.keepTextsOutOfBlock);
}

// Converting a double outside the int range is undefined in C++, so the value has to be limited
// before the cast. Fractions are cut towards zero: 12.9 gives 12 and -3.7 gives -3, not -4.
TEST(FigureFileSettingsDialog, TypedPenValuesAreCutToWholeNumbersSaturatedAtTheIntRange) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  struct Case {
    const char* typed;
    int colour, style, width;  // an empty text keeps each list's default
  };
  // The rows also cover full-width digits, an expression (2*3 gives 6) and a root with no real
  // value, which gives 0. Blanks alone count as an empty text and keep the defaults 4, 1 and 18.
  for (const Case c : {Case{"12.9", 12, 12, 12}, Case{"-3.7", -3, -3, -3}, Case{"2*3", 6, 6, 6},
                       Case{"１５", 15, 15, 15}, Case{"1e15", kMax, kMax, kMax}, Case{"-1e15", kMin, kMin, kMin},
                       Case{"1e300", kMax, kMax, kMax}, Case{"2147483647.9", kMax, kMax, kMax},
                       Case{"-2147483648.9", kMin, kMin, kMin}, Case{"√(-1)", 0, 0, 0}, Case{"", 4, 1, 18},
                       Case{"  ", 4, 1, 18}}) {
    CDialogZukeiDataFile dialog(FigureFileSettings{});
    // Unticked values would come back as -1 whatever was typed, so all three boxes are ticked
    // first.
    for (QCheckBox* check : {dialog.ColourCheck, dialog.StyleCheck, dialog.WidthCheck}) check->setChecked(true);
    for (QComboBox* list : {dialog.ColourList, dialog.StyleList, dialog.WidthList})
      list->setEditText(QString::fromUtf8(c.typed));
    dialog.accept();
    const FigureFileSettings& r = dialog.Result();
    EXPECT_EQ(r.penColour, c.colour) << c.typed;
    EXPECT_EQ(r.penStyle, c.style) << c.typed;
    EXPECT_EQ(r.penWidth, c.width) << c.typed;
  }
}

// The editable lists keep the number typed short of an item (3 of 30, 80 of
// 800); an item chosen from the list is taken.
TEST(FigureFileSettingsDialog, TheEditableListsTakeTheNumberTyped) {
  struct Case {
    const char* typed;  // nothing: chosen from the lists
    const char* chosen;
    double scale;
    int colour, style, width;
  };
  // "3", "80" and "1" are typed; the last row leaves typed null and picks "10" from the lists
  // instead, which must give the same kind of result.
  for (const Case c : {Case{"3", nullptr, 3, 3, 3, 3}, Case{"80", nullptr, 80, 80, 80, 80},
                       Case{"1", nullptr, 1, 1, 1, 1}, Case{nullptr, "10", 10, 10, 10, 10}}) {
    SCOPED_TRACE(c.typed ? c.typed : c.chosen);
    CDialogZukeiDataFile dialog(FigureFileSettings{});
    dialog.show();
    // Ticking comes before the input because a list such as ColourList is disabled until its box
    // is ticked.
    for (QCheckBox* check : {dialog.ScaleCheck, dialog.ColourCheck, dialog.StyleCheck, dialog.WidthCheck})
      check->setChecked(true);
    for (QComboBox* list : {dialog.ScaleList, dialog.ColourList, dialog.StyleList, dialog.WidthList}) {
      if (c.typed)
        testsupport::TypeInto(list->lineEdit(), QString::fromUtf8(c.typed));
      else
        testsupport::ChooseFromList(*list, QString::fromUtf8(c.chosen));
    }
    dialog.accept();
    const FigureFileSettings& r = dialog.Result();
    EXPECT_EQ(r.scale, c.scale);
    EXPECT_EQ(r.penColour, c.colour);
    EXPECT_EQ(r.penStyle, c.style);
    EXPECT_EQ(r.penWidth, c.width);
  }
}

TEST(DeleteFolderDialog, ListsEachFolderOnceAndDeletesTheTickedOnes) {
  // Collects the messages raised while it exists, so it is created before the dialog runs.
  testsupport::RecordingSink sink;
  testsupport::TempDir dir;
  const std::filesystem::path a = dir / "copies-a", b = dir / "copies-b";
  // The folder to delete holds a subfolder with a file in it, so removing an empty directory would
  // not be enough.
  std::filesystem::create_directories(a / "sub");
  std::filesystem::create_directories(b);
  std::ofstream(a / "sub" / "x.jww") << "x";
  const std::string missing = (dir / "gone").string();
  // An empty path is refused, never taken as the current folder.
  CDelFolderDlg dialog({b.string(), a.string(), a.string(), missing, ""});
  // Five paths go in and four rows come out: the repeated one is merged, while the missing folder
  // and the empty path keep their rows.
  ASSERT_EQ(dialog.List->count(), 4);
  // Row 1 is the second path given, so the rows follow the order of the input here.
  EXPECT_EQ(dialog.List->item(1)->text().toStdString(), a.string());
  // Everything but copies-b is ticked, so the run has one folder to delete, two failures and one
  // folder to leave alone.
  for (int i = 0; i < dialog.List->count(); ++i)
    if (dialog.List->item(i)->text().toStdString() != b.string()) dialog.List->item(i)->setCheckState(Qt::Checked);
  dialog.accept();
  EXPECT_FALSE(std::filesystem::exists(a));
  EXPECT_TRUE(std::filesystem::exists(b));
  // The folders that could not be deleted are named.
  EXPECT_EQ(dialog.Failed, (std::vector<std::string>{"", missing}));
  // Two folders failed, yet a single message reports them.
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(sink.messages[0].find(missing), std::string::npos);
}

TEST(ProgressWindow, CancelStopsTheCallerAndGivesBackTheMainWindow) {
  QWidget main;
  main.show();
  // The caller's run flag: it stays 1 while work may go on, and Cancel clears it through the
  // pointer given to the dialog.
  int run = 1;
  {
    // Empty title and text select the default wording checked below.
    CProgressDlg progress(&run, &main, "", "");
    ASSERT_NE(progress.Window(), nullptr);
    EXPECT_EQ(progress.Window()->windowTitle().toStdString(), "処理中");
    EXPECT_EQ(progress.Window()->findChild<QLabel*>()->text().toStdString(), "Click Cancel to cancel the operation");
    EXPECT_FALSE(main.isEnabled());
    // Positions above 100 are held at 100.
    progress.SetPosition(140);
    EXPECT_EQ(progress.Position(), 100);
    QPushButton* cancel = progress.Window()->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text().toStdString(), "キャンセル");
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(run, 0);
    // Window() is already null when the click returns, although the widget itself is destroyed
    // later, so callers must check it after a cancel.
    EXPECT_EQ(progress.Window(), nullptr);
    EXPECT_TRUE(main.isEnabled());
  }
  // Set again because the cancel above left it at 0; the second window must end without touching
  // it.
  run = 1;
  {
    CProgressDlg progress(&run, &main, "頂点の検索", "text");
    EXPECT_EQ(progress.Window()->windowTitle().toStdString(), "頂点の検索");
    EXPECT_FALSE(main.isEnabled());
  }
  // Leaving the scope without a cancel closes the window and enables the main window again, but is
  // not taken as a cancel.
  EXPECT_EQ(run, 1);
  EXPECT_TRUE(main.isEnabled());
  // The window closed by its own button goes once the click has returned.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
