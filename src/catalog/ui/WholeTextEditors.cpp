/*
 * Lifts the length limit of Qt line edits, for a field of its own, a text dialog and table cells.
 * AskText and WholeTextDelegate both go through KeepWholeText.
 */
#include "catalog/ui/WholeTextEditors.h"

#include <QInputDialog>
#include <QLineEdit>
#include <limits>

namespace catalogui {

void KeepWholeText(QLineEdit& edit) { edit.setMaxLength(std::numeric_limits<int>::max()); }

std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& label, const QString& text) {
  QInputDialog dialog(parent);
  dialog.setWindowTitle(title);
  dialog.setLabelText(label);
  dialog.setInputMode(QInputDialog::TextInput);
  // The limit must go before setTextValue, which would otherwise already cut the text.
  if (auto* edit = dialog.findChild<QLineEdit*>()) KeepWholeText(*edit);
  dialog.setTextValue(text);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

QWidget* WholeTextDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  // Editors of other kinds fail the cast and pass through unchanged.
  if (auto* edit = qobject_cast<QLineEdit*>(editor)) KeepWholeText(*edit);
  return editor;
}

}  // namespace catalogui
