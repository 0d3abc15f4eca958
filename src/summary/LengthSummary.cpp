/*
 * Takes pipe and fitting lengths from a drawing to a finished table through grids that share one
 * column order. CollectLengthTakeoff fills and sorts the pick-up grid; BuildSubtotals reads it
 * back, expands it into SubtotalRows and adds up by category and place group, then by item code.
 * Saved files enter through ReadSummaryFile, which appends their rows under their headings;
 * TotalLoadedRows then replaces the rows of the subtotal grid by totals, so the files must be read
 * into that grid first. ViewIndex and Totals record which result stands, and TableLayout picks its
 * suffix from them.
 */
#include "summary/LengthSummary.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "catalog/PenNameColorNoKikai.h"
#include "catalog/PenNameWidthNoKikai.h"
#include "geometry/util/Csv.h"
#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/meStringArray.h"
#include "model/CJwwDoc.h"
#include "model/CSunpouZokusei.h"
#include "platform/Cp932.h"
#include "summary/DimensionGroups.h"
#include "summary/LoadedTotals.h"
#include "summary/SubtotalRules.h"
#include "summary/SummaryFiles.h"
#include "summary/SummarySources.h"
#include "summary/SummaryText.h"

namespace {

// The literal column numbers below follow this order: 1 name, 2 summary, 3 calculation, 4
// quantity. Moving a header means changing those numbers and the width tables with it.
const std::vector<std::string> kHeaders = {"", "名称", "摘要", "計算", "数量"};
constexpr int kDataRowHeight = 50;
constexpr const char* kNoPipeTool = "【長さ集計】配管のツールを選んでから集計してください";
constexpr const char* kNothingOnLayer = "【長さ集計】書込みレイヤに配管・付属品の拾い出しがありません";

/// The categories of loaded rows, each taking the rows below a heading
/// that begins as its marker does (its first four characters: "--配管小計[",
/// "--付属品小計[", "--掘削長小計[").
constexpr const char* kMarkers[] = {"--配管", "--付属品", "--保温", "--塗装", "--防錆", "--掘削"};

/// The category whose heading the label is; -1 for none.
int MarkerOf(const std::string& label) {
  // The index found is both the category and its place in TotalLists. "--付属品小計[" begins with
  // "--付属" and gives 1; a bare "--", as ReadSummaryFile puts between files, matches no marker and
  // gives -1.
  for (std::size_t i = 0; i < std::size(kMarkers); ++i)
    if (label.starts_with(FirstChars(kMarkers[i], 4))) return static_cast<int>(i);
  return -1;
}

/// Whether a text is the name of a category, as the subtotals' headings
/// and the totals' markers name it: a line of no row typed so is its
/// heading.
bool NamesCategory(std::string_view text) {
  // The whole text must match, so "配管小計" is not a name. Digging stands twice because its marker
  // says 掘削 while its subtotal heading says 掘削長.
  static constexpr std::string_view kNames[] = {"配管", "付属品", "保温", "塗装", "防錆", "掘削", "掘削長"};
  return std::find(std::begin(kNames), std::end(kNames), text) != std::end(kNames);
}

}  // namespace

LengthSummary::LengthSummary() {
  WidthTables[0] = {20, 45, 70, 185, 50};
  WidthTables[1] = {20, 140, 45, 115, 50};
  WidthTables[2] = {20, 45, 70, 185, 50};
}

void LengthSummary::ResetTables() {
  // The widths must be read before the loop below resets the grids. The third grid is left out, so
  // it starts again from whatever WidthTables[2] holds.
  for (std::size_t i = 0; i < 2; ++i)
    if (grids_[i].ColumnCount() > 0) WidthTables[i] = grids_[i].ColumnWidths();
  for (std::size_t i = 0; i < grids_.size(); ++i) {
    grids_[i].Reset(kHeaders, WidthTables[i]);
    grids_[i].MarkCalculationAndTotals(3, 4);
  }
  Edited = 0;
  PickupNotice.clear();
  load_.Reset();
}

