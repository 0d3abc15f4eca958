#pragma once
/// The length summary bar (pipes and pipe fittings): "集計+" collects the
/// write layer's takeoff, forms its subtotals and saves them as a ".ss0"
/// file; "保存" saves the subtotal view under a chosen name; "読込" loads
/// ".ss0" files and totals them; "作図" places the view on show as a
/// table; "設定" edits the summary options.

#include <string>

#include "summary/LengthSummary.h"
#include "summary/ui/SummaryBar.h"

class CAtaiShuukei1Dlgbar : public SummaryBar {
 public:
  CAtaiShuukei1Dlgbar(SummaryBarHost& host, QWidget* parent);

  // --- buttons -------------------------------------------------------------------------------
  void OnCollect();
  void OnSave();
  void OnLoad();
  void OnDrawTableButton();
  void OnSettings();
  void ShowPickupView();
  void ShowSubtotalView();

  /// 1 when the grids were reset, 0 when the user kept the edits.
  int ResetTables();
  /// The pick-up (also the view's menu command "配管線分 集計ツール").
  void CollectLengthTakeoff();
  void BuildSubtotals();
  /// Writes the subtotal view to "<folder>/<group>-<layer>.ss0"; 0 when
  /// nothing was written.
  int AutoSave();
  /// The table of the view on show at (x, y); 1 when one was inserted.
  int DrawTable(double x, double y);
  /// Loads and totals the files (the dialog's choice).
  void LoadAndTotal(const std::vector<std::string>& files);

  LengthSummary& Summary() { return summary_; }
  SummaryGridView* CurrentGridView() const override;

 private:
  void OnGridClick(int row, int column, Qt::KeyboardModifiers modifiers);
  void OnGridEdited(int view, int row, int column);
  void ShowView();

  LengthSummary summary_;
};
