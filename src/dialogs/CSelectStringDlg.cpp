/*
 * Chooses a conversion mode and the characters exempt from it. Each mode change goes through
 * `OnModeChange`, which stores the mode and rebuilds the check list from the mode and the file's
 * lines. The ticks are read only in `accept`, so a cancel leaves `exceptions` empty although
 * `mode` may have changed.
 */
#include "dialogs/CSelectStringDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DialogParts.h"
#include "geometry/util/CharacterWidth.h"
#include "prompts/TextToolDialogs.h"

CSelectStringDlg::CSelectStringDlg(QWidget* parent, const std::string& exceptionFile) : QDialog(parent) {
  setWindowTitle(QStringLiteral("変換文字種の選択"));
  // Read before the first fill, which already needs these lines.
  ReadExceptionFile(exceptionFile, fileLines);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("変換方法"), this));
  combo_ = new QComboBox(this);
  // The items are added in mode order because the combo's index is used as the mode number.
  for (int m = 0; m < kCharacterConversionModes; ++m)
    combo_->addItem(QString::fromStdString(std::string(CharacterConversionName(m))));
  layout->addWidget(combo_);
  layout->addWidget(new QLabel(QStringLiteral("例外文字"), this));
  list_ = new QListWidget(this);
  layout->addWidget(list_);
  auto* row = new QHBoxLayout;
  selectAll_ = new QPushButton(QStringLiteral("すべて選択"), this);
  clearAll_ = new QPushButton(QStringLiteral("すべて解除"), this);
  row->addWidget(selectAll_);
  row->addWidget(clearAll_);
  row->addStretch();
  layout->addLayout(row);
  layout->addWidget(dialogparts::OkCancelButtons(*this, "OK"));

  connect(selectAll_, &QPushButton::clicked, this, [this] { dialogparts::CheckAll(*list_, true); });
  connect(clearAll_, &QPushButton::clicked, this, [this] { dialogparts::CheckAll(*list_, false); });
  connect(combo_, &QComboBox::currentIndexChanged, this, [this](int index) { OnModeChange(index); });
  combo_->setCurrentIndex(0);
  // Index 0 became current when the items were added, before the signal was connected, so the line
  // above emits nothing; this call makes the first fill.
  OnModeChange(0);
}

void CSelectStringDlg::OnModeChange(int index) {
  mode = index;
  dialogparts::FillCheckList(*list_, ExceptionListItems(mode, fileLines));
}

void CSelectStringDlg::accept() {
  exceptions = ExceptionsOfItems(dialogparts::CheckedTexts(*list_));
  QDialog::accept();
}