std::string LengthSummary::CollectLengthTakeoff(const SummarySources& sources, bool pipePageShown) {
  if (!sources.Complete()) return {};
  SummaryGrid& grid = Grid(kPickupView);
  if (grid.ColumnCount() == 0) ResetTables();
  // The old rows go before the page is checked, so a refused pick-up leaves an empty grid and its
  // reason, which BuildSubtotals can repeat. That early return leaves ViewIndex and Edited as they
  // were.
  grid.DeleteDataRows();
  PickupNotice.clear();
  if (!pipePageShown) {
    PickupNotice = kNoPipeTool;
    StatusPrintf("%s", kNoPipeTool);
    return sources.Title();
  }

  const DimensionGroupQuery query{.group = sources.doc->WriteLayerGroup(),
                                  .layer = sources.doc->WriteLayer(),
                                  .family = SunpouGroupCode::SummaryFamily::Piping};
  for (const DimensionCodeGroup& group : CollectDimensionGroups(sources.doc->entities, query)) {
    const std::string size = sources.pens->GetName(group.lineCode);
    for (const DimensionTextGroup& texts : group.textGroups) {
      const int r = grid.AppendRow();
      grid.SetText(r, 1, size);
      grid.SetData(r, 1, group.lineCode);
      FillPickupCells(grid, r, 2, texts, sources);
    }
  }
  ApplyPresetWidths(grid, WidthTables[0]);
  SortPickupRows(sources);
  // Colours wait until after the sort, because SortPickupRows moves only texts and pen numbers
  // between rows. A colour set while the rows were appended would stay behind with another row's
  // text.
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    const std::uint32_t pen = grid.Data(r, 1);
    const int penColour = sources.pens->GetColorNo(pen);
    grid.SetBackground(r, 1, penColour != 0 ? std::optional(sources.Colour(penColour)) : std::nullopt);
    grid.SetBackground(r, 2, sources.SubItemColour(grid.Text(r, 2)));
    grid.SetFormat(r, 3, kCellWordBreak);
    grid.SetRowHeight(r, kDataRowHeight);
  }
  grid.SetText(0, 0, sources.CornerText());
  ViewIndex = kPickupView;
  Edited = 0;
  if (grid.DataRowCount() < 1) {
    PickupNotice = kNothingOnLayer;
    StatusPrintf("%s", kNothingOnLayer);
  }
  return sources.Title();
}

void LengthSummary::SortPickupRows(const SummarySources& sources) {
  if (!sources.Complete()) return;
  SummaryGrid& grid = Grid(kPickupView);
  if (grid.ColumnCount() == 0) return;
  grid.SetText(0, 1, std::string(sources.nameMode ? "名称" : "ｻｲｽﾞ") + (SortDescending ? "▽" : "△"));
  // Here Name holds column 2 and Size holds column 1, the pen's name; BuildSubtotals fills the
  // same type the other way round, with the pen's key text in Name and the sub-item in Size. The
  // rows are copied out in full, since the grid is overwritten in place afterwards.
  std::vector<CTable4> rows;
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    rows.emplace_back(grid.Text(r, 2), grid.Text(r, 1), grid.Text(r, 3), EvaluateQuantityText(grid.Text(r, 4)),
                      static_cast<std::int32_t>(grid.Data(r, 1)));
    rows.back().Descending = SortDescending;
  }
  // No comparator is passed, so each row has to carry the direction itself. Rows that compare
  // equal keep the order they had in the grid.
  std::stable_sort(rows.begin(), rows.end());
  int r = grid.FixedRows();
  for (const CTable4& row : rows) {
    grid.SetText(r, 1, row.Size);
    grid.SetData(r, 1, static_cast<std::uint32_t>(row.OrderCode));
    grid.SetText(r, 2, row.Name);
    grid.SetText(r, 3, row.Spec);
    grid.SetText(r, 4, FormatDecimals(row.Quantity, sources.attributes->Shousuten));
    ++r;
  }
}

void LengthSummary::FlipSortDirection(const SummarySources& sources) {
  SortDescending = SortDescending ? 0 : 1;
  SortPickupRows(sources);
}

