/*
 * Drives the duct and fitting takeoff through one DuctSummary, from pick-up rows to subtotals and
 * on to a file, and totals files loaded back. A collection resets the tables, gathers the rows,
 * forms the subtotals, saves them and returns to the pick-up view. The view number kept in the
 * summary decides which grid is on show, whether saving is allowed and whether a row click selects
 * in the drawing. Rows picked up or loaded must be in place before the subtotals or totals are
 * formed.
 */
#include "summary/ui/CAtaiShuukeiDFuzokuDlgbar.h"

#include <QAbstractButton>
#include <QMetaObject>

#include "geometry/util/Messages.h"
#include "model/CTORMELINDoc.h"
#include "summary/ui/SummaryBarHost.h"
#include "summary/ui/SummaryGridView.h"

namespace {

constexpr int kCollect = 1761, kSave = 1763, kLoad = 1764, kDraw = 1765;
constexpr int kPickupButton = 1767, kSubtotalButton = 1768;

}  // namespace

CAtaiShuukeiDFuzokuDlgbar::CAtaiShuukeiDFuzokuDlgbar(SummaryBarHost& host, QWidget* parent)
    : SummaryBar("ダクト付属集計", "DuctBar", 321, host, parent) {
  AddCommandButton(kCollect, "集計+", 276, "図形の集計", [this] { OnCollect(); });
  AddCommandButton(kSave, "保存", 378, "表の保存", [this] { OnSave(); });
  AddCommandButton(kLoad, "読込", 380, "表の読込み合計", [this] { OnLoad(); });
  AddCommandButton(kDraw, "作図", 280, "表の作図", [this] { OnDrawTableButton(); });
  AddViewButton(kPickupButton, "小計", "小計の表示", [this] { ShowPickupView(); });
  AddViewButton(kSubtotalButton, "合計", "合計の表示", [this] { ShowSubtotalView(); });
  // Three grids but two view buttons: grid number 2 has no button in this bar. The numbers match
  // those of the summary's grids, and each handler holds its own by value.
  for (int view = 0; view < 3; ++view) {
    SummaryGridView* grid = AddGrid(summary_.Grid(view));
    grid->onClick = [this](int r, int c, Qt::KeyboardModifiers) { OnGridClick(r, c); };
    TakeTypedTexts(
        grid, [this, view](int r, int c, const std::string& typed) { return summary_.TypedCell(view, r, c, typed); });
    grid->onEdited = [this, grid, view](int r, int c) {
      // The sources go along with the edit, fetched when it happens rather than when the bar was
      // built.
      summary_.CellEdited(view, r, c, host_.Sources());
      // Queued so that the redraw comes after the cell editor has closed.
      QMetaObject::invokeMethod(grid, [grid] { grid->Refresh(); }, Qt::QueuedConnection);
    };
  }
  // Needs the buttons and grids made above, so it stays last.
  ShowPickupView();
}

SummaryGridView* CAtaiShuukeiDFuzokuDlgbar::CurrentGridView() const { return GridView(summary_.ViewIndex); }

void CAtaiShuukeiDFuzokuDlgbar::ShowPickupView() {
  summary_.ViewIndex = DuctSummary::kPickupView;
  ShowView();
}

void CAtaiShuukeiDFuzokuDlgbar::ShowSubtotalView() {
  summary_.ViewIndex = DuctSummary::kSubtotalView;
  ShowView();
}

void CAtaiShuukeiDFuzokuDlgbar::ShowView() { ShowTwoViews(summary_.ViewIndex, kPickupButton, kSubtotalButton, kSave, kLoad); }

// Gives 1 when the tables were emptied; OnCollect and OnLoad fill them just in that case, so kept
// edits are not mixed with new rows.
int CAtaiShuukeiDFuzokuDlgbar::ResetTables() {
  return ResetIfConfirmed(summary_.Edited, [this] { summary_.ResetTables(); });
}

// Fills the pick-up and sets the title, or leaves both alone when the sources are incomplete.
// Callers form the subtotals themselves.
void CAtaiShuukeiDFuzokuDlgbar::CollectDuctTakeoff() {
  const SummarySources sources = host_.Sources();
  if (!sources.Complete()) return;
  setWindowTitle(QString::fromStdString(summary_.CollectDuctTakeoff(sources)));
  ShowView();
}

void CAtaiShuukeiDFuzokuDlgbar::BuildSubtotals() {
  const SummarySources sources = host_.Sources();
  if (!sources.Complete()) return;
  summary_.BuildSubtotals(sources);
  ShowView();
}

