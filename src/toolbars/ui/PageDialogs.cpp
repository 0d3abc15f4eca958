#include "toolbars/ui/PageDialogs.h"

#include <QInputDialog>

#include "toolbars/ui/CMojiKitenDlg.h"

bool QtPageDialogs::EditTextAnchor(TextAnchorSettings& settings) {
  CMojiKitenDlg dialog(settings, parent_);
  if (dialog.exec() != QDialog::Accepted) return false;
  settings = dialog.Settings();
  return true;
}

bool QtPageDialogs::EditPenNumberTable(CPenNameWidthNoKikai&, int) { return false; }

bool QtPageDialogs::SelectCircuits(int&, std::array<std::uint16_t, 256>&) { return false; }

bool QtPageDialogs::EditCables(CCableList&) { return false; }

std::optional<std::string> QtPageDialogs::InputText(const std::string& title, const std::string& prompt,
                                                    const std::string& text) {
  bool ok = false;
  const QString answer = QInputDialog::getText(parent_, QString::fromStdString(title), QString::fromStdString(prompt),
                                               QLineEdit::Normal, QString::fromStdString(text), &ok);
  if (!ok) return std::nullopt;
  return answer.toStdString();
}
