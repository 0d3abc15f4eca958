/*
 * Runs the bar for quantity texts: it gathers them from the drawing into one grid, totals them
 * into a second and writes the totals to a file. Saved files travel the other way, into the first
 * grid, and are totalled from there. One QuantitySummary holds both grids and the index of the one
 * on show, and the handlers here sequence its calls and refresh the display. Collecting needs a
 * document, and the totals must be made before they are saved.
 */
#include "summary/ui/CAtaiShuukei2Dlgbar.h"

#include <QAbstractButton>
#include <QMetaObject>

#include "geometry/util/Messages.h"
#include "model/CSunpouZokusei.h"
#include "model/CTORMELINDoc.h"
#include "summary/ui/SummaryBarHost.h"
#include "summary/ui/SummaryGridView.h"

namespace {

constexpr int kCollect = 1720, kSave = 1722, kLoad = 1723, kDraw = 1724;
constexpr int kPickupButton = 1725, kTotalButton = 1726;

}  // namespace

CAtaiShuukei2Dlgbar::CAtaiShuukei2Dlgbar(SummaryBarHost& host, QWidget* parent)
    : SummaryBar("数量集計", "QuantityBar", 259, host, parent) {
  // Sets how a plain copy from the grids treats the cell texts; the wiring bar chooses a different
  // style.
  plainCopyStyle_ = CopyStyle::AsIs;
  AddCommandButton(kCollect, "集計+", 276, "図形の集計", [this] { OnCollect(); });
  AddCommandButton(kSave, "保存", 378, "表の保存", [this] { OnSave(); });
  AddCommandButton(kLoad, "読込", 380, "表の読込み合計", [this] { OnLoad(); });
  AddCommandButton(kDraw, "作図", 280, "表の作図", [this] { OnDrawTableButton(); });
  AddViewButton(kPickupButton, "集計", "集計の表示", [this] { ShowPickupView(); });
  AddViewButton(kTotalButton, "小計", "小計の表示", [this] { ShowTotalView(); });
  // The two grids stand in the order of the summary's view numbers, so ViewIndex finds the
  // matching one. Each handler keeps its own view number by value.
  for (int view = 0; view < 2; ++view) {
    SummaryGridView* grid = AddGrid(summary_.Grid(view));
    grid->onClick = [this](int r, int c, Qt::KeyboardModifiers) { OnGridClick(r, c); };
    TakeTypedTexts(grid, [this, view](int r, int c, const std::string& typed) {
      return summary_.TypedCell(view, r, c, typed);
    });
    grid->onEdited = [this, grid, view](int r, int c) {
      summary_.CellEdited(view, r, c);
      // The redraw waits in the event queue until the cell editor has finished closing; the
      // changed values are already in the summary by then.
      QMetaObject::invokeMethod(grid, [grid] { grid->Refresh(); }, Qt::QueuedConnection);
    };
  }
  ShowPickupView();
}

SummaryGridView* CAtaiShuukei2Dlgbar::CurrentGridView() const { return GridView(summary_.ViewIndex); }

void CAtaiShuukei2Dlgbar::ShowPickupView() {
  summary_.ViewIndex = QuantitySummary::kPickupView;
  ShowView();
}

void CAtaiShuukei2Dlgbar::ShowTotalView() {
  summary_.ViewIndex = QuantitySummary::kTotalView;
  ShowView();
}

void CAtaiShuukei2Dlgbar::ShowView() { ShowTwoViews(summary_.ViewIndex, kPickupButton, kTotalButton, kSave, kLoad); }

int CAtaiShuukei2Dlgbar::ResetTables() {
  return ResetIfConfirmed(summary_.Edited, [this] { summary_.ResetTables(); });
}

// A document is enough here; unlike the length bar, this one does not ask for complete sources.
// Without a document the grids and the title stay as they are.
void CAtaiShuukei2Dlgbar::CollectQuantityTexts() {
  const SummarySources sources = host_.Sources();
  if (!sources.doc) return;
  setWindowTitle(QString::fromStdString(summary_.CollectQuantityTexts(sources)));
  ShowView();
}

