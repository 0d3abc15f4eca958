// The total rows of loaded summary files.
#include "summary/LoadedTotals.h"

#include <string_view>
#include <unordered_map>
#include <utility>

#include "catalog/PenNameWidthNoKikai.h"
#include "geometry/util/CompensatedSum.h"
#include "geometry/util/NumberFormat.h"
#include "summary/KeyGroups.h"
#include "summary/SummaryFiles.h"
#include "summary/SummaryGrid.h"
#include "summary/SummarySources.h"

std::string LoadedCellText(const SummaryGrid& grid, int row, int column) {
  std::string text = grid.Text(row, column);
  return text.empty() ? std::string(" ") : text;
}

void AppendLoadedTotals(SummaryGrid& grid, const std::vector<LoadedTotalRow>& rows, const SummarySources& sources,
                        int rowHeight) {
  // Keys and map hold views and pointers into `rows`, not copies, so `rows` must stay unchanged
  // until the last total row is written.
  std::vector<std::pair<std::string_view, std::string_view>> keys;
  keys.reserve(rows.size());
  // The first row of each size brings the codes of its total rows.
  std::unordered_map<std::string_view, const LoadedTotalRow*> sizes;
  for (const LoadedTotalRow& row : rows) {
    keys.emplace_back(row.label, row.size);
    sizes.try_emplace(row.size, &row);
  }
  for (const std::vector<std::size_t>& group : GroupByTwoKeys(keys)) {
    std::string joined;
    CompensatedSum sum;
    for (const std::size_t i : group) {
      const LoadedTotalRow& row = rows[i];
      sum.Add(row.value);
      // A row of 0, loaded without a calculation, adds no term.
      if (IsBlankText(row.calculation)) continue;
      if (!joined.empty()) joined += "+";
      joined += row.calculation;
    }
    const std::string& label = rows[group.front()].label;
    // The codes come from the first row of the size, whatever its label. If A/50 brings size code
    // 3 and B/50 later brings 7, both total rows carry 3.
    const LoadedTotalRow* size = sizes.at(rows[group.front()].size);
    const int r = grid.AppendRow();
    grid.SetText(r, 1, label);
    grid.SetData(r, 1, size->labelCode);
    grid.SetText(r, 2, size->size);
    grid.SetData(r, 2, size->sizeCode);
    // The sum decides, not the joined text: values 5 and -5 leave calculation and quantity empty
    // although terms were joined. Heading rows, worth 0, pass the same way and keep only their
    // label.
    if (sum.Value() != 0.0) {
      grid.SetText(r, 3, joined);
      grid.SetText(r, 4, FormatDecimalValue(sum.Value()));
      grid.SetRowHeight(r, rowHeight);
    }
    // Without a pen table the totals are still written, just without colour; colour number 0 also
    // means none.
    if (sources.pens)
      if (const int colour = sources.pens->GetColorNo(size->colourPen); colour != 0)
        grid.SetBackground(r, 2, sources.Colour(colour));
  }
}
