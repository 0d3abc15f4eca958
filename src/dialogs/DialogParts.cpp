#include "dialogs/DialogParts.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>

namespace dialogparts {

QDialogButtonBox* OkCancelButtons(QDialog& dialog, const char* okText) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8(okText));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

void EditableAsTyped(QComboBox& list) {
  list.setEditable(true);
  list.setInsertPolicy(QComboBox::NoInsert);
  list.setCompleter(nullptr);
}

void FillCheckList(QListWidget& list, const std::vector<std::string>& items) {
  list.clear();
  for (const std::string& text : items) {
    auto* item = new QListWidgetItem(QString::fromStdString(text), &list);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

void CheckAll(QListWidget& list, bool checked) {
  for (int i = 0; i < list.count(); ++i) list.item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

std::vector<std::string> CheckedTexts(const QListWidget& list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list.count(); ++i)
    if (list.item(i)->checkState() == Qt::Checked) texts.push_back(list.item(i)->text().toStdString());
  return texts;
}

}  // namespace dialogparts
