#pragma once
/// The quantity-text bar's results: the quantity texts (name－spec－value)
/// of the write layer, one pick-up row each, sorted by item number; their
/// totals per name and spec; the ".ss2" files with their loading; the
/// table of the view on show.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "summary/CStringTable2.h"
#include "summary/SummaryFiles.h"
#include "summary/SummaryGrid.h"
#include "summary/SummaryTable.h"

struct SummarySources;

class QuantitySummary {
 public:
  enum View { kPickupView = 0, kTotalView = 1 };

  QuantitySummary();

  /// Empties the grids ("", "名称", "規格寸法", "計　算", "数量"), keeping
  /// the user's column widths; clears the edited flag.
  void ResetTables();
  /// The pick-up; returns the title "積算数量算出表 [   ] first-second".
  std::string CollectQuantityTexts(const SummarySources& sources);
  void SortPickupRows();
  void FlipSortDirection();
  /// One total row per name and spec; shows the total view.
  void MakeTotals(const SummarySources& sources);
  /// A calculation (column 3) of grid `view` was edited.
  void CellEdited(int view, int row, int column);
  /// A text typed into cell (row, column) of grid `view`, as the cell
  /// takes it (`TakeTypedCellText`; the files have no headings).
  TypedCellText TypedCell(int view, int row, int column, std::string_view typed) const {
    return TakeTypedCellText(Grid(view), row, column, typed, false);
  }

  /// Writes grid `view` as a ".ss2" file, each calculation so that it
  /// reads back as the quantity beside it, one typed over it too; 0 when
  /// it has no data row or could not be written.
  int WriteSummaryFile(const std::string& path, int view) const;
  /// Appends one row per line whose quantity `SummaryLoad` takes; 0 when
  /// the file could not be read.
  int ReadSummaryFile(const std::string& path, int view);
  /// After the files were read into the pick-up grid: sorted, marked
  /// edited and totalled.
  void TotalLoadedRows(const SummarySources& sources, int loadedRows);

  SummaryTableLayout TableLayout(const SummarySources& sources) const;

  const SummaryGrid& Grid(int view) const { return grids_[static_cast<std::size_t>(view)]; }
  SummaryGrid& Grid(int view) { return grids_[static_cast<std::size_t>(view)]; }
  const SummaryGrid& CurrentGrid() const { return Grid(ViewIndex); }

  int ViewIndex = kPickupView;
  int Edited = 0;
  /// The total grid holds the totals of loaded files.
  int Loaded = 0;
  int SortDescending = 0;
  std::array<std::vector<int>, 3> WidthTables;
  /// The rows of the last totalling.
  std::vector<CStringTable2> Rows;

 private:
  std::array<SummaryGrid, 3> grids_;
  /// The rows of the files loaded since the grids were emptied.
  SummaryLoad load_;
};
