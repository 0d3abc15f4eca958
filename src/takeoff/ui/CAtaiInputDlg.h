#pragma once
/// The riser value dialog: an edit box for the value and the 10 × 10
/// table of presets ("keisoku.txt"), editable in place; a click on a cell
/// copies its text into the edit box.  OK saves the presets (a failure is
/// reported, the dialog still closes with OK) and gives the edit box's
/// text; it is refused while that text is blank, and while the caller's
/// check refuses it (the dialog stays open for the value to be corrected).

#include <QDialog>
#include <functional>
#include <string>
#include <utility>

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
  /// What OK asks of a value that is not blank before it closes the
  /// dialog: false keeps the dialog open (the check tells why).  None
  /// takes every value.
  void SetValueCheck(std::function<bool(const std::string& value)> check) { check_ = std::move(check); }

  void accept() override;

 private:
  QLineEdit* edit_;
  QTableWidget* table_;
  std::function<bool(const std::string& value)> check_;
};
