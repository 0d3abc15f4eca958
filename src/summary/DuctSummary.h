#pragma once
/// The duct bar's results: the pick-up of duct and duct-fitting
/// dimensions (one row per size code, kind and sub-item), the subtotals
/// by kind and place group plus the item-code blocks, the ".ss4" files and
/// their totals per duct-kind keyword, and the table of the view on show.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "summary/CStringTable5.h"
#include "summary/CTable5.h"
#include "model/TakeoffCodes.h"
#include "summary/SummaryFiles.h"
#include "summary/SummaryGrid.h"
#include "summary/SummaryTable.h"

class CPenNameWidthNoKikai;
struct SummarySources;

class DuctSummary {
 public:
  enum View { kPickupView = 0, kSubtotalView = 1 };
  static constexpr std::uint32_t kLowestCode = SunpouGroupCode::kDuctBar.lowest,
                                 kHighestCode = SunpouGroupCode::kDuctBar.highest;

  DuctSummary();

  void ResetTables();
  /// Returns the bar's title "積算数量算出表 [unit] first-second".
  std::string CollectDuctTakeoff(const SummarySources& sources);
  void SortPickupRows(const SummarySources& sources);
  void FlipSortDirection(const SummarySources& sources);
  void BuildSubtotals(const SummarySources& sources);
  /// The calculation cell of the view (column 4 of the pick-up, 3 of the
  /// subtotals) was edited: its quantity follows.
  void CellEdited(int view, int row, int column, const SummarySources& sources);
  /// A text typed into cell (row, column) of grid `view`, as the cell
  /// takes it (`TakeTypedCellText`; the subtotals are saved with headings).
  TypedCellText TypedCell(int view, int row, int column, std::string_view typed) const {
    return TakeTypedCellText(Grid(view), row, column, typed, view == kSubtotalView);
  }

  /// Writes grid `view` as a ".ss4" file, each calculation of the
  /// subtotals so that it reads back as the quantity beside it, one typed
  /// over it too.
  int WriteSummaryFile(const std::string& path, int view) const;
  /// Appends one row per line whose quantity `SummaryLoad` takes, its
  /// calculation behind the file's label reading as that quantity
  /// (`LabelledCalculation`).  A line cut short of its quantity is left
  /// out, and so are the rows above the file's first heading and those
  /// below a heading that could not be read, as far as the next one: each
  /// is told, none counts under another heading, of this file or of the
  /// file before it.  Every heading starts a section; its category is read
  /// as the length bar reads it: the text before "小計" or "合計" (or before
  /// "計" and a bracket), else the whole text after its dashes, a plan in
  /// square brackets and the dashes and rules at its end apart.  The rows
  /// below a category that is no duct-kind keyword, no item-code block and
  /// no name `pens` gives a kind (a fitting's kind block) are told: nothing
  /// could total them.  A file without a row below a heading of a duct-kind
  /// keyword is told.
  /// 0 when the file could not be read.
  int ReadSummaryFile(const std::string& path, int view, const CPenNameWidthNoKikai* pens = nullptr);
  /// Totals the loaded rows per duct-kind keyword; false (with the
  /// message) when no keyword was found.
  bool TotalLoadedRows(const SummarySources& sources);

  /// Line code and text code of a pick-up row (0 and -1 when unknown).
  std::pair<std::uint32_t, std::int32_t> RowCodes(int row, const SummarySources& sources) const;
  SummaryTableLayout TableLayout(const SummarySources& sources) const;

  const SummaryGrid& Grid(int view) const { return grids_[static_cast<std::size_t>(view)]; }
  SummaryGrid& Grid(int view) { return grids_[static_cast<std::size_t>(view)]; }
  const SummaryGrid& CurrentGrid() const { return Grid(ViewIndex); }

  int ViewIndex = kPickupView;
  int Edited = 0;
  int Totals = 0;
  int SortDescending = 0;
  std::array<std::vector<int>, 3> WidthTables;
  std::vector<CTable5> SubtotalRows;
  /// One list per keyword in use, in keyword order.
  std::vector<std::vector<CStringTable5>> KeywordLists;

 private:
  /// The quantity that `calculation` in cell column `column` of grid
  /// `view` gives its row; none where an edit of the cell leaves the
  /// quantity as it is.
  std::optional<std::string> EditedQuantity(int view, int column, std::string_view calculation,
                                            const SummarySources& sources) const;

  std::array<SummaryGrid, 3> grids_;
  /// The rows of the files loaded since the grids were emptied.
  SummaryLoad load_;
};