// Returns 0 without a file when there is no subtotal row or no path, otherwise the result of the
// write.
int CAtaiShuukeiDFuzokuDlgbar::AutoSave() {
  if (summary_.Grid(DuctSummary::kSubtotalView).DataRowCount() < 1) return 0;
  const std::string path = AutoSavePath("ss4", false);
  return path.empty() ? 0 : summary_.WriteSummaryFile(path, DuctSummary::kSubtotalView);
}

// After a refused reset, edited pick-up rows are subtotalled again and saved, while totals of
// loaded files stop the method.
void CAtaiShuukeiDFuzokuDlgbar::OnCollect() {
  if (ResetTables() == 1) {
    CollectDuctTakeoff();
  } else if (summary_.Totals) {
    // Kept: the totals of loaded files are neither subtotalled away nor
    // saved as this layer's own file.
    return;
  }
  if (!host_.Document()) return;
  // AutoSave reads the grid that BuildSubtotals fills, so these two cannot change places. Both
  // switch nothing but the contents; the pick-up is put on show at the end.
  BuildSubtotals();
  AutoSave();
  ShowPickupView();
}

void CAtaiShuukeiDFuzokuDlgbar::OnSave() {
  // Just the pick-up view is turned away. From any other view the subtotal grid is what gets
  // written, even if a different grid is on show.
  if (summary_.ViewIndex == DuctSummary::kPickupView) {
    MessagePrintf("集計データーは保存できません。小計を実行してください。");
    return;
  }
  const SummarySources sources = host_.Sources();
  if (!sources.doc) return;
  const std::string path = ChooseSummaryFileToSave(sources.CornerText(), "ss4");
  // The write captures path by reference and so has to take place before this method ends.
  SaveToChosenFile(path, summary_.Grid(DuctSummary::kSubtotalView), true,
                   [&] { summary_.WriteSummaryFile(path, DuctSummary::kSubtotalView); });
}

// The user is asked about edits with the subtotals in view. Once the reset is done, cancelling the
// file dialog leaves empty tables and the pick-up on show.
void CAtaiShuukeiDFuzokuDlgbar::OnLoad() {
  ShowSubtotalView();
  if (ResetTables() != 1) return;
  ShowPickupView();
  const std::vector<std::string> files = ChooseSummaryFiles("ss4");
  if (files.empty()) return;
  LoadAndTotal(files);
}

// One set of sources serves the whole load, so every file is read with the same pens as the
// totalling that follows. The totals are formed once, after the last file, and then put on show.
void CAtaiShuukeiDFuzokuDlgbar::LoadAndTotal(const std::vector<std::string>& files) {
  const SummarySources sources = host_.Sources();
  for (const std::string& file : files) summary_.ReadSummaryFile(file, DuctSummary::kSubtotalView, sources.pens);
  summary_.TotalLoadedRows(sources);
  ShowSubtotalView();
}

void CAtaiShuukeiDFuzokuDlgbar::OnDrawTableButton() { host_.MakeTableCommandCurrent(4); }

int CAtaiShuukeiDFuzokuDlgbar::DrawTable(double x, double y) {
  return PlaceTable(summary_.CurrentGrid(), summary_.TableLayout(host_.Sources()), x, y, "まだ計算されていません");
}

// Every click is ignored while the sources are incomplete, the corner cell included.
void CAtaiShuukeiDFuzokuDlgbar::OnGridClick(int row, int column) {
  const SummarySources sources = host_.Sources();
  if (!sources.Complete()) return;
  if (row == 0 && column == 1) {
    summary_.FlipSortDirection(sources);
    RefreshGrids();
  }
  // Column 0 of a pick-up row selects the dimensions drawn with that row's line and text codes, in
  // place of the earlier selection.
  if (summary_.ViewIndex == DuctSummary::kPickupView && row > 0 && column == 0) {
    CTORMELINDoc* doc = host_.Document();
    const auto [line, text] = summary_.RowCodes(row, sources);
    doc->SelectAll(0);
    // The text code is passed before the line code, though RowCodes returns the line first.
    doc->SelectDimensionsByCode(static_cast<std::uint32_t>(text), line, 1, 1);
    host_.UpdateAllViews();
  }
  // Needs a row below the header, since the focus goes to cell (1, 1).
  if (row == 0 && column == 0 && summary_.CurrentGrid().RowCount() > 1) CurrentGridView()->FocusCell(1, 1);
}
