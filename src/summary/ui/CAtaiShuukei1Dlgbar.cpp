/*
 * Runs the length takeoff bar: buttons and grid events become calls on one LengthSummary, whose
 * grids the bar shows. Collecting goes from reset to pick-up, to subtotals, to the automatic file,
 * and ends on the pick-up view; loading goes from reset to reading the chosen files, then totals
 * them. ViewIndex in the summary is the shared state: it picks the grid on show, what may be saved
 * and what a click means. The drawing and the catalogues are asked from the host anew for each
 * action, and most steps do nothing while they are incomplete.
 */
#include "summary/ui/CAtaiShuukei1Dlgbar.h"

#include <QAbstractButton>
#include <QMetaObject>

#include "geometry/util/Messages.h"
#include "model/CSunpouZokusei.h"
#include "model/CTORMELINDoc.h"
#include "prompts/DocumentPrompts.h"
#include "summary/SummaryFiles.h"
#include "summary/ui/SummaryBarHost.h"
#include "summary/ui/SummaryGridView.h"

namespace {

constexpr int kCollect = 1710, kSave = 1712, kLoad = 1713, kDraw = 1714, kSettings = 1715;
constexpr int kPickupButton = 1716, kSubtotalButton = 1717;
}  // namespace

CAtaiShuukei1Dlgbar::CAtaiShuukei1Dlgbar(SummaryBarHost& host, QWidget* parent)
    : SummaryBar("長さ集計", "LengthBar", 213, host, parent) {
  AddCommandButton(kCollect, "集計+", 276, "図形の集計", [this] { OnCollect(); });
  AddCommandButton(kSave, "保存", 378, "表の保存", [this] { OnSave(); });
  AddCommandButton(kLoad, "読込", 380, "表の読込み合計", [this] { OnLoad(); });
  AddCommandButton(kDraw, "作図", 280, "表の作図", [this] { OnDrawTableButton(); });
  AddCommandButton(kSettings, "設定", 297, "ﾜｰｸｼｰﾄの作成", [this] { OnSettings(); });
  AddViewButton(kPickupButton, "小計", "小計の表示", [this] { ShowPickupView(); });
  AddViewButton(kSubtotalButton, "合計", "合計の表示", [this] { ShowSubtotalView(); });
  // Grid n of the bar shows summary_.Grid(n), so ViewIndex serves as index into both. The handlers
  // capture view by value because the loop variable is gone when they run.
  for (int view = 0; view < 3; ++view) {
    SummaryGridView* grid = AddGrid(summary_.Grid(view));
    grid->onClick = [this](int r, int c, Qt::KeyboardModifiers m) { OnGridClick(r, c, m); };
    TakeTypedTexts(
        grid, [this, view](int r, int c, const std::string& typed) { return summary_.TypedCell(view, r, c, typed); });
    grid->onEdited = [this, view](int r, int c) { OnGridEdited(view, r, c); };
  }
  // Comes last because it shows a grid and marks a button, which must both exist by then.
  ShowPickupView();
}

SummaryGridView* CAtaiShuukei1Dlgbar::CurrentGridView() const { return GridView(summary_.ViewIndex); }

void CAtaiShuukei1Dlgbar::ShowPickupView() {
  summary_.ViewIndex = LengthSummary::kPickupView;
  ShowView();
}

void CAtaiShuukei1Dlgbar::ShowSubtotalView() {
  summary_.ViewIndex = LengthSummary::kSubtotalView;
  ShowView();
}

void CAtaiShuukei1Dlgbar::ShowView() { ShowTwoViews(summary_.ViewIndex, kPickupButton, kSubtotalButton, kSave, kLoad); }

// The result steers the callers: 1 means the tables are empty and may be filled, anything else
// that the user's edited rows still stand.
int CAtaiShuukei1Dlgbar::ResetTables() {
  return ResetIfConfirmed(summary_.Edited, [this] { summary_.ResetTables(); });
}

// Incomplete sources leave the tables and the title as they are. Subtotals are not formed here;
// BuildSubtotals must follow.
void CAtaiShuukei1Dlgbar::CollectLengthTakeoff() {
  const SummarySources sources = host_.Sources();
  if (!sources.Complete()) return;
  const std::string title = summary_.CollectLengthTakeoff(sources, host_.PipePageShown());
  setWindowTitle(QString::fromStdString(title));
  ShowView();
}

void CAtaiShuukei1Dlgbar::BuildSubtotals() {
  const SummarySources sources = host_.Sources();
  if (!sources.Complete()) return;
  summary_.BuildSubtotals(sources);
  ShowView();
}

// Gives 0 without asking for a path when the subtotal grid holds no data row, so an empty takeoff
// writes no file.
int CAtaiShuukei1Dlgbar::AutoSave() {
  if (summary_.Grid(LengthSummary::kSubtotalView).DataRowCount() < 1) return 0;
  const std::string path = AutoSavePath("ss0", false);
  return path.empty() ? 0 : summary_.WriteSummaryFile(path, LengthSummary::kSubtotalView);
}

