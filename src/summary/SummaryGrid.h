#pragma once
/// The cells of one summary grid: what a bar shows, copies, saves and draws.
///
/// Row 0 .. FixedRows - 1 are header rows and column 0 the row-header
/// column.  A cell holds its text, an item number ("item data": a pen,
/// item or catalogue number), an optional background colour and format
/// flags.  Bars keep their results here and a view only shows them; every
/// computation reads the values its own row records keep.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Cell formats.
enum SummaryCellFormat : std::uint32_t {
  kCellWordBreak = 1,
  kCellRightAlign = 2,
  kCellCentre = 4,
};

/// How a column gives way when the bar shows it narrower than its texts
/// (see FitGridColumns).
enum class SummaryColumnRole : std::uint8_t {
  /// Names, codes and the like: cut after the calculations.
  Name,
  /// A calculation text: takes the room the others leave, cut first.
  Calculation,
  /// A total or a value: never cut.
  Total,
};

struct SummaryCell {
  std::string text;
  std::uint32_t data = 0;
  /// COLORREF (0x00BBGGRR); none: the grid's own background.
  std::optional<std::uint32_t> background;
  std::uint32_t format = 0;
};

class SummaryGrid {
 public:
  /// Height of every row that sets none, pixels.
  static constexpr int kDefaultRowHeight = 20;

  /// Empties the grid: the header texts make row 0 and the columns;
  /// `fixedRows` header rows (the others empty); column widths from
  /// `widths` where given and not negative, 60 otherwise; every column a
  /// name column.
  void Reset(const std::vector<std::string>& headers, const std::vector<int>& widths, int fixedRows = 1);

  int RowCount() const { return static_cast<int>(cells_.size()); }
  int ColumnCount() const { return columns_; }
  int FixedRows() const { return fixedRows_; }
  int FixedColumns() const { return 1; }
  /// Rows below the header.
  int DataRowCount() const { return RowCount() - fixedRows_; }

  /// Appends an empty row; returns its index.
  int AppendRow();
  /// Inserts an empty row before `row` (at the end when beyond it).
  void InsertRow(int row);
  /// Deletes every row below the header.
  void DeleteDataRows();
  /// Deletes every row from `first` on.
  void DeleteRowsFrom(int first);
  /// Appends an empty column of the width.
  void AppendColumn(int width, SummaryColumnRole role = SummaryColumnRole::Name);
  void SetRowCount(int rows);

  /// Null outside the grid.
  SummaryCell* Cell(int row, int column);
  const SummaryCell* Cell(int row, int column) const;
  /// "" and 0 outside the grid.
  std::string Text(int row, int column) const;
  std::uint32_t Data(int row, int column) const;
  /// Nothing outside the grid.
  void SetText(int row, int column, std::string text);
  void SetData(int row, int column, std::uint32_t data);
  void SetBackground(int row, int column, std::optional<std::uint32_t> colour);
  void SetFormat(int row, int column, std::uint32_t format);

  /// A name column outside the grid.
  SummaryColumnRole ColumnRole(int column) const;
  void SetColumnRole(int column, SummaryColumnRole role);
  /// Column `calculation` a calculation (none when it is below 1) and
  /// every column from `firstTotal` to the last a total.
  void MarkCalculationAndTotals(int calculation, int firstTotal);

  int RowHeight(int row) const;
  void SetRowHeight(int row, int pixels);
  /// Pixel widths of the columns.
  std::vector<int>& ColumnWidths() { return widths_; }
  const std::vector<int>& ColumnWidths() const { return widths_; }

  /// Changes whenever the cells or their layout change (views refresh on
  /// a new value).
  std::uint64_t Revision() const { return revision_; }
  void Touch() { ++revision_; }

 private:
  std::vector<std::vector<SummaryCell>> cells_;
  std::vector<int> heights_;
  std::vector<int> widths_;
  std::vector<SummaryColumnRole> roles_;
  int columns_ = 0;
  int fixedRows_ = 1;
  std::uint64_t revision_ = 0;
};
