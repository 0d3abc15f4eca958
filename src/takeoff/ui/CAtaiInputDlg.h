#pragma once
/// The riser value dialog: an edit box for the value and the 10 × 10
/// table of presets ("keisoku.txt"), editable in place; a click on a cell
/// copies its text into the edit box.  OK saves the presets (a failure is
/// reported, the dialog still closes with OK) and gives the edit box's
/// text; it is refused while that text is blank.

#include <QDialog>

#include "takeoff/RiserPresets.h"

class QLineEdit;
class QTableWidget;

class CAtaiInputDlg : public QDialog {
 public:
  /// The presets are read from "keisoku.txt" over the built-in table; the
  /// edit box shows `initial`, selected, so that typing replaces it.
  explicit CAtaiInputDlg(const QString& initial, QWidget* parent = nullptr);

  /// The value text (the edit box's content).
  QString Value() const;
  QLineEdit* Edit() const { return edit_; }
  QTableWidget* Table() const { return table_; }
  /// The table's texts as they stand.
  RiserPresets Presets() const;

  void accept() override;

 private:
  QLineEdit* edit_;
  QTableWidget* table_;
};