// The pen number goes beside column 2 here, not beside column 1 as in the pick-up.
// WriteSummaryFile and TotalLoadedRows both look for it there.
void LengthSummary::AddSubtotalRow(const SummarySources& sources, std::uint32_t pen, const std::string& label,
                                   const std::string& calculation, double sum) {
  SummaryGrid& grid = Grid(kSubtotalView);
  const int r = grid.AppendRow();
  grid.SetText(r, 1, label);
  grid.SetText(r, 2, PenNameOrNumber(*sources.pens, pen));
  grid.SetData(r, 2, pen);
  if (const int colour = sources.pens->GetColorNo(pen); colour != 0) grid.SetBackground(r, 2, sources.Colour(colour));
  grid.SetText(r, 3, calculation);
  grid.SetText(r, 4, FormatDecimals(sum, sources.attributes->Shousuten));
}

void LengthSummary::BuildSubtotals(const SummarySources& sources) {
  if (!sources.Complete()) return;
  const CSunpouZokusei& record = *sources.attributes;
  const CPenNameWidthNoKikai& pens = *sources.pens;
  const SummaryGrid& pickup = Grid(kPickupView);
  SummaryGrid& grid = Grid(kSubtotalView);
  if (grid.ColumnCount() == 0) ResetTables();
  SubtotalRows.clear();
  grid.DeleteDataRows();

  int unknownPens = 0;
  for (int r = pickup.FixedRows(); r < pickup.RowCount(); ++r) {
    const double quantity = EvaluateQuantityText(pickup.Text(r, 4));
    const std::uint32_t pen = pickup.Data(r, 1);
    const CWidthNo* entry = pens.Find(pen);
    if (!entry) ++unknownPens;
    // With SplitAB set, a pen that has links is replaced by them, and each link takes the full
    // quantity: a row of 12 with two links becomes two rows of 12. A pen without links, or one the
    // table lacks, stays under its own number.
    if (record.SplitAB != 0 && entry && !entry->Links.empty()) {
      for (const std::uint32_t link : entry->Links) {
        SubtotalRows.emplace_back(PenKeyText(pens, link), pickup.Text(r, 2), pickup.Text(r, 3), quantity,
                                  static_cast<std::int32_t>(link));
      }
    } else {
      SubtotalRows.emplace_back(PenKeyText(pens, pen), pickup.Text(r, 2), pickup.Text(r, 3), quantity,
                                static_cast<std::int32_t>(pen));
    }
  }

  meStringArray names, itemCodes;
  for (const CTable4& row : SubtotalRows) {
    AddDistinct(names, row.Name);
    // A row without a sub-item has no item code: it belongs to no item block.
    if (const std::string code = LastChar(row.Size); !code.empty()) AddDistinct(itemCodes, code);
  }
  SortDistinct(names);
  SortDistinct(itemCodes);
  // The pen number of each name, looked up once (the search builds every
  // entry's text).
  std::vector<std::uint32_t> namePens;
  for (const std::string& name : names) namePens.push_back(PenOfKeyText(pens, name));

  const std::vector<PlaceGroup> groups = SubtotalPlaceGroups(record.SumWay != 0);
  const std::string fileTag = PathForDisplay(sources.drawingFileStem) + "]--";

  struct Category {
    const char* name;
    std::uint32_t above, below;
  };
  // Within a category the place groups form the outer loop and the pens the inner one, so all pens
  // of one place stand together. The pens follow the sorted order of names, because namePens runs
  // parallel to it.
  for (const Category& category : {Category{"配管", kPipeAbove, kPipeBelow},
                                   Category{"付属品", kFittingAbove, kFittingBelow}}) {
    WithHeading(grid, std::string("--") + category.name + "小計[" + fileTag, [&] {
      for (const PlaceGroup& group : groups) {
        for (const std::uint32_t pen : namePens) {
          // Both ends are excluded: pipes take 2 to 19998 and fittings 20002 to 29998. A pen
          // outside both ranges gets no row here but can still appear in the item blocks below.
          if (pen <= category.above || pen >= category.below) continue;
          JoinedQuantities joined;
          for (const CTable4& row : SubtotalRows)
            if (row.OrderCode == static_cast<std::int32_t>(pen) && InPlaceGroup(FirstChar(row.Size), group))
              joined.Add(row.Quantity, record.Shousuten);
          // A pen and place without any joined text get no row, so the table holds no empty
          // combinations.
          if (!joined.text.empty()) AddSubtotalRow(sources, pen, group.label, joined.text, joined.Sum());
        }
      }
    });
  }

  // The same SubtotalRows are added up a second time, now by the last character of the sub-item
  // instead of the first. A row can therefore count both in a category and in an item block.
  AppendItemBlocks(grid, itemCodes, fileTag, [&](const ItemBlock& block, const std::string& code) {
    // The insulation block is recognised by the letters of the first entry of kItemBlocks, so that
    // entry has to stay first.
    const bool insulation = block.letters == kItemBlocks[0].letters;
    for (const std::uint32_t pen : namePens) {
      // With Hoon65upOnly at 1, pens 20001 to 21998 of width 50 or less are left out of the
      // insulation block only: pen 20500 is skipped at width 50 and counted at width 65.
      if (insulation && record.Hoon65upOnly == 1 && pen >= 20001 && pen <= 21998 && pens.GetWidth(pen) <= 50)
        continue;
      const std::string text = PenKeyText(pens, pen);
      JoinedQuantities joined;
      for (const CTable4& row : SubtotalRows)
        if (row.Name == text && LastChar(row.Size) == code) joined.Add(row.Quantity, record.Shousuten);
      if (!joined.text.empty())
        AddSubtotalRow(sources, pen, code + "." + sources.subItems->GetItemName(code) + " 計", joined.text, joined.Sum());
    }
  });
  grid.SetText(0, 0, sources.CornerText());
  ViewIndex = kSubtotalView;
  Totals = 0;
  // The report on unknown pens has the status line to itself. An empty pick-up has no unknown
  // pens, so its own notice is not lost by this return.
  if (ReportPensTheTableLacks("【長さ集計】", unknownPens)) return;
  if (pickup.DataRowCount() < 1 && !PickupNotice.empty())
    StatusPrintf("%s", PickupNotice.c_str());
}