// When the user keeps edited rows, no new pick-up is made, but the subtotals are formed again from
// the kept rows and saved. Totals is looked at after a refused reset, when it still describes the
// rows being kept.
void CAtaiShuukei1Dlgbar::OnCollect() {
  if (!host_.Document()) return;
  if (ResetTables() == 1) {
    CollectLengthTakeoff();
  } else if (summary_.Totals) {
    // Kept: the totals of loaded files are neither subtotalled away nor
    // saved as this layer's own file.
    return;
  }
  // The order matters: AutoSave writes the subtotal grid, which BuildSubtotals fills from the
  // pick-up.
  BuildSubtotals();
  AutoSave();
  ShowPickupView();
}

void CAtaiShuukei1Dlgbar::OnSave() {
  if (summary_.ViewIndex == LengthSummary::kPickupView) {
    MessagePrintf("集計データーは保存できません。小計を実行してください。");
    return;
  }
  // The bar has a third grid besides the two with buttons; with that one on show nothing is saved.
  if (summary_.ViewIndex != LengthSummary::kSubtotalView) return;
  const SummarySources sources = host_.Sources();
  if (!sources.Complete()) return;
  const std::string path = ChooseSummaryFileToSave(sources.CornerText(), "ss0");
  // The lambda holds path by reference, so the write has to happen before this method returns.
  SaveToChosenFile(path, summary_.Grid(LengthSummary::kSubtotalView), true,
                   [&] { summary_.WriteSummaryFile(path, LengthSummary::kSubtotalView); });
}

// The subtotals are put on show before the question about edits. The reset comes before the file
// dialog, so cancelling the dialog leaves the tables empty.
void CAtaiShuukei1Dlgbar::OnLoad() {
  ShowSubtotalView();
  if (ResetTables() != 1) return;
  ShowPickupView();
  const std::vector<std::string> files = ChooseSummaryFiles("ss0");
  if (files.empty()) return;
  LoadAndTotal(files);
}

// All files are read into the subtotal grid first and totalled once at the end, so equal items
// from different files can meet in one total.
void CAtaiShuukei1Dlgbar::LoadAndTotal(const std::vector<std::string>& files) {
  for (const std::string& file : files) summary_.ReadSummaryFile(file, LengthSummary::kSubtotalView);
  summary_.TotalLoadedRows(host_.Sources());
  ShowView();
}

// Draws nothing itself: it makes the host's table command current, and DrawTable is given the
// position. The number tells the bars apart: 1 here, 2 for quantities, 3 for wiring, 4 for ducts.
void CAtaiShuukei1Dlgbar::OnDrawTableButton() { host_.MakeTableCommandCurrent(1); }

int CAtaiShuukei1Dlgbar::DrawTable(double x, double y) {
  return PlaceTable(summary_.CurrentGrid(), summary_.TableLayout(host_.Sources()), x, y, "まだ計算されていません");
}

void CAtaiShuukei1Dlgbar::OnSettings() {
  // Another window of the program may have written the file meanwhile:
  // the dialog shows, and OK keeps, what it wrote.
  host_.ReloadAttributes();
  CSunpouZokusei& record = host_.Attributes();
  // The dialog works on a copy, so cancelling leaves the attributes untouched. On OK just the six
  // summary options are copied back; a new option in the dialog needs its own line here to be
  // kept.
  CSunpouZokusei edited = record;
  if (!host_.EditSummaryOptions(edited)) return;
  record.SumWay = edited.SumWay;
  record.XyzWay = edited.XyzWay;
  record.LGShowWay = edited.LGShowWay;
  record.SplitAB = edited.SplitAB;
  record.DeleteKK = edited.DeleteKK;
  record.Hoon65upOnly = edited.Hoon65upOnly;
  host_.AttributesChanged();
}

void CAtaiShuukei1Dlgbar::OnGridClick(int row, int column, Qt::KeyboardModifiers /*modifiers*/) {
  const SummarySources sources = host_.Sources();
  if (!sources.Complete()) return;
  if (row == 0 && column == 1) {
    summary_.FlipSortDirection(sources);
    RefreshGrids();
  }
  // A click in column 0 of a pick-up row selects in the drawing the dimensions that carry the
  // row's pen and colour. The old selection is dropped first, and the modifier keys are ignored,
  // so rows do not add up.
  if (summary_.ViewIndex == LengthSummary::kPickupView && row > 0 && column == 0) {
    CTORMELINDoc* doc = host_.Document();
    const auto [pen, colour] = summary_.RowCodes(row, sources);
    doc->SelectAll(0);
    // The colour goes first and the pen second, the reverse of the order RowCodes returns them in.
    doc->SelectDimensionsByCode(static_cast<std::uint32_t>(colour), pen, 1, 1);
    host_.UpdateAllViews();
  }
  // The corner cell moves the focus to the first data cell. A RowCount of 1 is the header alone,
  // where cell (1, 1) has no row.
  if (row == 0 && column == 0 && summary_.CurrentGrid().RowCount() > 1) CurrentGridView()->FocusCell(1, 1);
}

void CAtaiShuukei1Dlgbar::OnGridEdited(int view, int row, int column) {
  // The summary takes the edit at once; just the redraw is queued. With the grid as its context,
  // Qt drops the queued call if the grid is destroyed first.
  summary_.CellEdited(view, row, column, host_.Sources());
  // The editor is still closing: the grid is shown anew afterwards.
  if (SummaryGridView* grid = GridView(view)) QMetaObject::invokeMethod(grid, [grid] { grid->Refresh(); }, Qt::QueuedConnection);
}
