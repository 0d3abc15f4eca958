/*
 * Turns the flagged quantity texts of the write layer into pick-up rows and sums them by name and
 * size. CollectQuantityTexts or ReadSummaryFile fills the pick-up grid; MakeTotals sorts it,
 * copies it into Rows and writes one joined calculation per group to the total grid. For loaded
 * files TotalLoadedRows does the same and then marks the totals as loaded. The item number travels
 * as the data of column 1 through sorting and totalling.
 */
#include "summary/QuantitySummary.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "geometry/util/CompensatedSum.h"
#include "geometry/util/Csv.h"
#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/TextHelpers.h"
#include "model/CDataMoji.h"
#include "model/CJwwDoc.h"
#include "model/QuantityText.h"
#include "model/TakeoffCodes.h"
#include "summary/KeyGroups.h"
#include "summary/SummaryFiles.h"
#include "summary/SummarySources.h"
#include "summary/SummaryText.h"

namespace {

const std::vector<std::string> kHeaders = {"", "名称", "規格寸法", "計　算", "数量"};
constexpr int kDataRowHeight = 50;

/// The value of a pick-up row: its calculation's, read as the one
/// quantity text it holds, while the quantity shown is that value's text,
/// so that a total adds the values and not their shown texts (three rows of
/// 1/3 make 1); a quantity typed over its calculation counts as typed.
double RowValue(const SummaryGrid& grid, int r) {
  const std::string shown = grid.Text(r, 4);
  const double calculated = EvaluateQuantityText(grid.Text(r, 3));
  // Texts are compared, not numbers, because the shown text may be rounded. A calculation worth
  // 2.5 beside a shown "4" does not match, so the row counts as 4.
  if (FormatDecimalValue(calculated) == shown) return calculated;
  return EvaluateQuantityText(shown.empty() ? " " : shown);
}

}  // namespace

QuantitySummary::QuantitySummary() { WidthTables.fill({20, 100, 85, 115, 50}); }

void QuantitySummary::ResetTables() {
  for (std::size_t i = 0; i < grids_.size(); ++i) {
    // Each grid's widths are saved just before that grid is reset, so column widths set by the
    // user outlast a reset in all three views.
    if (grids_[i].ColumnCount() > 0) WidthTables[i] = grids_[i].ColumnWidths();
    grids_[i].Reset(kHeaders, WidthTables[i]);
    grids_[i].MarkCalculationAndTotals(3, 4);
  }
  Edited = 0;
  load_.Reset();
}

std::string QuantitySummary::CollectQuantityTexts(const SummarySources& sources) {
  if (!sources.doc) return {};
  SummaryGrid& grid = Grid(kPickupView);
  if (grid.ColumnCount() == 0) ResetTables();
  grid.DeleteDataRows();
  const auto [first, second] = sources.Names();
  const int group = sources.doc->WriteLayerGroup();
  const int layer = sources.doc->WriteLayer();
  std::vector<const CDataMoji*> texts;
  sources.doc->CollectFlaggedTexts(group, layer, kQuantityFlag, texts);
  for (const CDataMoji* text : texts) {
    const int r = grid.AppendRow();
    if (text->text.empty()) continue;
    const QuantityTextParts parts = SplitQuantityText(text->text);
    grid.SetText(r, 1, parts.name);
    grid.SetText(r, 2, parts.size);
    grid.SetText(r, 3, parts.calculation);
    grid.SetData(r, 1, text->curveNumber);
    grid.SetText(r, 4, FormatDecimalValue(EvaluateQuantityText(grid.Text(r, 3))));
  }
  // Sorting comes before the formats and heights below, which are the same for each row and so
  // need not move with it.
  SortPickupRows();
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    grid.SetFormat(r, 3, kCellWordBreak);
    grid.SetRowHeight(r, kDataRowHeight);
  }
  grid.SetText(0, 0, sources.CornerText());
  ViewIndex = kPickupView;
  Edited = 0;
  return "積算数量算出表 [   ] " + first + "-" + second;
}

