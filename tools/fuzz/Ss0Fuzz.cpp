// libFuzzer target over the length bar's summary files (".ss0"): a file is
// loaded as "読込" loads it, its rows are totalled and the table of the
// totals is built.  A file that loads also loads after the totals were
// saved over it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzFile.h"
#include "SummaryFuzzSources.h"
#include "summary/LengthSummary.h"
#include "summary/SummaryTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::SummaryFuzzSources sources;
  const std::string path = fuzz::WriteInput(data, size, "1F-配管.ss0");
  LengthSummary summary;
  if (!summary.ReadSummaryFile(path, LengthSummary::kSubtotalView)) return 0;
  summary.TotalLoadedRows(sources.Sources());
  BuildSummaryTable(summary.CurrentGrid(), summary.TableLayout(sources.Sources()), 0, 0);
  if (summary.WriteSummaryFile(path, LengthSummary::kSubtotalView)) {
    LengthSummary again;
    if (!again.ReadSummaryFile(path, LengthSummary::kSubtotalView)) std::abort();
  }
  return 0;
}
