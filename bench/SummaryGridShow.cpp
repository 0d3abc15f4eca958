// links: summary_ui
// Showing a summary grid of 100,000 rows (a loaded ".ss2" at the size
// limit holds 135,000): the view takes the grid's cells, sizes its columns
// to their texts and each row to its height, and paints.  Rows of two
// heights alternate, as the totals of loaded files leave them.  It must
// stay under a second.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "summary/SummaryGrid.h"
#include "summary/ui/SummaryGridView.h"

namespace {

void Fill(SummaryGrid& grid, int rows) {
  grid.Reset({"", "名称", "規格寸法", "計　算", "数量"}, {20, 100, 85, 115, 50});
  for (int k = 0; k < rows; ++k) {
    const int r = grid.AppendRow();
    grid.SetText(r, 1, "照明器具" + std::to_string(k % 500));
    grid.SetText(r, 2, "A" + std::to_string(k % 37));
    grid.SetText(r, 3, "[plan]12.5+4.0×2+" + std::to_string(k));
    grid.SetFormat(r, 3, kCellWordBreak);
    grid.SetText(r, 4, std::to_string(k) + ".5");
    if (k % 2 == 0) grid.SetRowHeight(r, 50);
  }
}

void BM_ShowSummaryGrid(benchmark::State& state) {
  SummaryGrid grid;
  grid.Reset({"", "名称", "規格寸法", "計　算", "数量"}, {20, 100, 85, 115, 50});
  SummaryGridView view(grid, nullptr);
  view.resize(500, 700);
  view.show();
  QApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    grid.DeleteDataRows();
    view.Refresh();
    QApplication::processEvents();
    Fill(grid, static_cast<int>(state.range(0)));
    state.ResumeTiming();
    view.Refresh();
    QApplication::processEvents();
  }
  state.counters["rows"] = grid.DataRowCount();
}
BENCHMARK(BM_ShowSummaryGrid)->Arg(10000)->Arg(30000)->Arg(100000)->ArgName("rows")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
