/*
 * Fills a combo box with scalable fonts and keeps each font beside its entry. `GetSelectedLogFont`
 * searches by name, not by index, because the box's text can be typed freely.
 */
#include "dialogs/CEnumFontCombo.h"

#include <QFontDatabase>

CEnumFontCombo::CEnumFontCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // Typed text never becomes an item, so the list and `fonts_` stay in step.
  setInsertPolicy(QComboBox::NoInsert);
}

int CEnumFontCombo::EnumFontProc(const QFont& font, bool trueType) {
  if (!trueType) return 1;
  addItem(font.family());
  fonts_.push_back(font);
  return 1;
}

void CEnumFontCombo::EnumerateSystemFonts() {
  for (const QString& family : QFontDatabase::families())
    EnumFontProc(QFont(family), QFontDatabase::isSmoothlyScalable(family));
}

bool CEnumFontCombo::GetSelectedLogFont(QFont& out) const {
  const QByteArray name = currentText().toUtf8();
  for (const QFont& font : fonts_) {
    if (font.family().toUtf8() == name) {
      out = font;
      return true;
    }
  }
  return false;
}
