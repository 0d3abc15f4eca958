#pragma once
/// The wiring summary bar: "集計+" collects the write layer's wiring
/// dimensions into the subtotal, circuit cross, grand total and component
/// cross views and saves them as ".et2", ".et3" and ".et4" files; "保存"
/// saves the grand total under a chosen name; "読込" loads ".et2" files
/// and totals them; "作図" places the view on show as a table; "削除" of a
/// row header's menu deletes the selected figures.

#include <string>
#include <vector>

#include "summary/WiringSummary.h"
#include "summary/ui/SummaryBar.h"

class CAtaiShuukeiHaisenDlgbar : public SummaryBar {
 public:
  static constexpr const char* kDeleteQuestion = "選択図形が削除されます。よろしいですか？";

  CAtaiShuukeiHaisenDlgbar(SummaryBarHost& host, QWidget* parent);

  void OnCollect();
  void OnSave();
  void OnLoadAndTotal();
  void OnDrawTableButton();
  /// Deletes the drawing's selected entities (after the question) and
  /// collects again.
  void OnDeleteFigures();
  void ShowSubtotalView();
  void ShowCircuitCrossView();
  void ShowGrandTotalView();
  void ShowComponentCrossView();

  int ResetTables();
  void CollectWiring();
  /// Writes the three files; 0 when the name was refused.
  int AutoSave();
  int DrawTable(double x, double y);
  void LoadAndTotal(const std::vector<std::string>& files);

  WiringSummary& Summary() { return summary_; }
  SummaryGridView* CurrentGridView() const override;

 private:
  void ShowView(int view);
  void OnGridClick(int row, int column, Qt::KeyboardModifiers modifiers);
  void OnGridRightClick(int row, int column, const QPoint& pos);

  WiringSummary summary_;
};
