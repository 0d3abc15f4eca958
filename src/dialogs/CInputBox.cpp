/*
 * Asks for one line of text with optional presets. The constructor only builds the controls; the
 * public fields are copied into them at the first show, and `accept` copies the text back into
 * `value`. The fields must therefore be set before `DoModal`, which is the order `Ask` follows.
 */
#include "dialogs/CInputBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <utility>

#include "catalog/ui/WholeTextEditors.h"
#include "dialogs/DialogParts.h"

CInputBox::CInputBox(QWidget* parent) : QDialog(parent) {
  auto* layout = new QVBoxLayout(this);
  label_ = new QLabel(this);
  // Keeps a prompt containing "<" or "&" from being read as markup.
  label_->setTextFormat(Qt::PlainText);
  layout->addWidget(label_);
  combo_ = new QComboBox(this);
  dialogparts::EditableAsTyped(*combo_);
  combo_->setMaxVisibleItems(20);
  combo_->setMinimumContentsLength(30);
  catalogui::KeepWholeText(*combo_->lineEdit());
  layout->addWidget(combo_);
  layout->addWidget(dialogparts::OkCancelButtons(*this, "OK"));
}

int CInputBox::DoModal() { return exec(); }

std::optional<std::string> CInputBox::Ask(QWidget* parent, const std::string& title, const std::string& prompt,
                                          const std::vector<std::string>& presets, const std::string& value,
                                          const TextCheck& takes) {
  CInputBox box(parent);
  box.title = title;
  box.prompt = prompt;
  box.presets = presets;
  box.value = value;
  box.takes = takes;
  // An empty result object means Cancel, which keeps it distinct from an accepted empty text.
  if (box.DoModal() != QDialog::Accepted) return std::nullopt;
  return box.value;
}

void CInputBox::showEvent(QShowEvent* event) {
  // Runs at the first show only; a box shown again keeps its controls as they were, whatever the
  // fields hold by then.
  if (!initialised_) {
    initialised_ = true;
    setWindowTitle(QString::fromStdString(title));
    // Tabs indent the examples of the prompts.
    label_->setText(QString::fromStdString(prompt).replace(QLatin1Char('\t'), QStringLiteral("    ")));
    combo_->clear();
    for (const std::string& preset : presets) combo_->addItem(QString::fromStdString(preset));
    // Must follow the presets: adding the first item to an empty combo box selects it and puts its
    // text in the field.
    combo_->setEditText(QString::fromStdString(value));
    combo_->setFocus();
  }
  QDialog::showEvent(event);
}

void CInputBox::accept() {
  std::string text = combo_->currentText().toStdString();
  // The check sees a local copy, so `value` is unchanged after a refusal. An unset `takes` must
  // not be called, as it would throw.
  if (takes && !takes(text)) {
    combo_->setFocus();
    combo_->lineEdit()->selectAll();
    return;
  }
  value = std::move(text);
  QDialog::accept();
}
