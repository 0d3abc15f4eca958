// libFuzzer target over the quantity bar's summary files (".ss2"): a file
// is loaded as "読込" loads it, its rows are totalled and the table of the
// totals is built.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzFile.h"
#include "SummaryFuzzSources.h"
#include "summary/QuantitySummary.h"
#include "summary/SummaryTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::SummaryFuzzSources sources;
  const std::string path = fuzz::WriteInput(data, size, "1F-器具.ss2");
  QuantitySummary summary;
  const int before = summary.Grid(QuantitySummary::kPickupView).RowCount();
  if (!summary.ReadSummaryFile(path, QuantitySummary::kPickupView)) return 0;
  summary.TotalLoadedRows(sources.Sources(), summary.Grid(QuantitySummary::kPickupView).RowCount() - before);
  BuildSummaryTable(summary.CurrentGrid(), summary.TableLayout(sources.Sources()), 0, 0);
  if (summary.WriteSummaryFile(path, QuantitySummary::kTotalView)) {
    QuantitySummary again;
    if (!again.ReadSummaryFile(path, QuantitySummary::kPickupView)) std::abort();
  }
  return 0;
}
