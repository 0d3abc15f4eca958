// libFuzzer target over the wiring bar's grand-total files (".et2", the
// only wiring summary file that is read back): a file is loaded as "読込"
// loads it, its rows are totalled per material and the table of the totals
// is built.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzFile.h"
#include "SummaryFuzzSources.h"
#include "summary/SummaryTable.h"
#include "summary/WiringSummary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::SummaryFuzzSources sources;
  const std::string path = fuzz::WriteInput(data, size, "1F-電灯.et2");
  WiringSummary summary;
  summary.ResetTotalTable();
  if (!summary.ReadEt2File(path, sources.Sources())) return 0;
  summary.TotalLoadedRows(sources.Sources());
  BuildSummaryTable(summary.CurrentGrid(), summary.TableLayout(sources.Sources()), 0, 0);
  return 0;
}
