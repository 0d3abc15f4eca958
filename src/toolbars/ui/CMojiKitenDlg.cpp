/*
 * Shows the anchor and offset settings in a window and collects the changes in settings_, a copy
 * of what the caller passed in. A click on an anchor button changes that copy at once, while the
 * offsets and the check box are read only when OK runs ReadFields. The caller takes the result
 * from Settings after exec has returned Accepted; after Cancel the copy may already hold a clicked
 * anchor.
 */
#include "toolbars/ui/CMojiKitenDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"
#include "geometry/util/NumberFormat.h"

namespace {

/// An offset as the fields show it: the shortest decimal that reads back
/// as the value, without an exponent, which the fields do not read
/// ("0.00000015", "12345.678"), so that OK keeps every offset as it was.
QString NumberText(double value) { return QString::fromStdString(FormatShortestDecimal(value)); }

}  // namespace

CMojiKitenDlg::CMojiKitenDlg(const TextAnchorSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
  setWindowTitle(QStringLiteral("文字基点の設定(縮尺1/1mm)"));
  auto* layout = new QGridLayout(this);

  layout->addWidget(new QLabel(QStringLiteral("縦ずれ"), this), 0, 0);
  auto* group = new QGroupBox(QStringLiteral("文字基点"), this);
  auto* grid = new QGridLayout(group);
  // Rows top to bottom in the dialog: anchors 6-8, 3-5, 0-2.
  for (int anchor = 0; anchor < 9; ++anchor) {
    auto* button = new QRadioButton(QString::fromUtf8(TextAnchorName(anchor)), group);
    // Anchor 5, for example, goes to row 2 - 5 / 3 = 1 and column 5 % 3 = 2, the right end of the
    // middle row.
    grid->addWidget(button, 2 - anchor / 3, anchor % 3);
    AnchorButtons[static_cast<std::size_t>(anchor)] = button;
    connect(button, &QRadioButton::clicked, this, [this, anchor] { settings_.anchor = anchor; });
  }
  layout->addWidget(group, 1, 1, 3, 3);
  for (int row = 0; row < 3; ++row) {
    auto* field = new QLineEdit(NumberText(settings_.offsetY[static_cast<std::size_t>(row)]), this);
    RowOffsets[static_cast<std::size_t>(row)] = field;
    layout->addWidget(field, 3 - row, 0);
  }
  UseOffsets = new QCheckBox(QStringLiteral("ずれ使用"), this);
  UseOffsets->setChecked(settings_.useOffsets != 0);
  layout->addWidget(UseOffsets, 4, 0);
  for (int column = 0; column < 3; ++column) {
    auto* field = new QLineEdit(NumberText(settings_.offsetX[static_cast<std::size_t>(column)]), this);
    ColumnOffsets[static_cast<std::size_t>(column)] = field;
    layout->addWidget(field, 4, 1 + column);
  }
  layout->addWidget(new QLabel(QStringLiteral("横ずれ"), this), 4, 4);
  // The double remainder brings any stored anchor into 0 to 8: -1 checks button 8 and 10 checks
  // button 1. setChecked does not emit clicked, so the stored number itself stays until the user
  // clicks.
  AnchorButtons[static_cast<std::size_t>(((settings_.anchor % 9) + 9) % 9)]->setChecked(true);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons, 5, 2, 1, 3);
}

bool CMojiKitenDlg::ReadFields() {
  // The values go into a local copy that replaces settings_ only after all six fields have been
  // read, so one refused field leaves the earlier settings whole.
  TextAnchorSettings read = settings_;
  for (std::size_t i = 0; i < 3; ++i) {
    for (auto [field, value] : {std::pair{RowOffsets[i], &read.offsetY[i]}, std::pair{ColumnOffsets[i], &read.offsetX[i]}}) {
      if (!ReadPlainNumber(field->text().toStdString(), value)) {
        MessagePrintf("数値を入力してください。");
        field->setFocus();
        return false;
      }
    }
  }
  read.useOffsets = UseOffsets->isChecked() ? 1 : 0;
  settings_ = read;
  return true;
}

void CMojiKitenDlg::accept() {
  if (ReadFields()) QDialog::accept();
}
