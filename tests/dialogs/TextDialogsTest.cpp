// The text commands' dialogs, run offscreen: what they show when they open,
// what OK hands back, and that Cancel hands back nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "dialogs/CInputBox.h"
#include "dialogs/CRepCharDlg.h"
#include "dialogs/CSelectFontDlg.h"
#include "dialogs/CSelectStringDlg.h"
#include "dialogs/QtTextToolDialogs.h"
#include "support/TestSupport.h"

namespace {

// Keeps display order and duplicates, so a comparison with the result also checks sorting and
// repeated entries.
QStringList Items(const QComboBox& combo) {
  QStringList items;
  for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
  return items;
}

QStringList Items(const QListWidget& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
  return items;
}

// Matches the item's whole text and ticks the first match. ASSERT_FALSE leaves only this helper
// when nothing matches, so the calling test goes on with nothing ticked and fails again at its own
// checks.
void Check(QListWidget& list, const QString& text) {
  const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << text.toStdString();
  found.front()->setCheckState(Qt::Checked);
}

/// Runs `answer` on the modal dialog as soon as it is open.
void WhenModal(std::function<void(QWidget&)> answer) {
  // A zero timer fires once an event loop runs, here the one inside the blocking dialog call. So
  // this must be called before that call, and `answer` has to close the dialog or the call won't
  // return.
  QTimer::singleShot(0, [answer] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    answer(*modal);
  });
}

TEST(TextDialogs, InputBoxShowsItsFieldsAndReturnsWhatWasTyped) {
  CInputBox box;
  box.prompt = "文字間隔[mm]";
  box.value = "0.0";
  // The repeated "2" is deliberate input: the combo has to show the presets as given, neither
  // sorted nor merged.
  box.presets = {"2", "1", "2"};
  box.show();
  EXPECT_EQ(box.windowTitle(), QStringLiteral("入力"));
  EXPECT_EQ(box.PromptLabel()->text(), QStringLiteral("文字間隔[mm]"));
  EXPECT_EQ(Items(*box.Combo()), (QStringList{"2", "1", "2"}));
  EXPECT_EQ(box.Combo()->currentText(), QStringLiteral("0.0"));
  // Selecting all makes the typed keys replace the shown "0.0" instead of being added to it.
  box.Combo()->lineEdit()->selectAll();
  QTest::keyClicks(box.Combo()->lineEdit(), QStringLiteral("2*1.5"));
  // Rejecting first leaves the typed text in the combo while `value` stays "0.0". Accepting the
  // same box then copies that text, and "2*1.5" comes back as typed, not worked out to 3.
  box.reject();
  EXPECT_EQ(box.value, "0.0") << "Cancel keeps the value";
  box.accept();
  EXPECT_EQ(box.value, "2*1.5");
}

TEST(TextDialogs, ReplacementDialogReadsBothTexts) {
  CRepCharDlg dialog(nullptr, "", "", "文字列単位の変換");
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("文字列単位の変換"));
  dialog.SearchEdit()->insert(QStringLiteral("配管"));
  dialog.ReplacementEdit()->setText(QStringLiteral("ダクト"));
  dialog.accept();
  EXPECT_EQ(dialog.searchText, "配管");
  EXPECT_EQ(dialog.replacement, "ダクト");
  // An empty title makes the dialog fall back to its own default one.
  EXPECT_EQ(CRepCharDlg(nullptr, "", "", "").windowTitle(), QStringLiteral("文字単位(単語)の置換"));
}