void CAtaiShuukei2Dlgbar::MakeTotals() {
  summary_.MakeTotals(host_.Sources());
  ShowView();
}

// An empty total grid or an empty path gives 0 and writes nothing.
int CAtaiShuukei2Dlgbar::AutoSave() {
  if (summary_.Grid(QuantitySummary::kTotalView).DataRowCount() < 1) return 0;
  const std::string path = SummaryBar::AutoSavePath("ss2", true);
  return path.empty() ? 0 : summary_.WriteSummaryFile(path, QuantitySummary::kTotalView);
}

// If the user keeps edited rows that were not loaded from files, the texts are not gathered again,
// but the totals are made from the kept rows and saved.
void CAtaiShuukei2Dlgbar::OnCollect() {
  if (!host_.Document()) return;
  if (ResetTables() == 1) {
    CollectQuantityTexts();
  } else if (summary_.Loaded) {
    // Kept: the totals of loaded files are not saved as this layer's own
    // file.
    return;
  }
  // MakeTotals has to run before AutoSave, which writes the total grid. The view on show is left
  // as it was.
  MakeTotals();
  AutoSave();
}

void CAtaiShuukei2Dlgbar::OnSave() {
  const SummarySources sources = host_.Sources();
  if (!sources.doc) return;
  // The proposed name is the drawing file's stem, or the sources' base name when the stem is
  // empty.
  const std::string name = sources.drawingFileStem.empty() ? sources.FileBaseName() : sources.drawingFileStem;
  const std::string path = ChooseSummaryFileToSave(name, "ss2");
  // Writes the total grid whichever view is on show. The lambda refers to the local path, so it
  // must run before this method returns.
  SaveToChosenFile(path, summary_.Grid(QuantitySummary::kTotalView), false,
                   [&] { summary_.WriteSummaryFile(path, QuantitySummary::kTotalView); });
}

// The grids are emptied before the files are chosen, so cancelling the dialog leaves them empty.
void CAtaiShuukei2Dlgbar::OnLoad() {
  ShowPickupView();
  if (ResetTables() != 1) return;
  const std::vector<std::string> files = ChooseSummaryFiles("ss2");
  if (files.empty()) return;
  LoadAndTotal(files);
}

void CAtaiShuukei2Dlgbar::LoadAndTotal(const std::vector<std::string>& files) {
  // The row count before reading lets the totalling know how many rows the files added. With a
  // header alone (1 row) and files that add 3 and 2 rows, the count ends at 6 and 6 - 1 = 5 is
  // passed on.
  const int before = summary_.Grid(QuantitySummary::kPickupView).RowCount();
  for (const std::string& file : files) summary_.ReadSummaryFile(file, QuantitySummary::kPickupView);
  summary_.TotalLoadedRows(host_.Sources(), summary_.Grid(QuantitySummary::kPickupView).RowCount() - before);
  ShowView();
}

void CAtaiShuukei2Dlgbar::OnDrawTableButton() { host_.MakeTableCommandCurrent(2); }

int CAtaiShuukei2Dlgbar::DrawTable(double x, double y) {
  return PlaceTable(summary_.CurrentGrid(), summary_.TableLayout(host_.Sources()), x, y, "まだ計算されていません.(2)");
}

// The header of column 1 turns the sort order round, and the corner cell moves the focus to the
// first data cell. The corner does nothing while the header is the sole row.
void CAtaiShuukei2Dlgbar::OnGridClick(int row, int column) {
  if (row == 0 && column == 1) {
    summary_.FlipSortDirection();
    RefreshGrids();
  }
  if (row == 0 && column == 0 && summary_.CurrentGrid().RowCount() > 1) CurrentGridView()->FocusCell(1, 1);
}