void QuantitySummary::SortPickupRows() {
  SummaryGrid& grid = Grid(kPickupView);
  if (grid.ColumnCount() == 0) return;
  grid.SetText(0, 1, SortDescending ? "名称▽" : "名称△");
  std::vector<CStringTable2> rows;
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    // The quantity is taken from column 4 and not worked out again from the calculation, so a
    // typed quantity survives the sort.
    rows.emplace_back(grid.Text(r, 1), grid.Text(r, 2), grid.Text(r, 3), EvaluateQuantityText(grid.Text(r, 4)),
                      static_cast<std::int32_t>(grid.Data(r, 1)));
    rows.back().Descending = SortDescending;
  }
  std::stable_sort(rows.begin(), rows.end());
  int r = grid.FixedRows();
  for (const CStringTable2& row : rows) {
    grid.SetText(r, 1, row.Name);
    // The item number passes through a signed field and is cast back here; the two casts cancel
    // out, so numbers above the signed range return unchanged.
    grid.SetData(r, 1, static_cast<std::uint32_t>(row.Code));
    grid.SetText(r, 2, row.Spec);
    grid.SetText(r, 3, row.Calculation);
    grid.SetText(r, 4, FormatDecimalValue(row.Value));
    ++r;
  }
}

void QuantitySummary::FlipSortDirection() {
  SortDescending = SortDescending ? 0 : 1;
  SortPickupRows();
}

void QuantitySummary::MakeTotals(const SummarySources& sources) {
  SummaryGrid& totals = Grid(kTotalView);
  if (totals.ColumnCount() == 0) ResetTables();
  totals.DeleteDataRows();
  Rows.clear();
  // The sort has to run before Rows is filled: it fixes the order in which groups first appear,
  // and it rewrites each quantity in the form RowValue compares with. A typed "2.50" is thereby
  // reduced to its value's own text first.
  SortPickupRows();
  const SummaryGrid& pickup = Grid(kPickupView);
  for (int r = pickup.FixedRows(); r < pickup.RowCount(); ++r)
    Rows.emplace_back(pickup.Text(r, 1), pickup.Text(r, 2), pickup.Text(r, 3), RowValue(pickup, r),
                      static_cast<std::int32_t>(pickup.Data(r, 1)));
  // The keys view the strings inside Rows, so Rows must not grow or change until the groups have
  // been written.
  std::vector<std::pair<std::string_view, std::string_view>> keys;
  keys.reserve(Rows.size());
  for (const CStringTable2& row : Rows) keys.emplace_back(row.Name, row.Spec);
  // Rows of equal name and size become one line: terms "2" and "3" give the calculation "2+3" and
  // the quantity 5.
  for (const std::vector<std::size_t>& group : GroupByTwoKeys(keys)) {
    std::string joined;
    CompensatedSum sum;
    for (const std::size_t i : group) {
      const CStringTable2& row = Rows[i];
      // Each row's text stands as a term worth the row's value, and the
      // total adds the values of the terms written, so that the joined
      // calculation reads back as the total.
      std::vector<double> values;
      const std::string term = CalculationTerm(row.Calculation, row.Value, &values);
      for (const double value : values) sum.Add(value);
      if (term.empty()) continue;
      if (!joined.empty()) joined += "+";
      joined += term;
    }
    // A group without any term gets no total row, unlike in AppendLoadedTotals, which keeps the
    // row and leaves its cells empty.
    if (joined.empty()) continue;
    const CStringTable2& firstRow = Rows[group.front()];
    const int r = totals.AppendRow();
    totals.SetText(r, 1, firstRow.Name);
    // A total row carries the item number of the first row it sums.
    totals.SetData(r, 1, static_cast<std::uint32_t>(firstRow.Code));
    totals.SetText(r, 2, firstRow.Spec);
    totals.SetText(r, 3, joined);
    totals.SetText(r, 4, FormatDecimalValue(sum.Value()));
  }
  totals.SetText(0, 0, sources.CornerText());
  ViewIndex = kTotalView;
  Loaded = 0;
}

