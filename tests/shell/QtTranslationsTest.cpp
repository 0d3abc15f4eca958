// Qt's own buttons and dialogs speak Japanese when Qt's translations are
// installed.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

#include "shell/QtTranslations.h"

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

}  // namespace
