/*
 * Lets the user type a value or take one from an editable table of presets. Clicking a cell copies
 * its text one way into the edit box; editing a cell changes only the table. The edit box alone
 * supplies the value, while the table is read back as a whole and saved when OK goes through, so
 * Cancel discards cell edits.
 */
#include "takeoff/ui/CAtaiInputDlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "catalog/ui/WholeTextEditors.h"
#include "geometry/util/Messages.h"

namespace {

// Qt's trimmed also strips full-width spaces, so a value made only of those is blank too.
bool IsBlank(const QString& value) { return value.trimmed().isEmpty(); }

}  // namespace

CAtaiInputDlg::CAtaiInputDlg(const QString& initial, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("値の入力　(入力する値をダブルクリックしてください)"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("文字の入力"), this));
  edit_ = new QLineEdit(this);
  // A preset read from the file may be longer than a field holds.
  catalogui::KeepWholeText(*edit_);
  layout->addWidget(edit_);

  RiserPresets presets;
  presets.Load();
  table_ = new QTableWidget(RiserPresets::kRows, RiserPresets::kColumns, this);
  // The presets are edited in place (OK saves them); a click on a cell
  // also gives its text as the value.
  table_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  table_->setStyleSheet(QStringLiteral("QTableWidget { background: white; }"));
  table_->setItemDelegate(new catalogui::WholeTextDelegate(table_));
  for (int r = 0; r < RiserPresets::kRows; ++r)
    for (int c = 0; c < RiserPresets::kColumns; ++c)
      table_->setItem(r, c, new QTableWidgetItem(QString::fromStdString(presets.Cell(r, c))));
  // Sizes follow the contents, so this comes after the cells are filled.
  table_->resizeColumnsToContents();
  table_->resizeRowsToContents();
  layout->addWidget(table_);
  connect(table_, &QTableWidget::cellClicked, this, [this](int row, int column) {
    if (QTableWidgetItem* item = table_->item(row, column)) edit_->setText(item->text());
  });

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  // A riser without a value would be labelled with its stub's length.
  connect(edit_, &QLineEdit::textChanged, ok, [ok](const QString& text) { ok->setEnabled(!IsBlank(text)); });
  // The call is virtual, so the button reaches the accept override below with its checks.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // Set after the connection above, so that a preset text of spaces already disables OK.
  edit_->setText(initial);
  edit_->selectAll();
  edit_->setFocus();
}

QString CAtaiInputDlg::Value() const { return edit_->text(); }

RiserPresets CAtaiInputDlg::Presets() const {
  RiserPresets presets;
  for (int r = 0; r < RiserPresets::kRows; ++r)
    for (int c = 0; c < RiserPresets::kColumns; ++c)
      if (const QTableWidgetItem* item = table_->item(r, c)) presets.SetCell(r, c, item->text().toStdString());
  return presets;
}

// The order matters: the presets are written only once the value has passed both tests. Blank is
// tested here as well as at the button, because textChanged reports only changes and an empty
// initial text makes none.
void CAtaiInputDlg::accept() {
  if (IsBlank(Value())) return;
  if (check_ && !check_(Value().toStdString())) return;
  std::string error;
  if (!Presets().Save(&error)) ErrorPrintf("%s", error.c_str());
  QDialog::accept();
}
