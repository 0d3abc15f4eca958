// The total rows of loaded summary files.
#include "summary/LoadedTotals.h"

#include <algorithm>

#include "catalog/PenNameWidthNoKikai.h"
#include "geometry/util/CompensatedSum.h"
#include "geometry/util/NumberFormat.h"
#include "summary/SummaryGrid.h"
#include "summary/SummarySources.h"

std::string LoadedCellText(const SummaryGrid& grid, int row, int column) {
  std::string text = grid.Text(row, column);
  return text.empty() ? std::string(" ") : text;
}

void AppendLoadedTotals(SummaryGrid& grid, const std::vector<LoadedTotalRow>& rows, const SummarySources& sources,
                        int rowHeight) {
  std::vector<std::string> labels;
  std::vector<const LoadedTotalRow*> sizes;
  for (const LoadedTotalRow& row : rows) {
    if (std::find(labels.begin(), labels.end(), row.label) == labels.end()) labels.push_back(row.label);
    if (std::none_of(sizes.begin(), sizes.end(), [&](const LoadedTotalRow* s) { return s->size == row.size; }))
      sizes.push_back(&row);
  }
  for (const std::string& label : labels) {
    for (const LoadedTotalRow* size : sizes) {
      std::string joined;
      CompensatedSum sum;
      for (const LoadedTotalRow& row : rows) {
        if (!row.counts || row.label != label || row.size != size->size) continue;
        if (!joined.empty()) joined += "+";
        joined += row.calculation;
        sum.Add(row.value);
      }
      if (joined.empty()) continue;
      const int r = grid.AppendRow();
      grid.SetText(r, 1, label);
      grid.SetData(r, 1, size->labelCode);
      grid.SetText(r, 2, size->size);
      grid.SetData(r, 2, size->sizeCode);
      if (sum.Value() != 0.0) {
        grid.SetText(r, 3, joined);
        grid.SetText(r, 4, FormatDecimalValue(sum.Value()));
        grid.SetRowHeight(r, rowHeight);
      }
      if (sources.pens)
        if (const int colour = sources.pens->GetColorNo(size->colourPen); colour != 0)
          grid.SetBackground(r, 2, sources.Colour(colour));
    }
  }
}
