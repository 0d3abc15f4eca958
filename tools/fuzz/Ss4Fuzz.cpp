// libFuzzer target over the duct bar's summary files (".ss4"): a file is
// loaded as "読込" loads it, its rows are totalled per duct kind and the
// table of the totals is built.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzFile.h"
#include "SummaryFuzzSources.h"
#include "summary/DuctSummary.h"
#include "summary/SummaryTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::SummaryFuzzSources sources;
  const std::string path = fuzz::WriteInput(data, size, "1F-ダクト.ss4");
  DuctSummary summary;
  if (!summary.ReadSummaryFile(path, DuctSummary::kSubtotalView, sources.Sources().pens)) return 0;
  if (!summary.TotalLoadedRows(sources.Sources())) return 0;
  BuildSummaryTable(summary.CurrentGrid(), summary.TableLayout(sources.Sources()), 0, 0);
  if (summary.WriteSummaryFile(path, DuctSummary::kSubtotalView)) {
    DuctSummary again;
    if (!again.ReadSummaryFile(path, DuctSummary::kSubtotalView, sources.Sources().pens)) std::abort();
  }
  return 0;
}
