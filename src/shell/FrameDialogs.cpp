#include "shell/FrameDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QDialogButtonBox* OkCancel(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

std::optional<std::string> QtFrameDialogs::InputText(const std::string& title, const std::string& prompt,
                                                     const std::vector<std::string>& presets,
                                                     const std::string& text) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(QString::fromStdString(title));
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(&dialog);
  label->setTextFormat(Qt::PlainText);
  // Tabs indent the examples of the prompts.
  label->setText(QString::fromStdString(prompt).replace(QLatin1Char('\t'), QStringLiteral("    ")));
  layout->addWidget(label);
  auto* combo = new QComboBox(&dialog);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setMaxVisibleItems(20);
  for (const std::string& preset : presets) combo->addItem(QString::fromStdString(preset));
  combo->setEditText(QString::fromStdString(text));
  combo->setMinimumContentsLength(30);
  layout->addWidget(combo);
  layout->addWidget(OkCancel(dialog));
  combo->setFocus();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return combo->currentText().toStdString();
}

bool QtFrameDialogs::EditGroupScale(GroupScaleDialogValues& values) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(QStringLiteral("グループ名と縮尺"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  auto* name = new QLineEdit(QString::fromStdString(values.name), &dialog);
  form->addRow(QStringLiteral("グループ名"), name);
  auto* scaleRow = new QHBoxLayout;
  auto* scale = new QLineEdit(QString::fromStdString(values.scaleText), &dialog);
  scaleRow->addWidget(new QLabel(QStringLiteral("1 /"), &dialog));
  scaleRow->addWidget(scale);
  form->addRow(QStringLiteral("縮尺"), scaleRow);
  layout->addLayout(form);
  auto* keep = new QCheckBox(QStringLiteral("図寸固定(データの大きさは変化しません)"), &dialog);
  keep->setChecked(values.keepPaperSize);
  layout->addWidget(keep);
  layout->addWidget(OkCancel(dialog));
  scale->setFocus();
  scale->selectAll();
  if (dialog.exec() != QDialog::Accepted) return false;
  values.name = name->text().toStdString();
  values.scaleText = scale->text().toStdString();
  values.keepPaperSize = keep->isChecked();
  return true;
}
