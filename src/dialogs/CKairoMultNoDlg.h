#pragma once
/// The wiring name dialogs (views over toolbars/WiringNameChoices.h):
/// "回路の選択", "選定", "数量・長さ文字" and "一覧表示".

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "toolbars/WiringNameChoices.h"

class CKouudata;
class CPenNameColorNoKikai;
class QPushButton;
class QTableWidget;
class QTreeWidget;

/// "複数回路の選択": letters A to I, the five number series, 60 number
/// buttons, P1 to P5 and "クリア", all push-like.
class CKairoMultNoDlg : public QDialog {
 public:
  CKairoMultNoDlg(int prefix, const std::array<std::uint16_t, 256>& flags, QWidget* parent = nullptr);
  const CircuitChoice& Choice() const { return choice_; }

  std::array<QPushButton*, 9> letters{};
  std::array<QPushButton*, CircuitChoice::kPrefixes> prefixes{};
  std::array<QPushButton*, CircuitChoice::kNumberButtons> numbers{};
  std::array<QPushButton*, 5> ps{};
  QPushButton* clear = nullptr;

 private:
  void Show();
  CircuitChoice choice_;
};

/// "電源・回路・配線・配管・作業形態の再利用を選択": the wiring combinations
/// of the write layer; a click on a cell of a row passes the row's parts
/// to `onPick` (row, column).
class CGridSelectDig : public QDialog {
 public:
  using Rows = std::function<std::vector<ReuseRow>()>;
  CGridSelectDig(Rows rows, std::function<void(const ReuseRow&, int column)> onPick, QWidget* parent = nullptr);
  /// "データのアップデート".
  void Refresh();

  QTableWidget* grid = nullptr;
  QPushButton* updateButton = nullptr;

 private:
  Rows rowsOf_;
  std::vector<ReuseRow> rows_;
};

/// "数量・長さ文字": the equipment names with their size texts, read only.
class CHaikanHaisenDlg : public QDialog {
 public:
  explicit CHaikanHaisenDlg(const CKouudata& equipment, QWidget* parent = nullptr);
  QTreeWidget* tree = nullptr;
};

/// "一覧表示": the places of the sub-item table as columns and its items
/// as rows, read only.
class CGridDlgHyou : public QDialog {
 public:
  explicit CGridDlgHyou(const CPenNameColorNoKikai& subItems, QWidget* parent = nullptr);
  QTableWidget* grid = nullptr;
};
