#pragma once
// Fields and cell editors that hold a text of any length: Qt's line edits
// cut what they are given at 32,767 characters, so that a long stored
// text (a calculation of thousands of terms, a name read from a file)
// would come back cut when it is confirmed untouched.

#include <QString>
#include <QStyledItemDelegate>
#include <optional>

class QLineEdit;

namespace catalogui {

/// Lets the field hold a text of any length; set before its text.
void KeepWholeText(QLineEdit& edit);

/// Asks for a text as QInputDialog::getText does, in a field that holds
/// `text` whole: the text confirmed, nothing when cancelled.
std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& label, const QString& text);

/// A cell delegate whose line editors hold the cell's whole text.
class WholeTextDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace catalogui
