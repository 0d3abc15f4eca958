#pragma once
/// The text anchor dialog "文字基点の設定(縮尺1/1mm)": the anchor of new texts
/// (nine buttons in their places), the vertical offsets of the top, middle
/// and bottom rows, the horizontal offsets of the left, centre and right
/// columns, and whether the offsets are used.  OK refuses an offset that
/// is not one plain number (`ReadPlainNumber`: a word, a unit, a comma or
/// an expression) with "数値を入力してください。" and stays open.

#include <QDialog>
#include <array>

#include "toolbars/TextSettings.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

class CMojiKitenDlg : public QDialog {
 public:
  CMojiKitenDlg(const TextAnchorSettings& settings, QWidget* parent);

  /// What OK accepted (the values given, until then).
  const TextAnchorSettings& Settings() const { return settings_; }
  /// Reads the fields; false with the message when one is not a plain
  /// number.
  bool ReadFields();
  void accept() override;

  std::array<QRadioButton*, 9> AnchorButtons{};
  /// Vertical offsets of the bottom, middle and top rows.
  std::array<QLineEdit*, 3> RowOffsets{};
  /// Horizontal offsets of the left, centre and right columns.
  std::array<QLineEdit*, 3> ColumnOffsets{};
  QCheckBox* UseOffsets = nullptr;

 private:
  TextAnchorSettings settings_;
};
