/*
 * Keeps a table of cells in memory as one vector of cells for each row, with row heights, column
 * widths and column roles in vectors beside it. Calls that add or remove rows or columns change
 * these vectors together, since a row or column index must mean the same in each. Reset lays out
 * the columns and header first; rows are then added and filled through setters that pass over a
 * position outside the grid. Changes to layout, text or look end in Touch, while a change of item
 * data does not.
 */
#include "summary/SummaryGrid.h"

#include <algorithm>

void SummaryGrid::Reset(const std::vector<std::string>& headers, const std::vector<int>& widths, int fixedRows) {
  columns_ = static_cast<int>(headers.size());
  // At least one row must exist, as the header texts go into row 0 below.
  fixedRows_ = std::max(1, fixedRows);
  cells_.assign(static_cast<std::size_t>(fixedRows_), std::vector<SummaryCell>(headers.size()));
  heights_.assign(cells_.size(), kDefaultRowHeight);
  for (std::size_t c = 0; c < headers.size(); ++c) cells_[0][c].text = headers[c];
  widths_.assign(headers.size(), 60);
  // A missing or negative width leaves 60: three headers with widths 80, -1 give 80, 60, 60.
  for (std::size_t c = 0; c < headers.size() && c < widths.size(); ++c)
    if (widths[c] >= 0) widths_[c] = widths[c];
  roles_.assign(headers.size(), SummaryColumnRole::Name);
  Touch();
}

int SummaryGrid::AppendRow() {
  cells_.emplace_back(static_cast<std::size_t>(columns_));
  heights_.push_back(kDefaultRowHeight);
  Touch();
  return RowCount() - 1;
}

void SummaryGrid::InsertRow(int row) {
  // A row past the end appends and a negative one inserts at the top; fixedRows_ stays as it is,
  // so a row inserted above the header pushes a header row into the data.
  const auto at = static_cast<std::size_t>(std::clamp(row, 0, RowCount()));
  cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(at), std::vector<SummaryCell>(static_cast<std::size_t>(columns_)));
  heights_.insert(heights_.begin() + static_cast<std::ptrdiff_t>(at), kDefaultRowHeight);
  Touch();
}

void SummaryGrid::DeleteDataRows() { DeleteRowsFrom(fixedRows_); }

void SummaryGrid::DeleteRowsFrom(int first) {
  // Counts from the top, so 0 drops the header rows too, and a value past the end removes nothing.
  const auto keep = static_cast<std::size_t>(std::clamp(first, 0, RowCount()));
  cells_.resize(keep);
  heights_.resize(keep);
  Touch();
}

void SummaryGrid::AppendColumn(int width, SummaryColumnRole role) {
  ++columns_;
  // Header rows get the new cell as well, with no text until SetText gives it one.
  for (auto& row : cells_) row.emplace_back();
  widths_.push_back(width);
  roles_.push_back(role);
  Touch();
}

void SummaryGrid::SetRowCount(int rows) {
  const auto n = static_cast<std::size_t>(std::max(rows, 0));
  cells_.resize(n, std::vector<SummaryCell>(static_cast<std::size_t>(columns_)));
  heights_.resize(n, kDefaultRowHeight);
  Touch();
}

// Null outside the grid. The pointer can go stale when a column is appended or rows are removed,
// so fetch it again after such a call.
SummaryCell* SummaryGrid::Cell(int row, int column) {
  if (row < 0 || column < 0 || row >= RowCount() || column >= columns_) return nullptr;
  return &cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

const SummaryCell* SummaryGrid::Cell(int row, int column) const {
  return const_cast<SummaryGrid*>(this)->Cell(row, column);
}

std::string SummaryGrid::Text(int row, int column) const {
  const SummaryCell* cell = Cell(row, column);
  return cell ? cell->text : std::string();
}

std::uint32_t SummaryGrid::Data(int row, int column) const {
  const SummaryCell* cell = Cell(row, column);
  return cell ? cell->data : 0;
}

void SummaryGrid::SetText(int row, int column, std::string text) {
  if (SummaryCell* cell = Cell(row, column)) {
    cell->text = std::move(text);
    Touch();
  }
}

void SummaryGrid::SetData(int row, int column, std::uint32_t data) {
  if (SummaryCell* cell = Cell(row, column)) cell->data = data;
}

void SummaryGrid::SetBackground(int row, int column, std::optional<std::uint32_t> colour) {
  if (SummaryCell* cell = Cell(row, column)) {
    cell->background = colour;
    Touch();
  }
}

void SummaryGrid::SetFormat(int row, int column, std::uint32_t format) {
  if (SummaryCell* cell = Cell(row, column)) {
    cell->format = format;
    Touch();
  }
}

SummaryColumnRole SummaryGrid::ColumnRole(int column) const {
  if (column < 0 || column >= static_cast<int>(roles_.size())) return SummaryColumnRole::Name;
  return roles_[static_cast<std::size_t>(column)];
}

void SummaryGrid::SetColumnRole(int column, SummaryColumnRole role) {
  if (column < 0 || column >= static_cast<int>(roles_.size())) return;
  roles_[static_cast<std::size_t>(column)] = role;
  Touch();
}

void SummaryGrid::MarkCalculationAndTotals(int calculation, int firstTotal) {
  if (calculation >= 1) SetColumnRole(calculation, SummaryColumnRole::Calculation);
  // Runs after the calculation, so a column named by both ends as Total. With 6 columns, (3, 4)
  // makes 3 the calculation and 4 and 5 totals; column 0 is never marked.
  for (int c = std::max(firstTotal, 1); c < columns_; ++c) SetColumnRole(c, SummaryColumnRole::Total);
}

int SummaryGrid::RowHeight(int row) const {
  if (row < 0 || row >= RowCount()) return kDefaultRowHeight;
  return heights_[static_cast<std::size_t>(row)];
}

void SummaryGrid::SetRowHeight(int row, int pixels) {
  if (row < 0 || row >= RowCount()) return;
  heights_[static_cast<std::size_t>(row)] = pixels;
  Touch();
}