std::optional<std::string> LengthSummary::EditedQuantity(int column, std::string_view calculation,
                                                         const SummarySources& sources) const {
  // Only the calculation column drives the quantity. Without attributes the number of decimals is
  // unknown, so the edit then changes neither the quantity nor the edited flag.
  if (column != 3 || !sources.attributes) return std::nullopt;
  return FormatDecimals(EvaluateJoinedCalculation(calculation), sources.attributes->Shousuten);
}

void LengthSummary::CellEdited(int view, int row, int column, const SummarySources& sources) {
  SummaryGrid& grid = Grid(view);
  const std::optional<std::string> quantity = EditedQuantity(column, grid.Text(row, column), sources);
  if (!quantity) return;
  grid.SetText(row, column + 1, *quantity);
  Edited = 1;
}

int LengthSummary::WriteSummaryFile(const std::string& path, int view) const {
  // The pen number beside column 2 is written too, which gives the order ReadSummaryFile expects:
  // label, size, pen number, calculation, quantity.
  return WriteGridFile(path, Grid(view), 4, {2}, 3);
}

int LengthSummary::ReadSummaryFile(const std::string& path, int view) {
  SummaryGrid& grid = Grid(view);
  if (grid.ColumnCount() == 0) ResetTables();
  const std::string label = SummaryFileLabel(path, 48);
  // The row is reserved before reading, so that it stands above the file's rows, and is named only
  // once something was read. Its "--" closes the last category of the file before; if nothing was
  // read, it goes together with any headings appended after it.
  const int separator = grid.AppendRow();
  // Label, size, pen number, calculation and quantity; a heading needs its
  // label alone.
  const SummaryLineFields layout{.whole = 6, .headings = true, .category = NamesCategory, .numbers = {3}};
  // Whether the totals take the rows below the heading read last: one of a
  // category.
  bool category = false;
  const int read = load_.ReadFile(path, layout, [&](const std::vector<std::string>& fields, int line) {
    // A heading's pen number and value mean nothing to the totals: a
    // heading is taken whatever it holds there, so that its rows keep their
    // category.  The totals order pens as signed 32-bit numbers.
    const bool heading = fields[1].starts_with("--");
    double value = 0.0;
    std::uint32_t pen = 0;
    if (heading) {
      category = MarkerOf(load_.Section()) >= 0;
    } else if (!category) {
      // Below a heading of no category (renamed, mistyped, a row named
      // with "--"): counted nowhere.
      load_.LeaveOut(line, LeftOutLine::UnknownHeading);
      return false;
    } else if (!load_.TakeNumber(line, fields[3], &pen, std::numeric_limits<std::int32_t>::max()) ||
               !load_.TakeValue(line, fields[5], &value)) {
      return false;
    }
    // Number and value have both been accepted by now, so a line left out never leaves a
    // half-filled row behind.
    const int r = grid.AppendRow();
    grid.SetText(r, 1, fields[1]);
    grid.SetText(r, 2, fields[2]);
    grid.SetData(r, 2, pen);
    grid.SetText(r, 3, LabelledCalculation(label, fields[4], value));
    // The value of a heading was never set, so its quantity cell stays empty like that of a row of
    // 0.
    if (value != 0.0) grid.SetText(r, 4, fields[5]);
    return !heading;
  });
  if (read) grid.SetText(separator, 1, "--");
  else grid.DeleteRowsFrom(separator);
  return read;
}

