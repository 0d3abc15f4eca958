/*
 * Asks for a search text and its replacement. The constructor copies the initial texts into the
 * edits, and `accept` alone copies them back, so after a cancel the public strings still hold what
 * the caller passed.
 */
#include "dialogs/CRepCharDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/DialogParts.h"

CRepCharDlg::CRepCharDlg(QWidget* parent, std::string initialSearch, std::string initialReplacement,
                         std::string caption)
    : QDialog(parent),
      searchText(std::move(initialSearch)),
      replacement(std::move(initialReplacement)),
      caption(std::move(caption)) {
  // The parameter of the same name has been moved from by now, hence `this->`.
  setWindowTitle(this->caption.empty() ? QStringLiteral("文字単位(単語)の置換")
                                       : QString::fromStdString(this->caption));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  search_ = new QLineEdit(QString::fromStdString(searchText), this);
  replace_ = new QLineEdit(QString::fromStdString(replacement), this);
  form->addRow(QStringLiteral("検索文字"), search_);
  form->addRow(QStringLiteral("置換文字"), replace_);
  layout->addLayout(form);
  layout->addWidget(dialogparts::OkCancelButtons(*this, "実行"));
  search_->setMinimumWidth(search_->fontMetrics().averageCharWidth() * 50);
}

void CRepCharDlg::accept() {
  searchText = search_->text().toStdString();
  replacement = replace_->text().toStdString();
  QDialog::accept();
}

void CRepCharDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  search_->setFocus();
  // With the old text selected, the first key typed replaces it.
  search_->selectAll();
}
