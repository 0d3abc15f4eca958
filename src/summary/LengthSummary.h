#pragma once
/// The length bar's results: the pick-up of pipe and pipe-fitting
/// dimensions of the write layer, its subtotals by place group and item
/// code, the ".ss0" summary files and the totals of loaded files, and the
/// table drawn from the view on show.  No widgets: the bar shows the grids
/// and forwards its buttons, clicks and edits here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "summary/CStringTable2.h"
#include "model/TakeoffCodes.h"
#include "summary/CTable4.h"
#include "summary/SummaryFiles.h"
#include "summary/SummaryGrid.h"
#include "summary/SummaryTable.h"

struct SummarySources;

class LengthSummary {
 public:
  enum View { kPickupView = 0, kSubtotalView = 1, kTotalView = 2 };
  /// Pen numbers of the subtotal categories, both ends excluded: a pipe
  /// lies strictly between 1 and 19999, a fitting strictly between 20001
  /// and 29999.  The item blocks take every pen number.
  static constexpr std::uint32_t kPipeAbove = 1, kPipeBelow = 19999;
  static constexpr std::uint32_t kFittingAbove = 20001, kFittingBelow = 29999;

  LengthSummary();

  /// Empties the three grids with the headers "", "名称", "摘要", "計算",
  /// "数量"; the widths of the pick-up and subtotal grids are kept (taken
  /// from the grids before they are emptied); clears the edited flag.
  void ResetTables();

  /// The pick-up (see the class comment of the bar): one row per pen
  /// number and sub-item of the write layer.  With `pipePageShown` false
  /// only the data rows are removed.  When it lists nothing it says why in
  /// the status line (and keeps the reason in `PickupNotice`).  Returns
  /// the bar's title "積算数量算出表 [unit] first-second".
  std::string CollectLengthTakeoff(const SummarySources& sources, bool pipePageShown);
  /// Sorts the pick-up rows by pen number in the bar's direction.
  void SortPickupRows(const SummarySources& sources);
  /// Flips the direction and sorts again (a click on the name header).
  void FlipSortDirection(const SummarySources& sources);
  /// The subtotal grid from the pick-up rows; shows the subtotal view.
  /// Rows of a pen number that the pen-number table lacks are kept under
  /// their number, and the status line says how many pick-up rows there
  /// were; an empty pick-up repeats why it is empty.
  void BuildSubtotals(const SummarySources& sources);

  /// A calculation cell (column 3) of grid `view` was edited: its quantity
  /// follows and the tables count as edited.  Other columns change only
  /// their cell.
  void CellEdited(int view, int row, int column, const SummarySources& sources);
  /// A text typed into cell (row, column) of grid `view`, as the cell
  /// takes it (`TakeTypedCellText`; the subtotals are saved with headings).
  TypedCellText TypedCell(int view, int row, int column, std::string_view typed) const {
    return TakeTypedCellText(Grid(view), row, column, typed, view == kSubtotalView);
  }

  /// Writes grid `view` as a ".ss0" file, each calculation so that it
  /// reads back as the quantity beside it, one typed over it too.  0 when
  /// the grid has no data row (nothing is written) or the file could not
  /// be written.
  int WriteSummaryFile(const std::string& path, int view) const;
  /// Appends a "--" row, then one row per line of the file whose quantity
  /// `SummaryLoad` takes, its calculation behind the file's label reading
  /// as that quantity (`LabelledCalculation`).  A line cut short of its
  /// quantity is left out, and so are the rows above the file's first
  /// heading and those below a heading that could not be read, as far as
  /// the next one: each is told, none counts under another heading; so are
  /// the rows below a heading of no category of the totals (renamed,
  /// mistyped, a row named with "--").  A file none of whose rows lies
  /// below a heading of a category (the rows the totals take) is told.  0
  /// when it could not be read.
  int ReadSummaryFile(const std::string& path, int view);
  /// The loaded rows of the subtotal grid become one total row per label
  /// and size of each category; shows the subtotal view.
  void TotalLoadedRows(const SummarySources& sources);

  /// Pen number and sub-item colour number of a pick-up row, as the
  /// drawing's dimensions carry them (0 and -1 when unknown).
  std::pair<std::uint32_t, std::int32_t> RowCodes(int row, const SummarySources& sources) const;

  /// The table of the view on show.
  SummaryTableLayout TableLayout(const SummarySources& sources) const;

  const SummaryGrid& Grid(int view) const { return grids_[static_cast<std::size_t>(view)]; }
  SummaryGrid& Grid(int view) { return grids_[static_cast<std::size_t>(view)]; }
  const SummaryGrid& CurrentGrid() const { return Grid(ViewIndex); }

  /// 0 pick-up, 1 subtotal (2, the total grid, is never shown).
  int ViewIndex = kPickupView;
  /// The tables hold edits or loaded totals that a reset would lose.
  int Edited = 0;
  /// The subtotal grid holds the totals of loaded files.
  int Totals = 0;
  /// 0 ascending, 1 descending.
  int SortDescending = 0;
  /// The preset column widths of the three grids.
  std::array<std::vector<int>, 3> WidthTables;
  /// The rows the last subtotal run worked on.
  std::vector<CTable4> SubtotalRows;
  /// Total rows per category of the last totalling.
  std::array<std::vector<CStringTable2>, 20> TotalLists;
  /// Why the last pick-up listed nothing ("" when it listed rows).
  std::string PickupNotice;

 private:
  void AddSubtotalRow(const SummarySources& sources, std::uint32_t pen, const std::string& label,
                      const std::string& calculation, double sum);
  /// The quantity that `calculation` in column `column` gives its row;
  /// none where an edit of the column leaves the quantity as it is.
  std::optional<std::string> EditedQuantity(int column, std::string_view calculation,
                                            const SummarySources& sources) const;

  std::array<SummaryGrid, 3> grids_;
  /// The rows of the files loaded since the grids were emptied.
  SummaryLoad load_;
};
