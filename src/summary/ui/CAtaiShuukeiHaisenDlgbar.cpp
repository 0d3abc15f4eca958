/*
 * Operates the wiring takeoff with its four views: one collection fills them all, and three of
 * them are saved together as sister files. Button handlers lead to one WiringSummary, which holds
 * the grids, the number of the view on show and the codes behind each subtotal row. Those codes
 * tie the table to the drawing: clicking a row selects its dimensions, and deleting the selection
 * from the menu starts a new collection. Loading goes another way, replacing just the grand total
 * with the sum of the chosen files. The cells cannot be edited by hand.
 */
#include "summary/ui/CAtaiShuukeiHaisenDlgbar.h"

#include <QMenu>

#include "geometry/util/Messages.h"
#include "model/CTORMELINDoc.h"
#include "prompts/DocumentPrompts.h"
#include "summary/SummaryFiles.h"
#include "summary/ui/SummaryBarHost.h"
#include "summary/ui/SummaryGridView.h"

namespace {

constexpr int kCollect = 1730, kSave = 1731, kLoad = 1732, kDraw = 1733;
// Buttons and captions stand in the order of WiringSummary::View; ShowView uses one index for
// both, so a new or moved view changes all three.
constexpr int kViewButtons[] = {1734, 1735, 1736, 1737};
constexpr const char* kCaptions[] = {"小計", "中計", "大計", "×計"};

}  // namespace

