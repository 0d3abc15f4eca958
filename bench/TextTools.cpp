// links: model
// The document-wide text tools over a drawing of 200,000 texts: a width
// conversion that changes every text, one that changes none, and a
// substring replacement over every text (all selected).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/CDataMoji.h"
#include "model/CJwwDoc.h"

namespace {

constexpr int kTexts = 200000;

/// Texts such as "配管１２Ａ 3" with full-width digits, all selected.
void Fill(CJwwDoc& doc) {
  doc.entities.reserve(kTexts);
  for (int i = 0; i < kTexts; ++i) {
    auto text = std::make_unique<CDataMoji>("配管１２Ａ " + std::to_string(i % 100), 0, i % 1000, i / 1000.0, 2.5,
                                            2.5, 0, 0, 0);
    text->selected = 1;
    doc.entities.push_back(std::move(text));
  }
}

void BM_ConvertEveryText200k(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    CJwwDoc doc;
    Fill(doc);
    state.ResumeTiming();
    benchmark::DoNotOptimize(doc.ConvertCharacters(0, {}));
  }
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_ConvertEveryText200k)->Unit(benchmark::kMillisecond);

void BM_ConvertNoText200k(benchmark::State& state) {
  CJwwDoc doc;
  Fill(doc);
  for (auto _ : state) benchmark::DoNotOptimize(doc.ConvertCharacters(9, {}));
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_ConvertNoText200k)->Unit(benchmark::kMillisecond);

void BM_ReplaceSubstrings200k(benchmark::State& state) {
  CJwwDoc doc;
  Fill(doc);
  bool forth = true;
  for (auto _ : state) {
    benchmark::DoNotOptimize(forth ? doc.ReplaceSubstrings("配管", "給水") : doc.ReplaceSubstrings("給水", "配管"));
    forth = !forth;
  }
  state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_ReplaceSubstrings200k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
