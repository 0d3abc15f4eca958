/*
 * Supplies what the catalogue dialogs share. PenRowsModel holds no rows: it asks rowAt_ afresh for
 * each cell and role, and passes in-place edits to setCell_ when one is set. The helpers around it
 * convert palette colours, check integer fields, wire the OK and cancel buttons and prepare a
 * grid, while Questions puts file and message boxes behind functions that can be replaced.
 */
#include "catalog/ui/CatalogDialogParts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "catalog/ui/FileDialogs.h"
#include "catalog/ui/MessageBoxes.h"
#include "geometry/canvas/ColorRef.h"
#include "geometry/palette/TDPalette.h"
#include "geometry/util/Messages.h"

namespace catalogui {

QColor PaletteColour(const TDPalette* palette, int number) {
  return ColorRefToQColor(palette ? palette->GetColor(number) : 0x00FFFFFFu);
}

QVariant PenRowsModel::data(const QModelIndex& index, int role) const {
  // The row count can shrink before Reload runs, so an old index is stopped here and does not
  // reach rowAt_.
  if (!index.isValid() || index.row() >= rowCount_()) return {};
  const PenRow row = rowAt_(index.row());
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    switch (index.column()) {
      case 0: return QString::number(row.number);
      case 1: return QString::fromStdString(row.name);
      case 2: return QString::number(row.width);
      case 3: return QString::number(row.colorNo);
      default: return {};
    }
  }
  if (role == Qt::BackgroundRole && index.column() == 4) return PaletteColour(palette_, row.colorNo);
  return {};
}

Qt::ItemFlags PenRowsModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = GridModel::flags(index);
  // Number and swatch stay locked; without a setCell_ the whole grid is.
  if (setCell_ && index.isValid() && index.column() >= 1 && index.column() <= 3) flags |= Qt::ItemIsEditable;
  return flags;
}

bool PenRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!setCell_ || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  if (!setCell_(index.row(), index.column(), value.toString())) return false;
  // The swatch follows the colour number.
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), 4));
  return true;
}

QVariant PenRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  static const char* const kHeadings[] = {"No", "文字", "線幅", "ペン番号", "色"};
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 5)
    return QString::fromUtf8(kHeadings[section]);
  return {};
}

bool ReadRangedInt(QLineEdit& field, int low, int high, int& value) {
  bool ok = false;
  // Reading as long long lets a value beyond int, such as 3000000000, fail the range check instead
  // of being cut. For 1 to 1000, 1000 with blanks around it is accepted, while 1001 and an empty
  // field are refused; value is then left unchanged.
  const long long read = field.text().trimmed().toLongLong(&ok);
  if (ok && read >= low && read <= high) {
    value = static_cast<int>(read);
    return true;
  }
  MessagePrintf("%d から %d までの整数を入力してください。", low, high);
  field.setFocus();
  field.selectAll();
  return false;
}

QDialogButtonBox* OkCancelButtons(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  // accept is virtual, so a dialog that overrides it has its own checks run on OK.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

// Call it after setModel, because a width set for a column that does not exist yet is ignored, and
// before enabling edit triggers, which it turns off.
void SetUpGrid(QTableView& grid, std::initializer_list<int> widths) {
  grid.setSelectionBehavior(QAbstractItemView::SelectRows);
  grid.setSelectionMode(QAbstractItemView::SingleSelection);
  grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid.verticalHeader()->hide();
  grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + 4);
  grid.setStyleSheet(QStringLiteral("QTableView { background: white; }"));
  int column = 0;
  for (int width : widths) grid.setColumnWidth(column++, width);
}

Questions Questions::Qt() {
  Questions q;
  q.chooseFile = [](QWidget* parent, const FileFilter& filter) -> std::optional<std::string> {
    // false asks for a single file, so the first path is the only one.
    const QStringList paths = ChooseExistingFiles(parent, QString(), filter, false, QFileDialog::ReadOnly);
    if (paths.isEmpty()) return std::nullopt;
    return paths.front().toStdString();
  };
  q.askYesNo = [](QWidget* parent, const QString& text) {
    return ExecMessageBox(parent, QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
  };
  return q;
}

}  // namespace catalogui
