#pragma once
/// A summary grid drawn into the drawing as a table: one block definition
/// of texts, rules, colour bands and marker points, and one insertion of
/// it at the clicked point.  Every bar describes its table by a layout.
///
/// Local coordinates of the definition are millimetres with the origin at
/// the table's top-left corner, y up, rows growing downwards.  A row is
/// 8 mm high, or 8 + 3.5 (m - 2) mm when its tallest cell wraps into m > 2
/// lines.  Names and calculations wrap at their column's width; a cell
/// holding one number never does: a column whose longest number is wider
/// than its wrap width is drawn that many display columns wide, at the
/// layout's millimetres per column, and the columns after it move right.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CDataList;
class CTORMELINDoc;
class SummaryGrid;

/// Which rules a cell draws.
struct SummaryCellRules {
  bool top = true;
  bool left = true;
  bool bottom = true;
  bool right = false;
};

struct SummaryTableLayout {
  /// Columns drawn, from 1 to `lastColumn` (column 0 is never drawn).
  int lastColumn = 4;
  /// Width (mm) and wrap width (display columns) of column c at [c - 1];
  /// columns beyond the lists take the last entry.  A longer number
  /// widens its column.
  std::vector<double> widthsMm;
  std::vector<int> wraps;
  /// A 1 mm band in the cell's colour across the top of these columns,
  /// from row `bandFromRow` on.
  std::vector<int> bandColumns;
  int bandFromRow = 1;
  /// Columns from this one on get the right rule and the marker point
  /// beside the row; the last column always does.
  int rightRuleFromColumn = 4;
  /// The marker points below the table stand this many row heights below
  /// the last row's top.
  double markerRowsBelow = 3.0;
  std::string title;
  double titleY = 7.0;
  /// Drawn at (0, 1) when set.
  std::optional<std::string> subtitle;
  /// Appended to the block name "集計<id>(<number>)".
  std::string blockNameSuffix;
  /// Rules of a cell other than the usual (top, left, bottom; right for
  /// the columns above): called with the row and column.
  std::function<std::optional<SummaryCellRules>(int, int)> rulesOverride;
};

/// The four-column table of the length, quantity-text and duct bars:
/// column widths 20, 20, 72, 20 mm (wraps 10, 10, 36, 10) or, for a
/// subtotal or total view, 28, 20, 64, 20 mm (14, 10, 32, 10); bands in
/// columns 1 and 2; the title "積算数量算出表 <suffix> [<bracketed>]" and
/// the subtitle "『first-second』"; marker points three rows below.
SummaryTableLayout FourColumnTableLayout(bool totalWidths, const std::string& suffix, const std::string& bracketed,
                                         const std::pair<std::string, std::string>& names);

/// The definition's members for the grid (before numbering).
std::unique_ptr<CDataList> BuildSummaryTable(const SummaryGrid& grid, const SummaryTableLayout& layout, int group,
                                             int layer);

/// Deselects everything, appends the definition under a free block number
/// with the name "集計<id>(<number>)<suffix>" and inserts it at (x, y) on
/// the write layer, scaled by `factor` (1 when not positive), as one edit
/// of the document.  0 when the grid has no row besides the first (nothing
/// is changed), else 1; a grid of several header rows is drawn without
/// data.
int PlaceSummaryTable(CTORMELINDoc& doc, const SummaryGrid& grid, const SummaryTableLayout& layout, double x, double y,
                      double factor);
