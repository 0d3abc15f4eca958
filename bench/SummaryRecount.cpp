// links: summary
// The length bar's recount of a layer with 100,000 takeoff dimensions:
// the pick-up (one row per pen number and sub-item) and the subtotals, of
// measured lengths and risers alone, and with a fifth of the runs carrying
// a count typed into "＆" ("4.0×2"), which are read by the evaluator.
// The recount must stay well under a tenth of a second.

#include <benchmark/benchmark.h>

#include <memory>

#include "catalog/PenNameColorNoKikai.h"
#include "catalog/PenNameWidthNoKikai.h"
#include "model/CDataSunpou.h"
#include "model/CSunpouZokusei.h"
#include "model/CTORMELINDoc.h"
#include "summary/LengthSummary.h"
#include "summary/SummarySources.h"

namespace {

constexpr int kDimensions = 100000;

struct Fixture {
  explicit Fixture(bool counts) {
    // 60 sizes and 20 sub-items spread over the dimensions, interleaved
    // as a takeoff leaves them: several hundred rows of a few hundred
    // texts each.
    const auto& entries = pens.Entries();
    std::vector<std::uint32_t> sizes;
    for (auto it = entries.lower_bound(1001); it != entries.end() && sizes.size() < 60; ++it) sizes.push_back(it->first);
    const std::vector<CSaimokuItem>& rows = subItems.Rows();
    for (int i = 0; i < kDimensions; ++i) {
      auto d = std::make_unique<CDataSunpou>();
      d->flags = 0x10;
      d->line.curveNumber = sizes[static_cast<std::size_t>(i) % sizes.size()];
      d->text.curveNumber = static_cast<std::uint32_t>(rows[static_cast<std::size_t>(i / 7) % 20 * 9].ColorNo);
      d->text.text = i % 5 == 0 ? "1.5H" : counts && i % 5 == 1 ? "4.0×2" : "12.3";
      doc.entities.push_back(std::move(d));
    }
    sources.doc = &doc;
    sources.pens = &pens;
    sources.subItems = &subItems;
    sources.attributes = &record;
  }
  CTORMELINDoc doc;
  CPenNameWidthNoKikai pens;
  CPenNameColorNoKikai subItems;
  CSunpouZokusei record;
  SummarySources sources;
};

void Recount(benchmark::State& state, const Fixture& fixture) {
  LengthSummary summary;
  for (auto _ : state) {
    summary.ResetTables();
    summary.CollectLengthTakeoff(fixture.sources, true);
    summary.BuildSubtotals(fixture.sources);
    benchmark::DoNotOptimize(summary.Grid(1).RowCount());
  }
  state.counters["pickup_rows"] = summary.Grid(0).DataRowCount();
  state.counters["subtotal_rows"] = summary.Grid(1).DataRowCount();
}

void BM_LengthRecount(benchmark::State& state) {
  static const Fixture fixture(false);
  Recount(state, fixture);
}
BENCHMARK(BM_LengthRecount)->Unit(benchmark::kMillisecond);

void BM_LengthRecountWithCounts(benchmark::State& state) {
  static const Fixture fixture(true);
  Recount(state, fixture);
}
BENCHMARK(BM_LengthRecountWithCounts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
