// Qt's own buttons and dialogs speak Japanese when Qt's translations are
// installed, and Qt's own formatting is Japanese whatever the system's
// language; the file dialog of the main window opens wide enough for its
// columns.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QTreeView>
#include <string>

#include "MainWindowFixture.h"
#include "ModalAnswers.h"
#include "shell/QtTranslations.h"
#include "support/TestSupport.h"

namespace {

// Skips, not fails, where Qt's Japanese catalogue is not installed; past that check, a false
// return from InstallQtJapanese is a real failure.
TEST(QtTranslations, StandardButtonsSpeakJapaneseWhenTheFileIsPresent) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFileInfo::exists(folder + "/qtbase_ja.qm")) GTEST_SKIP() << "qtbase_ja.qm is not installed";
  QTranslator translator;
  ASSERT_TRUE(InstallQtJapanese(translator));
  QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().toStdString(), "キャンセル");
  // The shortcut's ampersand is dropped, and rfind at position 0 gives 0 only for a text that
  // starts with はい, so a shortcut letter after it does no harm.
  EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text().remove('&').toStdString().rfind("はい", 0), 0u);
  // Translators belong to the whole application: one left installed would turn the English
  // "Cancel" expected by the next test into Japanese.
  QCoreApplication::removeTranslator(&translator);
}

TEST(QtTranslations, MissingFileInstallsNothing) {
  QTranslator translator;
  EXPECT_FALSE(InstallQtJapanese(translator, "/nonexistent-folder"));
  QDialogButtonBox box(QDialogButtonBox::Cancel);
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().toStdString(), "Cancel");
}

TEST(QtTranslations, TheFileDialogsNameFileTypesInJapanese) {
  // A default-constructed QLocale copies the current default, which InstallQtJapanese replaces
  // even when it finds no file; the last line puts it back for later tests.
  const QLocale previous;
  QTranslator translator;
  // The language of Qt's formatting comes with Qt itself, with or without
  // the translations.
  InstallQtJapanese(translator, "/nonexistent-folder");
  testsupport::TempDir dir;
  // The length 5 is given because the bytes hold a zero: built from the pointer alone, the string
  // would end after three.
  testsupport::WriteFileBytes(dir / "plan.xyz", std::string("\x01\x02\x03\x00\xff", 5));
  EXPECT_EQ(QFileIconProvider().type(QFileInfo(QString::fromStdString((dir / "plan.xyz").string()))).toStdString(),
            "不明");
  QLocale::setDefault(previous);
}

using QtDialogsOfTheMainWindow = shelltest::MainFrameTest;

TEST_F(QtDialogsOfTheMainWindow, TheFileDialogShowsItsSizesTypesAndDatesWhole) {
  const QLocale previous;
  QTranslator translator;
  InstallQtJapanese(translator);
  testsupport::TempDir folder;
  for (const std::size_t size : {35400u, 1048000u, 12u})
    testsupport::WriteFileBytes(folder / ("plan-" + std::to_string(size) + ".jww"), std::string(size, 'x'));
  frame->SetDocumentPrompts(nullptr);  // Qt's dialogs, as the program has them
  // Set before the menu item is triggered, since the trigger does not return while the modal
  // dialog is open; the checks run inside it.
  shelltest::WhenModal([&](QDialog& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    ASSERT_NE(files, nullptr);
    files->setDirectory(QString::fromStdString(folder.path().string()));
    auto* tree = files->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(tree, nullptr);
    QHeaderView* header = tree->header();
    // Polled, as the dialog lists the folder in the background: false until all three files have
    // rows, so an empty list cannot pass.
    const auto whole = [&] {
      if (tree->model()->rowCount(tree->rootIndex()) < 3) return false;
      // Starts at 1, leaving the name column free to be cut short. The cast is needed because
      // QTreeView makes sizeHintForColumn protected.
      for (int column = 1; column < header->count(); ++column)
        if (header->sectionSize(column) < static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(column))
          return false;
      // All the columns together must also fit, or the last would be reached only by scrolling.
      return header->length() <= tree->viewport()->width();
    };
    EXPECT_TRUE(shelltest::HandleEventsUntil(whole))
        << "columns " << header->sectionSize(1) << " " << header->sectionSize(2) << " " << header->sectionSize(3)
        << ", " << header->length() << " of " << tree->viewport()->width() << " pixels shown";
    // Closes the dialog without choosing a file, which lets the trigger below return.
    dialog.reject();
  });
  MenuItem("開く (&O)...\tCtrl+O")->trigger();
  QCoreApplication::removeTranslator(&translator);
  QLocale::setDefault(previous);
}

}  // namespace
