#include "shell/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallQtJapanese(QTranslator& translator, const QString& folder) {
  const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
  // The program speaks Japanese whatever the user's locale, so the language
  // is fixed rather than taken from the system.  The program's own numbers
  // never go through QLocale, so this changes only what Qt shows.
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  if (!translator.load(QStringLiteral("qtbase_ja"), from)) return false;
  return QCoreApplication::installTranslator(&translator);
}