TEST(TextDialogs, ConversionDialogListsTheModeAndTheFileAndHandsBackCheckedFirstCharacters) {
  testsupport::TempDir dir;
  const std::string file = (dir / "ExText.txt").string();
  // The two leading bytes are the Shift-JIS form of the full-width A, so the list entry is right
  // only if the dialog decodes the file from that encoding.
  testsupport::WriteFileBytes(file, "\x82\x60 note\r\n");  // "Ａ note"
  CSelectStringDlg dialog(nullptr, file);
  ASSERT_EQ(dialog.ModeCombo()->count(), 10);
  EXPECT_EQ(dialog.ModeCombo()->currentIndex(), 0);
  EXPECT_EQ(dialog.ModeCombo()->itemText(3), QStringLiteral("半角ｶﾅ　 → 全角カナ"));
  QListWidget& list = *dialog.ExceptionList();
  // Fourteen built-in entries plus the one line of the file. The file's entry comes last, at index
  // 14.
  EXPECT_EQ(list.count(), 15);
  EXPECT_EQ(list.item(14)->text(), QStringLiteral("Ａ note"));

  // Ticking everything and clearing it again must leave no tick behind, as the exceptions checked
  // later hold just the two items ticked by hand.
  dialog.SelectAllButton()->click();
  dialog.ClearAllButton()->click();
  // Changing the index updates `mode` and refills the list at once, before OK. The list widget
  // itself stays the same, so the `list` reference is still good, and the file's entry is among
  // the 37.
  dialog.ModeCombo()->setCurrentIndex(6);
  EXPECT_EQ(dialog.mode, 6);
  EXPECT_EQ(list.count(), 37);
  Check(list, QStringLiteral("．"));
  Check(list, QStringLiteral("Ａ note"));
  dialog.accept();
  // Each ticked entry is cut to its first character, so "Ａ note" gives "Ａ". That character takes
  // several bytes in UTF-8, so the cut can't be made by bytes.
  EXPECT_EQ(dialog.exceptions, (std::vector<std::string>{"．", "Ａ"}));

  // A file that doesn't exist is no error: the dialog opens with the 14 built-in entries alone.
  CSelectStringDlg all(nullptr, (dir / "missing.txt").string());
  EXPECT_EQ(all.ExceptionList()->count(), 14);
  all.SelectAllButton()->click();
  all.accept();
  EXPECT_EQ(all.exceptions.size(), 14u);
}

TEST(TextDialogs, FontDialogOffersTheDefaultAndKeepsCheckedFonts) {
  // The combo merges the first list, the second list and the default font in sorted order. The
  // keep list shows the first list only, so "Installed" is missing there.
  CSelectFontDlg dialog(nullptr, {"Zeta", "Alpha"}, {"Installed"});
  EXPECT_EQ(Items(*dialog.FontCombo()), (QStringList{"Alpha", "Installed", "Zeta", "ＭＳ ゴシック"}));
  EXPECT_EQ(dialog.FontCombo()->currentText(), QStringLiteral("ＭＳ ゴシック"));
  EXPECT_EQ(Items(*dialog.KeepList()), (QStringList{"Alpha", "Zeta"}));
  dialog.FontCombo()->setCurrentText(QStringLiteral("Installed"));
  Check(*dialog.KeepList(), QStringLiteral("Zeta"));
  dialog.accept();
  EXPECT_EQ(dialog.newFont, "Installed");
  EXPECT_EQ(dialog.keepFonts, std::vector<std::string>{"Zeta"});
}

TEST(TextDialogs, QtDialogsAnswerTheCommandsRequests) {
  QtTextToolDialogs dialogs;
  TextReplaceRequest replace{"文字列内の部分文字変換", "", ""};
  WhenModal([](QWidget& w) {
    // The reference cast throws std::bad_cast if another kind of dialog is open, so the request is
    // also checked for opening the right one.
    auto& dialog = dynamic_cast<CRepCharDlg&>(w);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("文字列内の部分文字変換"));
    dialog.SearchEdit()->setText(QStringLiteral("A"));
    dialog.ReplacementEdit()->setText(QStringLiteral("B"));
    dialog.accept();
  });
  // Blocks until the answer queued above has run and closed the dialog.
  ASSERT_TRUE(dialogs.EditReplacement(replace));
  EXPECT_EQ(replace.searchText, "A");
  EXPECT_EQ(replace.replacement, "B");

  CharacterConversionRequest conversion;
  WhenModal([](QWidget& w) {
    auto& dialog = dynamic_cast<CSelectStringDlg&>(w);
    dialog.ModeCombo()->setCurrentIndex(2);
    dialog.accept();
  });
  ASSERT_TRUE(dialogs.ChooseCharacterConversion(conversion));
  EXPECT_EQ(conversion.mode, 2);

  FontReplaceRequest font;
  font.drawingFonts = {"Old"};
  WhenModal([](QWidget& w) {
    auto& dialog = dynamic_cast<CSelectFontDlg&>(w);
    Check(*dialog.KeepList(), QStringLiteral("Old"));
    // The combo isn't touched, so the default font is what comes back as `newFont`.
    dialog.accept();
  });
  ASSERT_TRUE(dialogs.ChooseFont(font));
  EXPECT_EQ(font.newFont, "ＭＳ ゴシック");
  EXPECT_EQ(font.keepFonts, std::vector<std::string>{"Old"});

  InputBoxRequest input;
  input.value = "0.0";
  // Casting to QDialog is enough for Cancel. The request must then return false and leave its
  // value as it was.
  WhenModal([](QWidget& w) { dynamic_cast<QDialog&>(w).reject(); });
  EXPECT_FALSE(dialogs.InputValue(input));
  EXPECT_EQ(input.value, "0.0");
}

}  // namespace