void QuantitySummary::CellEdited(int view, int row, int column) {
  if (column != 3) return;
  SummaryGrid& grid = Grid(view);
  // A pick-up row holds one quantity text; a total row joins them.
  const std::string calculation = grid.Text(row, 3);
  grid.SetText(row, 4, FormatDecimalValue(view == kPickupView ? EvaluateQuantityText(calculation)
                                                               : EvaluateJoinedCalculation(calculation)));
  Edited = 1;
}

int QuantitySummary::WriteSummaryFile(const std::string& path, int view) const {
  // Only the totals are written with the item number beside the name, the order in which
  // ReadSummaryFile takes its fields.
  if (view == kTotalView) return WriteGridFile(path, Grid(view), 4, {1}, 3);
  return WriteGridFile(path, Grid(view), 4, {}, 3);
}

int QuantitySummary::ReadSummaryFile(const std::string& path, int view) {
  SummaryGrid& grid = Grid(view);
  if (grid.ColumnCount() == 0) ResetTables();
  const std::string label = SummaryFileLabel(path, 48);
  // Name, item number, size, calculation and value.
  const SummaryLineFields layout{.whole = 6, .numbers = {2}};
  return load_.ReadFile(path, layout, [&](const std::vector<std::string>& fields, int line) {
    std::uint32_t item = 0;
    // Both checks come before the row is appended, so a refused line leaves no trace in the grid.
    if (!load_.TakeNumber(line, fields[2], &item) || !load_.TakeValue(line, fields[5])) return false;
    const int r = grid.AppendRow();
    if (view != kPickupView) {
      for (int c = 1; c < grid.ColumnCount() && static_cast<std::size_t>(c + 1) < fields.size(); ++c)
        grid.SetText(r, c, fields[static_cast<std::size_t>(c + 1)]);
      return true;
    }
    // Name and size as a quantity text's are read (earlier versions saved
    // a text without a size with " ").
    grid.SetText(r, 1, QuantityTextField(fields[1]));
    grid.SetData(r, 1, item);
    grid.SetText(r, 2, QuantityTextField(fields[3]));
    // A blank value (a quantity cleared, written beside a calculation that
    // reads 0) is 0.
    const std::string value = IsBlankText(fields[5]) ? "0" : fields[5];
    // The saved calculation is not carried over; the value itself stands behind the file's label.
    // Label "plan" and value "12" give "[plan]12", so the row shows which file it came from.
    grid.SetText(r, 3, CommentsApart("[" + label + "]" + value));
    grid.SetText(r, 4, value);
    return true;
  });
}

void QuantitySummary::TotalLoadedRows(const SummarySources& sources, int loadedRows) {
  SortPickupRows();
  SummaryGrid& pickup = Grid(kPickupView);
  for (int r = pickup.FixedRows(); r < pickup.RowCount(); ++r) {
    pickup.SetFormat(r, 3, kCellWordBreak);
    pickup.SetRowHeight(r, kDataRowHeight);
  }
  Edited = 1;
  MakeTotals(sources);
  // MakeTotals clears Loaded, so the flag can only be set after it. With no loaded rows the table
  // keeps the suffix "(小計)".
  if (loadedRows > 0) Loaded = 1;
}

SummaryTableLayout QuantitySummary::TableLayout(const SummarySources& sources) const {
  const std::string suffix = ViewIndex == kPickupView ? "(拾い出し集計)" : Loaded ? "(合計)" : "(小計)";
  SummaryTableLayout layout = FourColumnTableLayout(ViewIndex == kTotalView, suffix, "   ", sources.Names());
  layout.markerRowsBelow = 2.0;
  return layout;
}
