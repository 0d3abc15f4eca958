#pragma once
/// The totals of the rows loaded from summary files, as the length and
/// duct bars make them: one row per label and size, the calculations
/// joined and summed.

#include <cstdint>
#include <string>
#include <vector>

class SummaryGrid;
struct SummarySources;

/// A loaded row as the totals take it.
struct LoadedTotalRow {
  std::string label;
  std::string size;
  std::string calculation;
  double value = 0.0;
  /// Written beside the label and the size of a total row whose size this
  /// row brought in first, and the pen number whose colour the size takes.
  std::uint32_t labelCode = 0;
  std::uint32_t sizeCode = 0;
  std::uint32_t colourPen = 0;
};

/// The text of a cell of loaded rows; " " for an empty cell.
std::string LoadedCellText(const SummaryGrid& grid, int row, int column);

/// Appends a total row for each label and size of `rows` (both in the
/// order they first stand): label, size, their calculations joined by "+"
/// (a blank one, of a row of 0, adds no term) and the plain sum, the
/// calculation and sum left empty (and the row `rowHeight` high otherwise)
/// when the sum is 0.
/// The size cell takes the colour of its pen number.
void AppendLoadedTotals(SummaryGrid& grid, const std::vector<LoadedTotalRow>& rows, const SummarySources& sources,
                        int rowHeight);
