#pragma once
/// Qt's own texts (standard buttons such as "Yes", "No" and "Cancel", the
/// file dialogs, the colour and font dialogs) in Japanese, so that the
/// whole window speaks the program's language.

#include <QString>

class QTranslator;

/// Makes Japanese the language of Qt's own formatting (such as the file
/// types in the file dialogs), then loads "qtbase_ja" from `folder` (Qt's
/// translations folder when empty) into `translator` and installs it in
/// the running application.  False, and no translator installed, when the
/// file is not there (Qt's texts then stay in English).
bool InstallQtJapanese(QTranslator& translator, const QString& folder = QString());
