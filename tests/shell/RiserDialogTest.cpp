// The riser value dialog offscreen: the presets, a click copying a cell,
// the initial text selected, a blank value refused, OK saving
// "keisoku.txt"; the view asks with
// the dialog the program installed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "geometry/util/Settings.h"
#include "shell/CTORMELINView.h"
#include "shell/ShellTestSupport.h"
#include "support/RecordingSink.h"
#include "takeoff/ui/CAtaiInputDlg.h"

namespace {

TEST(RiserDialog, ACellClickGivesTheValueAndOkKeepsThePresets) {
  shelltest::ClearSettings();
  testsupport::RecordingSink sink;
  CAtaiInputDlg dialog(QStringLiteral("1.5H"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("値の入力　(入力する値をダブルクリックしてください)"));
  EXPECT_EQ(dialog.Edit()->selectedText(), QStringLiteral("1.5H"));
  ASSERT_EQ(dialog.Table()->rowCount(), 10);
  EXPECT_EQ(dialog.Table()->item(0, 0)->text(), QStringLiteral("★1"));
  EXPECT_EQ(dialog.Table()->item(9, 9)->text(), QStringLiteral("9.9H"));

  // A blank value is refused: a riser would be labelled with its stub.
  QAbstractButton* ok = dialog.findChild<QDialogButtonBox*>()->buttons().first();
  ASSERT_EQ(ok->text(), QStringLiteral("OK"));
  dialog.Edit()->setText(QStringLiteral(" \u3000"));
  EXPECT_FALSE(ok->isEnabled());
  dialog.accept();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(std::filesystem::exists(GetSettingsFilePath("keisoku.txt")));

  emit dialog.Table()->cellClicked(3, 5);
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_EQ(dialog.Value(), QStringLiteral("3.5H"));
  // The presets are edited in place.
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  dialog.Table()->setCurrentCell(0, 0);
  QTest::keyClick(dialog.Table(), Qt::Key_F2);
  auto* cell = dialog.Table()->findChild<QLineEdit*>();
  ASSERT_NE(cell, nullptr) << "the cell opens for editing";
  cell->setText(QStringLiteral("★2"));
  QTest::keyClick(cell, Qt::Key_Return);  // commits through a queued call
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog.Table()->item(0, 0)->text(), QStringLiteral("★2"));
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(sink.messages.empty());
  ASSERT_TRUE(std::filesystem::exists(GetSettingsFilePath("keisoku.txt")));

  CAtaiInputDlg again(QStringLiteral(""));
  EXPECT_EQ(again.Table()->item(0, 0)->text(), QStringLiteral("★2"));
  shelltest::ClearSettings();
}

TEST(RiserDialog, TheViewAsksWithTheDialogTheProgramInstalled) {
  shelltest::ClearSettings();
  testsupport::RecordingSink sink;
  CTORMELINView view;
  QString shown;
  QWidget* parent = nullptr;
  const auto answer = [&shown, &parent](bool ok) {
    QTimer::singleShot(0, [&shown, &parent, ok] {
      auto* dialog = dynamic_cast<CAtaiInputDlg*>(QApplication::activeModalWidget());
      if (!dialog) return;
      shown = dialog->Edit()->text();
      parent = dialog->parentWidget();
      dialog->Edit()->setText(QStringLiteral("3.5H"));
      ok ? dialog->accept() : dialog->reject();
    });
  };
  answer(true);
  EXPECT_EQ(view.AskRiserValue("2H"), std::optional<std::string>("3.5H"));
  EXPECT_EQ(shown, QStringLiteral("2H"));
  EXPECT_EQ(parent, &view);
  answer(false);
  EXPECT_EQ(view.AskRiserValue("2H"), std::nullopt);
  shelltest::ClearSettings();
}

}  // namespace