CAtaiShuukeiHaisenDlgbar::CAtaiShuukeiHaisenDlgbar(SummaryBarHost& host, QWidget* parent)
    : SummaryBar("配線集計", "WiringBar", 320, host, parent) {
  plainCopyStyle_ = CopyStyle::BlankOnly;
  AddCommandButton(kCollect, "集計+", 276, "図形の集計", [this] { OnCollect(); });
  AddCommandButton(kSave, "保存", 378, "表の保存", [this] { OnSave(); });
  AddCommandButton(kLoad, "読込", 380, "表の読込み合計", [this] { OnLoadAndTotal(); });
  AddCommandButton(kDraw, "作図", 280, "表の作図", [this] { OnDrawTableButton(); });
  AddViewButton(kViewButtons[0], kCaptions[0], "小計の表示", [this] { ShowSubtotalView(); });
  AddViewButton(kViewButtons[1], kCaptions[1], "中計の表示", [this] { ShowCircuitCrossView(); });
  AddViewButton(kViewButtons[2], kCaptions[2], "合計の表示", [this] { ShowGrandTotalView(); });
  AddViewButton(kViewButtons[3], kCaptions[3], "クロス集計の表示", [this] { ShowComponentCrossView(); });
  // Gives the grids their headers before the widgets are attached to them.
  summary_.ResetTables();
  for (int view = 0; view < 4; ++view) {
    SummaryGridView* grid = AddGrid(summary_.Grid(view));
    grid->onClick = [this](int r, int c, Qt::KeyboardModifiers m) { OnGridClick(r, c, m); };
    grid->onRightClick = [this](int r, int c, const QPoint& pos) { OnGridRightClick(r, c, pos); };
    // Switches off typing into cells, so this bar sets no edit handlers, unlike the other three.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  }
  ShowSubtotalView();
}

SummaryGridView* CAtaiShuukeiHaisenDlgbar::CurrentGridView() const { return GridView(summary_.ViewIndex); }

// The caption of the view on show is put in brackets: for view 2 the buttons read 小計, 中計, [大計],
// ×計.
void CAtaiShuukeiHaisenDlgbar::ShowView(int view) {
  summary_.ViewIndex = view;
  std::vector<std::string> captions;
  for (int i = 0; i < 4; ++i) captions.push_back(i == view ? std::string("[") + kCaptions[i] + "]" : kCaptions[i]);
  ShowGridView(view, {kViewButtons[0], kViewButtons[1], kViewButtons[2], kViewButtons[3]}, captions, view);
  RefreshGrids();
  if (SummaryGridView* grid = CurrentGridView()) grid->setFocus();
}

void CAtaiShuukeiHaisenDlgbar::ShowSubtotalView() { ShowView(WiringSummary::kSubtotalView); }
void CAtaiShuukeiHaisenDlgbar::ShowCircuitCrossView() { ShowView(WiringSummary::kCircuitCrossView); }
void CAtaiShuukeiHaisenDlgbar::ShowGrandTotalView() { ShowView(WiringSummary::kGrandTotalView); }
void CAtaiShuukeiHaisenDlgbar::ShowComponentCrossView() { ShowView(WiringSummary::kComponentCrossView); }

int CAtaiShuukeiHaisenDlgbar::ResetTables() {
  return ResetIfConfirmed(summary_.Edited, [this] { summary_.ResetTables(); });
}

// Reports what was left out and then saves at once, so each collection also renews the files.
// Without a document nothing happens.
void CAtaiShuukeiHaisenDlgbar::CollectWiring() {
  const SummarySources sources = host_.Sources();
  if (!sources.doc) return;
  int skipped = 0;
  setWindowTitle(QString::fromStdString(summary_.CollectWiring(sources, &skipped)));
  // Both in one status text, so that neither hides the other.
  std::string told;
  if (skipped > 0) told = FormatString("目録にない配線コードの寸法 %d 個を集計から除きました", skipped);
  // The full stop is put in just when both notices are present; a single notice stands without it.
  if (const std::string unopened = summary_.UnopenedComponentsNotice(); !unopened.empty())
    told += (told.empty() ? "" : "。") + unopened;
  if (!told.empty()) StatusPrintf("【配線集計】%s", told.c_str());
  AutoSave();
}

// The result 1 says that a document and a path were found; the results of the three writes are not
// looked at.
int CAtaiShuukeiHaisenDlgbar::AutoSave() {
  const SummarySources sources = host_.Sources();
  if (!sources.doc) return 0;
  const std::string name = sources.FileBaseName();
  // The base name goes into the corner cell of the grand total before the files are written, as
  // OnSave does too.
  summary_.Grid(WiringSummary::kGrandTotalView).SetText(0, 0, name);
  const std::string path = AutoSavePath("et2", true);
  if (path.empty()) return 0;
  // Cuts the three letters of the extension and keeps the dot: "A-1.et2" becomes "A-1.", from
  // which "A-1.et3" and "A-1.et4" are made. An extension of another length would need another cut.
  const std::string stem = path.substr(0, path.size() - 3);
  summary_.WriteEt2File(stem + "et2", sources);
  summary_.WriteEt3File(stem + "et3", sources);
  summary_.WriteEt4File(stem + "et4");
  return 1;
}

// If the user declines the reset, nothing is collected or saved and the old subtotals are shown.
void CAtaiShuukeiHaisenDlgbar::OnCollect() {
  if (ResetTables() != 0) CollectWiring();
  ShowSubtotalView();
}

// Writes the grand total whichever view is on show; the other two files come from AutoSave alone.
void CAtaiShuukeiHaisenDlgbar::OnSave() {
  const SummarySources sources = host_.Sources();
  if (!sources.doc) return;
  const std::string name = sources.FileBaseName();
  summary_.Grid(WiringSummary::kGrandTotalView).SetText(0, 0, name);
  const std::string path = ChooseSummaryFileToSave(name, "et2");
  SaveToChosenFile(path, summary_.Grid(WiringSummary::kGrandTotalView), false,
                   [&] { summary_.WriteEt2File(path, sources); });
}

void CAtaiShuukeiHaisenDlgbar::OnLoadAndTotal() {
  if (!host_.Document()) return;
  // The grand total stays as it was until files were chosen.
  const std::vector<std::string> files = ChooseSummaryFiles("et2");
  if (files.empty()) return;
  LoadAndTotal(files);
}

// The grand total is emptied first, or the files would be added to the rows already there. The
// other three views keep the last collection.
void CAtaiShuukeiHaisenDlgbar::LoadAndTotal(const std::vector<std::string>& files) {
  summary_.ResetTotalTable();
  const SummarySources sources = host_.Sources();
  for (const std::string& file : files) summary_.ReadEt2File(file, sources);
  summary_.TotalLoadedRows(sources);
  ShowGrandTotalView();
}

void CAtaiShuukeiHaisenDlgbar::OnDrawTableButton() { host_.MakeTableCommandCurrent(3); }

int CAtaiShuukeiHaisenDlgbar::DrawTable(double x, double y) {
  const SummaryGrid& grid = summary_.CurrentGrid();
  const std::string empty = FormatString("まだ計算されていません。行数 %d", grid.RowCount());
  return PlaceTable(grid, summary_.TableLayout(host_.Sources()), x, y, empty.c_str());
}

// Deletes the document's current selection, such as one made by clicking column 0; the row under
// the right click is not handed over.
void CAtaiShuukeiHaisenDlgbar::OnDeleteFigures() {
  if (!host_.Prompts().AskOkCancel(kDeleteQuestion)) return;
  CTORMELINDoc* doc = host_.Document();
  if (!doc) return;
  {
    // The inner block ends the edit before OnCollect reads the drawing again. Blocks are purged
    // after the deletion because that is what can leave them unused.
    CTORMELINDoc::EditScope edit(*doc);
    doc->DeleteSelection();
    doc->PurgeUnusedBlocks();
    edit.MarkChanged();
  }
  OnCollect();
}

void CAtaiShuukeiHaisenDlgbar::OnGridClick(int row, int column, Qt::KeyboardModifiers modifiers) {
  CTORMELINDoc* doc = host_.Document();
  if (!doc) return;
  const bool subtotal = summary_.ViewIndex == WiringSummary::kSubtotalView;
  const int fixedRows = summary_.CurrentGrid().FixedRows();
  // FixedRows marks where the data starts, so header rows select nothing however many there are.
  if (subtotal && row >= fixedRows && column == 0) {
    const auto [code1, code2] = summary_.RowCodes(row);
    // RowCodes gives 0, 0 for a row without codes; such a row leaves the selection as it is.
    if (code1 != 0 && code2 != 0) {
      // With Ctrl held the old selection stays and the row's dimensions are added, so several rows
      // can be gathered before a deletion.
      if (!(modifiers & Qt::ControlModifier)) doc->SelectAll(0);
      doc->SelectDimensionsByCode(code1, code2, 1, 1);
      host_.UpdateAllViews();
    }
  }
  if (row == 0 && column == 0 && summary_.CurrentGrid().RowCount() > fixedRows) CurrentGridView()->SelectAllData();
  // A click on any other column of a data row clears the selection in the drawing.
  if (subtotal && row >= fixedRows && column >= 1) {
    doc->SelectAll(0);
    host_.UpdateAllViews();
  }
}

// Column 0 of a data row offers the deletion, in whichever view is on show; every other cell gets
// the copy menu. QMenu::exec takes global coordinates, so pos must be a screen position. It blocks
// until the menu closes, which lets the menu live on the stack.
void CAtaiShuukeiHaisenDlgbar::OnGridRightClick(int row, int column, const QPoint& pos) {
  if (row >= summary_.CurrentGrid().FixedRows() && column == 0) {
    QMenu menu(this);
    menu.setTitle(QStringLiteral("配線集計メニュー"));
    menu.addAction(QStringLiteral("削除(&D)"), this, [this] { OnDeleteFigures(); });
    menu.exec(pos);
    return;
  }
  ShowCopyMenu(pos);
}
