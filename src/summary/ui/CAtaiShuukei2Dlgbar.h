#pragma once
/// The quantity-text bar: "集計+" collects the write layer's quantity
/// texts, totals them per name and spec and saves the totals as a ".ss2"
/// file; "保存" saves the totals under a chosen name; "読込" loads ".ss2"
/// files and totals them; "作図" places the view on show as a table.

#include <string>
#include <vector>

#include "summary/QuantitySummary.h"
#include "summary/ui/SummaryBar.h"

class CAtaiShuukei2Dlgbar : public SummaryBar {
 public:
  CAtaiShuukei2Dlgbar(SummaryBarHost& host, QWidget* parent);

  void OnCollect();
  void OnSave();
  void OnLoad();
  void OnDrawTableButton();
  void ShowPickupView();
  void ShowTotalView();

  int ResetTables();
  void CollectQuantityTexts();
  void MakeTotals();
  int AutoSave();
  int DrawTable(double x, double y);
  void LoadAndTotal(const std::vector<std::string>& files);

  QuantitySummary& Summary() { return summary_; }
  SummaryGridView* CurrentGridView() const override;

 private:
  void OnGridClick(int row, int column);
  void ShowView();

  QuantitySummary summary_;
};
