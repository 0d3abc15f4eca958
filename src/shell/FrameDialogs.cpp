#include "shell/FrameDialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/CInputBox.h"
#include "dialogs/DialogParts.h"

std::optional<std::string> QtFrameDialogs::InputText(const std::string& title, const std::string& prompt,
                                                     const std::vector<std::string>& presets,
                                                     const std::string& text) {
  return CInputBox::Ask(parent_, title, prompt, presets, text);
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
  layout->addWidget(dialogparts::OkCancelButtons(dialog, "OK"));
  scale->setFocus();
  scale->selectAll();
  if (dialog.exec() != QDialog::Accepted) return false;
  values.name = name->text().toStdString();
  values.scaleText = scale->text().toStdString();
  values.keepPaperSize = keep->isChecked();
  return true;
}
