#pragma once
/// "集計の設定": the six summary options of the general takeoff record.

#include <QDialog>
#include <array>

class CSunpouZokusei;
class QCheckBox;

class CSetShukeiDlg : public QDialog {
 public:
  /// The check boxes show the record's options.
  CSetShukeiDlg(const CSunpouZokusei& record, QWidget* parent);
  /// Copies the check states into the record's six options.
  void Apply(CSunpouZokusei& record) const;
  /// Shows the dialog for the record and copies the options back on OK.
  static bool Edit(CSunpouZokusei& record, QWidget* parent);

  /// Check boxes 1610 to 1615 in the order of the options.
  std::array<QCheckBox*, 6> Boxes{};
};
