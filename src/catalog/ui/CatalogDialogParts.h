#pragma once
// Pieces the catalogue dialogs share: palette colours as Qt colours, the
// number fields with their ranges, and the questions that tests answer.

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QDialog;
class QDialogButtonBox;
class QLineEdit;
class QTableView;
class QWidget;
class TDPalette;

namespace catalogui {

/// A COLORREF (0x00BBGGRR) as a Qt colour.
QColor FromColorRef(std::uint32_t rgb);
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

/// The file and question boxes a dialog asks; tests replace them.
struct Questions {
  /// An existing file to open (filter in Qt form); nothing on Cancel.
  std::function<std::optional<std::string>(QWidget* parent, const QString& filter)> chooseFile;
  /// A Yes/No question: true for Yes.
  std::function<bool(QWidget* parent, const QString& text)> askYesNo;
  /// The Qt file dialog and message box.
  static Questions Qt();
};

}  // namespace catalogui
