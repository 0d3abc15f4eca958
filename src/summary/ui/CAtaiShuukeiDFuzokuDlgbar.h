#pragma once
/// The duct and duct-fitting summary bar: "集計+" collects the write
/// layer's duct and fitting takeoff, forms its subtotals and saves them as
/// a ".ss4" file; "保存" saves the subtotal view under a chosen name;
/// "読込" loads ".ss4" files and totals them per duct kind; "作図" places
/// the view on show as a table.

#include <string>
#include <vector>

#include "summary/DuctSummary.h"
#include "summary/ui/SummaryBar.h"

class CAtaiShuukeiDFuzokuDlgbar : public SummaryBar {
 public:
  CAtaiShuukeiDFuzokuDlgbar(SummaryBarHost& host, QWidget* parent);

  void OnCollect();
  void OnSave();
  void OnLoad();
  void OnDrawTableButton();
  void ShowPickupView();
  void ShowSubtotalView();

  int ResetTables();
  void CollectDuctTakeoff();
  void BuildSubtotals();
  int AutoSave();
  int DrawTable(double x, double y);
  void LoadAndTotal(const std::vector<std::string>& files);

  DuctSummary& Summary() { return summary_; }
  SummaryGridView* CurrentGridView() const override;

 private:
  void OnGridClick(int row, int column);
  void ShowView();

  DuctSummary summary_;
};
