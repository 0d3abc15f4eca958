// Qt's own buttons and dialogs speak Japanese when Qt's translations are
// installed, and Qt's own formatting is Japanese whatever the system's
// language.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

#include "shell/QtTranslations.h"
#include "support/TestSupport.h"

namespace {

TEST(QtTranslations, StandardButtonsSpeakJapaneseWhenTheFileIsPresent) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFileInfo::exists(folder + "/qtbase_ja.qm")) GTEST_SKIP() << "qtbase_ja.qm is not installed";
  QTranslator translator;
  ASSERT_TRUE(InstallQtJapanese(translator));
  QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().toStdString(), "キャンセル");
  EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text().remove('&').toStdString().rfind("はい", 0), 0u);
  QCoreApplication::removeTranslator(&translator);
}

TEST(QtTranslations, MissingFileInstallsNothing) {
  QTranslator translator;
  EXPECT_FALSE(InstallQtJapanese(translator, "/nonexistent-folder"));
  QDialogButtonBox box(QDialogButtonBox::Cancel);
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().toStdString(), "Cancel");
}

TEST(QtTranslations, TheFileDialogsNameFileTypesInJapanese) {
  const QLocale previous;
  QTranslator translator;
  // The language of Qt's formatting comes with Qt itself, with or without
  // the translations.
  InstallQtJapanese(translator, "/nonexistent-folder");
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir / "plan.xyz", std::string("\x01\x02\x03\x00\xff", 5));
  EXPECT_EQ(QFileIconProvider().type(QFileInfo(QString::fromStdString((dir / "plan.xyz").string()))).toStdString(),
            "不明");
  QLocale::setDefault(previous);
}

}  // namespace
