// The riser value dialog offscreen: the presets, a click copying a cell,
// the initial text selected, a blank value refused, OK saving
// "keisoku.txt"; the view asks with
// the dialog the program installed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "document/DrawingLifecycle.h"
#include "geometry/util/Settings.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"
#include "platform/Cp932.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/FrameSummaryBars.h"
#include "shell/MainWindowFixture.h"
#include "shell/ShellTestSupport.h"
#include "summary/ui/CAtaiShuukei1Dlgbar.h"
#include "support/TestSupport.h"
#include "support/RecordingSink.h"
#include "takeoff/RiserPresets.h"
#include "takeoff/ui/CAtaiInputDlg.h"

namespace {

/// Opens the first preset's cell by its key (F2), sets `typed` over its
/// text unless null, and closes it with Return.
void EditCell(CAtaiInputDlg& dialog, std::optional<QString> typed = std::nullopt) {
  dialog.Table()->setCurrentCell(0, 0);
  QTest::keyClick(dialog.Table(), Qt::Key_F2);
  auto* cell = dialog.Table()->findChild<QLineEdit*>();
  ASSERT_NE(cell, nullptr) << "the cell opens for editing";
  if (typed) cell->setText(*typed);
  QTest::keyClick(cell, Qt::Key_Return);  // commits through a queued call
  QCoreApplication::processEvents();
}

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
  ASSERT_NO_FATAL_FAILURE(EditCell(dialog, QStringLiteral("★2")));
  EXPECT_EQ(dialog.Table()->item(0, 0)->text(), QStringLiteral("★2"));
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(sink.messages.empty());
  ASSERT_TRUE(std::filesystem::exists(GetSettingsFilePath("keisoku.txt")));

  CAtaiInputDlg again(QStringLiteral(""));
  EXPECT_EQ(again.Table()->item(0, 0)->text(), QStringLiteral("★2"));
  shelltest::ClearSettings();
}

// A preset longer than a field holds (32,767 characters; the presets file
// may hold one) stays whole: its cell opened and closed by its keys, the
// value a click on it gives, and the file OK saves.  They came back cut.
TEST(RiserDialog, APresetLongerThanAFieldHoldsStaysWhole) {
  shelltest::ClearSettings();
  testsupport::RecordingSink sink;
  std::string preset = "0.1";
  for (int i = 1; i < 10000; ++i) preset += "+0.1";
  RiserPresets presets;
  presets.SetCell(0, 0, preset);
  std::string error;
  ASSERT_TRUE(presets.Save(&error)) << error;

  CAtaiInputDlg dialog(QStringLiteral("1.5H"));
  ASSERT_EQ(dialog.Table()->item(0, 0)->text().toStdString(), preset);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  ASSERT_NO_FATAL_FAILURE(EditCell(dialog));
  EXPECT_EQ(dialog.Table()->item(0, 0)->text().toStdString(), preset);
  emit dialog.Table()->cellClicked(0, 0);
  EXPECT_EQ(dialog.Value().toStdString(), preset);
  dialog.accept();
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  RiserPresets saved;
  saved.Load();
  EXPECT_EQ(saved.Cell(0, 0), preset);
  EXPECT_TRUE(sink.messages.empty());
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
  EXPECT_EQ(view.AskRiserValue("2H", nullptr), std::optional<std::string>("3.5H"));
  EXPECT_EQ(shown, QStringLiteral("2H"));
  EXPECT_EQ(parent, &view);
  answer(false);
  EXPECT_EQ(view.AskRiserValue("2H", nullptr), std::nullopt);
  shelltest::ClearSettings();
}

class RiserValueTest : public shelltest::MainWindowTest {
 protected:
  RiserValueTest() : MainWindowTest("riser.jww") {}
};

// A riser's value typed into 値の入力 as an input method types it: １／２ is
// half, in the length bar's total as in the evaluator.  A value that reads
// as no number (a word, a × without its second factor) builds no riser and
// the status bar says why, where the riser was written and totalled 0.
TEST_F(RiserValueTest, AValueTypedWithAFullWidthSlashIsAQuotientAndOneOfNoNumberIsRefused) {
  CTORMELINDoc& doc = frame->Document();
  doc.GroupName[0] = "1F";
  doc.LayerName[0][0] = "配管";
  ASSERT_TRUE(frame->Lifecycle().SaveAs());  // the summary is saved beside the drawing
  Choose("配管 始点・終点指示 (&1)");
  CTORMELINView& view = frame->View();
  QString typed;
  view.riserDialog = [&view, &typed](const std::string& initial) -> std::optional<std::string> {
    CAtaiInputDlg dialog(QString::fromStdString(initial), &view);
    dialog.Edit()->selectAll();
    QInputMethodEvent typing;
    typing.setCommitString(typed);
    QApplication::sendEvent(dialog.Edit(), &typing);
    dialog.accept();
    if (dialog.result() != QDialog::Accepted) return std::nullopt;
    return dialog.Value().toStdString();
  };
  const QPoint a(view.width() / 2, view.height() / 2);
  for (const char* refused : {"２＊", "2*", "表示", "２×表示"}) {
    SCOPED_TRACE(refused);
    typed = QString::fromUtf8(refused);
    sink.status.clear();
    QTest::mouseClick(&view, Qt::LeftButton, {}, a);
    QTest::mouseClick(&view, Qt::LeftButton, {}, a);
    CTORMELINDoc saved;
    ASSERT_NO_FATAL_FAILURE(SaveAndRead(saved));
    EXPECT_TRUE(saved.entities.empty());
    const std::string told = std::string("<<値の入力の「") + refused + "」を数値として読めません>>";
    EXPECT_NE(std::find(sink.status.begin(), sink.status.end(), told), sink.status.end());
  }

  // The end is asked for again.
  typed = QStringLiteral("１／２");
  QTest::mouseClick(&view, Qt::LeftButton, {}, a);
  CTORMELINDoc saved;
  ASSERT_NO_FATAL_FAILURE(SaveAndRead(saved));
  ASSERT_EQ(saved.entities.size(), 1u);
  const auto* riser = dynamic_cast<const CDataSunpou*>(saved.entities[0].get());
  ASSERT_NE(riser, nullptr);
  EXPECT_EQ(riser->text.text, "１／２");

  const std::filesystem::path summary = dir / "配管-1F.ss0";
  frame->ShowPipeTools();
  QTest::mouseClick(frame->SummaryBars().Length()->Button(1710), Qt::LeftButton);  // 集計+
  const std::string ss0 = Cp932ToUtf8(testsupport::ReadFileBytes(summary));
  EXPECT_TRUE(ss0.ends_with(",0.5,0.5\r\n")) << ss0;
}

}  // namespace
