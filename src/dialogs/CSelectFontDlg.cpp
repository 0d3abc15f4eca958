/*
 * Lets the user pick one target font and tick the drawing fonts to be left alone. The constructor
 * merges the offered faces into the combo and fills the check list from the drawing's fonts only.
 * The two results are kept differently: `newFont` follows the combo at once, while `keepFonts` is
 * written on OK, so a caller must look at the dialog's result before using `newFont`.
 */
#include "dialogs/CSelectFontDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/DialogParts.h"
#include "platform/Cp932.h"

namespace {

/// Sorted in code page 932 order, each once.
std::vector<std::string> SortedUnique(std::vector<std::string> names) {
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return Cp932Compare(a, b) < 0; });
  // `unique` drops only equal neighbours, so the sort has to come first.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace

CSelectFontDlg::CSelectFontDlg(QWidget* parent, const std::vector<std::string>& drawingFonts,
                               const std::vector<std::string>& faces)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("フォントの選択"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("変換後のフォント"), this));
  combo_ = new QComboBox(this);
  // The drawing's fonts and the default are offered too: a drawing is
  // often meant for a machine whose fonts this one lacks.
  std::vector<std::string> offered = faces;
  offered.insert(offered.end(), drawingFonts.begin(), drawingFonts.end());
  offered.push_back(newFont);
  for (const std::string& face : SortedUnique(offered)) combo_->addItem(QString::fromStdString(face));
  // Adding the first item made it current. The signal is connected further down, since otherwise
  // that item would already have replaced the default in `newFont` before this search.
  combo_->setCurrentIndex(combo_->findText(QString::fromStdString(newFont), Qt::MatchFixedString));
  layout->addWidget(combo_);
  layout->addWidget(new QLabel(QStringLiteral("例外フォント"), this));
  list_ = new QListWidget(this);
  dialogparts::FillCheckList(*list_, SortedUnique(drawingFonts));
  layout->addWidget(list_);
  layout->addWidget(dialogparts::OkCancelButtons(*this, "OK"));

  connect(combo_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // An index of -1 means no item is current; the last font chosen then stays.
    if (index >= 0) newFont = combo_->itemText(index).toStdString();
  });
}

std::vector<std::string> CSelectFontDlg::InstalledJapaneseFonts() {
  std::vector<std::string> faces;
  for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese)) faces.push_back(family.toStdString());
  return faces;
}

void CSelectFontDlg::accept() {
  keepFonts = dialogparts::CheckedTexts(*list_);
  QDialog::accept();
}
