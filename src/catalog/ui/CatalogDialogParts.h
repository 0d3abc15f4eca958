#pragma once
// Pieces the catalogue dialogs share: palette colours as Qt colours, the
// number fields with their ranges, and the questions that tests answer.

#include <QAbstractTableModel>
#include <QColor>
#include <utility>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/FileFilter.h"

class QDialog;
class QDialogButtonBox;
class QLineEdit;
class QTableView;
class QWidget;
class TDPalette;

namespace catalogui {

/// The palette colour of a number; white without a palette or outside it.
QColor PaletteColour(const TDPalette* palette, int number);

/// Reads an integer field for OK: true with the value when it lies in
/// low..high; otherwise shows "%1 から %2 までの整数を入力してください。"
/// with the range, puts the focus on the field and returns false.
bool ReadRangedInt(QLineEdit& field, int low, int high, int& value);

/// OK ("OK") and "キャンセル" buttons that accept and reject the dialog.
QDialogButtonBox* OkCancelButtons(QDialog& dialog);

/// Sets up a grid as the catalogue dialogs have it: whole-row, single
/// selection, no in-place editing, no row headings, the given column widths.
void SetUpGrid(QTableView& grid, std::initializer_list<int> widths);

/// One row of the pen and cable grids.
struct PenRow {
  int number = 0;
  std::string name;
  int width = 0;
  int colorNo = 0;
};

/// A grid's rows over what a dialog edits; `Reload` shows them again after
/// the editor changed them.
class GridModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  void Reload() {
    beginResetModel();
    endResetModel();
  }
};

/// The grid of the pen and cable editors: number, name, line width and pen
/// colour number, and the colour's swatch in a fifth column.
class PenRowsModel : public GridModel {
 public:
  PenRowsModel(std::function<int()> rowCount, std::function<PenRow(int row)> rowAt, const TDPalette* palette,
               QObject* parent)
      : GridModel(parent), rowCount_(std::move(rowCount)), rowAt_(std::move(rowAt)), palette_(palette) {}
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rowCount_(); }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 5; }
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  /// Makes the name, width and colour cells editable in place: `setCell`
  /// (row, column 1 to 3, typed text) takes an edit; when it refuses, the
  /// cell keeps what it showed.
  void SetCellEditor(std::function<bool(int row, int column, const QString& text)> setCell) {
    setCell_ = std::move(setCell);
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  std::function<int()> rowCount_;
  std::function<PenRow(int row)> rowAt_;
  const TDPalette* palette_;
  std::function<bool(int, int, const QString&)> setCell_;
};

/// The file and question boxes a dialog asks; tests replace them.
struct Questions {
  /// An existing file to open; nothing on Cancel.
  std::function<std::optional<std::string>(QWidget* parent, const FileFilter& filter)> chooseFile;
  /// A Yes/No question: true for Yes.
  std::function<bool(QWidget* parent, const QString& text)> askYesNo;
  /// The Qt file dialog and message box.
  static Questions Qt();
};

}  // namespace catalogui