void LengthSummary::TotalLoadedRows(const SummarySources& sources) {
  SummaryGrid& grid = Grid(kSubtotalView);
  for (auto& list : TotalLists) list.clear();
  // The grid is walked once per category. A "--" label closes the open section, and the same row
  // may open the next one if its marker fits. Two files with pipe headings thus put two equal
  // marker rows into list 0, which AppendLoadedTotals merges into one heading whose sum is 0.
  for (std::size_t i = 0; i < std::size(kMarkers); ++i) {
    std::vector<CStringTable2>& list = TotalLists[i];
    bool inside = false;
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
      const std::string label = LoadedCellText(grid, r, 1);
      if (label.starts_with("--")) inside = false;
      if (!inside && MarkerOf(label) == static_cast<int>(i)) {
        inside = true;
        list.emplace_back(kMarkers[i], " ", " ", 0.0, 0);
      } else if (inside) {
        list.emplace_back(label, LoadedCellText(grid, r, 2), LoadedCellText(grid, r, 3),
                          EvaluateQuantityText(LoadedCellText(grid, r, 4)), static_cast<std::int32_t>(grid.Data(r, 2)));
      }
    }
    std::stable_sort(list.begin(), list.end());
  }

  // The lists hold their own copies by now, so the grid can be emptied and filled again. Lists
  // beyond the six markers are empty and append nothing.
  grid.DeleteDataRows();
  for (const std::vector<CStringTable2>& list : TotalLists) {
    std::vector<LoadedTotalRow> rows;
    for (const CStringTable2& row : list) {
      // The pen number travels on beside the size, so that a saved total
      // loads again.
      const auto pen = static_cast<std::uint32_t>(row.Code);
      rows.push_back({row.Name, row.Spec, row.Calculation, row.Value, 0, pen, pen});
    }
    AppendLoadedTotals(grid, rows, sources, kDataRowHeight);
  }
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) grid.SetFormat(r, 3, kCellWordBreak);
  // Set last among the results, this makes TableLayout say "(合計)"; BuildSubtotals puts it back to
  // 0.
  Totals = 1;
  Edited = 1;
  ViewIndex = kSubtotalView;
}

std::pair<std::uint32_t, std::int32_t> LengthSummary::RowCodes(int row, const SummarySources& sources) const {
  return PickupRowCodes(Grid(kPickupView), row, 1, sources);
}

SummaryTableLayout LengthSummary::TableLayout(const SummarySources& sources) const {
  const std::string suffix = ViewIndex == kPickupView ? "(拾い出し集計)" : Totals ? "(合計)" : "(小計)";
  SummaryTableLayout layout = FourColumnTableLayout(ViewIndex == kSubtotalView, suffix,
                                                    sources.attributes ? sources.attributes->Tani : "", sources.Names());
  layout.blockNameSuffix = "@@SfigorgFlag@@4";
  return layout;
}
