// links: summary
// The length bar's recount of a layer with 10,000 and 100,000 takeoff
// dimensions: the pick-up (one row per pen number and sub-item) and the
// subtotals, of measured lengths and risers alone, and with a fifth of the
// runs carrying a count typed into "＆" ("4.0×2"), which are read by the
// evaluator.  The recount of 100,000 must stay well under a tenth of a
// second.  The wiring bar's collection of as many wiring runs: the
// subtotals, the circuit and component cross views and the grand total, of
// measured lengths, risers and runs with a count; it must stay under five
// times the length bar's recount of as many dimensions.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>

#include "catalog/CableList.h"
#include "catalog/DengenList.h"
#include "catalog/KNoList.h"
#include "catalog/PenNameColorNoKikai.h"
#include "catalog/PenNameWidthNoKikai.h"
#include "catalog/PipeList.h"
#include "catalog/WorkFormList.h"
#include "model/CDataSunpou.h"
#include "model/CSunpouZokusei.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "summary/LengthSummary.h"
#include "summary/SummarySources.h"
#include "summary/WiringSummary.h"

namespace {

/// A drawing and the tables, record and wiring catalogues the bars read.
struct Drawing {
  Drawing() {
    sources.doc = &doc;
    sources.pens = &pens;
    sources.subItems = &subItems;
    sources.attributes = &record;
    sources.powerSources = &powerSources;
    sources.circuits = &circuits;
    sources.cables = &cables;
    sources.conduits = &conduits;
    sources.workForms = &workForms;
  }
  CTORMELINDoc doc;
  CPenNameWidthNoKikai pens;
  CPenNameColorNoKikai subItems;
  CSunpouZokusei record;
  CDengenList powerSources;
  CKNoList circuits;
  CCableList cables;
  CPipeList conduits;
  CWorkFormList workForms;
  SummarySources sources;
};

struct Fixture : Drawing {
  Fixture(int dimensions, bool counts) {
    // 60 sizes and 20 sub-items spread over the dimensions, interleaved
    // as a takeoff leaves them: several hundred rows of a few hundred
    // texts each.
    const auto& entries = pens.Entries();
    std::vector<std::uint32_t> sizes;
    for (auto it = entries.lower_bound(1001); it != entries.end() && sizes.size() < 60; ++it) sizes.push_back(it->first);
    const std::vector<CSaimokuItem>& rows = subItems.Rows();
    for (int i = 0; i < dimensions; ++i) {
      auto d = std::make_unique<CDataSunpou>();
      d->flags = 0x10;
      d->line.curveNumber = sizes[static_cast<std::size_t>(i) % sizes.size()];
      d->text.curveNumber = static_cast<std::uint32_t>(rows[static_cast<std::size_t>(i / 7) % 20 * 9].ColorNo);
      d->text.text = i % 5 == 0 ? "1.5H" : counts && i % 5 == 1 ? "4.0×2" : "12.3";
      doc.entities.push_back(std::move(d));
    }
  }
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

// The fixture of a benchmark's size, made once.
template <class F, class... Args>
const F& FixtureOf(const benchmark::State& state, Args... args) {
  static std::map<std::int64_t, std::unique_ptr<F>> made;
  auto& fixture = made[state.range(0)];
  if (!fixture) fixture = std::make_unique<F>(static_cast<int>(state.range(0)), args...);
  return *fixture;
}

void BM_LengthRecount(benchmark::State& state) { Recount(state, FixtureOf<Fixture>(state, false)); }
BENCHMARK(BM_LengthRecount)->Arg(10000)->Arg(100000)->ArgName("dimensions")->Unit(benchmark::kMillisecond);

void BM_LengthRecountWithCounts(benchmark::State& state) { Recount(state, FixtureOf<Fixture>(state, true)); }
BENCHMARK(BM_LengthRecountWithCounts)->Arg(100000)->ArgName("dimensions")->Unit(benchmark::kMillisecond);

struct WiringFixture : Drawing {
  explicit WiringFixture(int runs) {
    // 4 power sources, 12 circuits, 6 cables (three of them composite) in
    // 3 conduits of 2 work forms, interleaved as a takeoff leaves them; a
    // tenth of the runs risers, a fifth with a count.
    const std::uint16_t cableNos[] = {20101, 20102, 20103, 20221, 20222, 20223};
    const std::uint16_t conduitNos[] = {10100, 10101, 10200};
    for (int i = 0; i < runs; ++i) {
      const auto n = static_cast<unsigned>(i);
      const std::uint16_t conduit = conduitNos[n / 3 % 3];
      SunpouGroupCode::WiringCode1 first;
      first.cable = cableNos[n % 6];
      first.protectionGroup = conduits.FindByNo(conduit)->groupCode;
      first.circuit = static_cast<std::uint8_t>(1 + n / 11 % 12);
      first.powerGroup = static_cast<std::uint8_t>(1 + n / 5 % 4);
      SunpouGroupCode::WiringCode2 second;
      second.protection = conduit;
      second.detail = static_cast<std::uint8_t>(1 + n / 7 % 2);
      second.basePoint = static_cast<std::uint8_t>(n % 20);
      auto d = std::make_unique<CDataSunpou>();
      d->flags = kWiringDimensionFlag;
      d->text.curveNumber = first.Encode();
      d->line.curveNumber = second.Encode();
      d->text.text = i % 10 == 0 ? "1.5H" : i % 5 == 1 ? "4.0×3" : "12.3";
      doc.entities.push_back(std::move(d));
    }
  }
};

void BM_WiringCollection(benchmark::State& state) {
  const WiringFixture& fixture = FixtureOf<WiringFixture>(state);
  WiringSummary summary;
  for (auto _ : state) {
    summary.ResetTables();
    int skipped = 0;
    summary.CollectWiring(fixture.sources, &skipped);
    benchmark::DoNotOptimize(summary.Grid(WiringSummary::kGrandTotalView).RowCount());
  }
  state.counters["subtotal_rows"] = summary.Grid(WiringSummary::kSubtotalView).DataRowCount();
  state.counters["grand_total_rows"] = summary.Grid(WiringSummary::kGrandTotalView).DataRowCount();
}
BENCHMARK(BM_WiringCollection)->Arg(10000)->Arg(100000)->ArgName("runs")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
