// links: model
// Reading quantity texts that hold long runs of the input method's minus
// forms: 349,000 "ー" before "３" (each one a minus) read by the evaluator
// and composed by a paste of quantity texts.  Both read the text once
// through, however many signs it holds.

#include <benchmark/benchmark.h>

#include <string>

#include "geometry/util/Expression.h"
#include "model/QuantityText.h"

namespace {

constexpr int kSigns = 349000;

std::string LongMinusRun() {
  std::string text;
  text.reserve(kSigns * 3 + 3);
  for (int i = 0; i < kSigns; ++i) text += "ー";
  return text + "３";
}

void BM_EvaluateLongMinusRun(benchmark::State& state) {
  const std::string text = LongMinusRun();
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateQuantityText(text));
}
BENCHMARK(BM_EvaluateLongMinusRun)->Unit(benchmark::kMillisecond);

void BM_PasteLongMinusRun(benchmark::State& state) {
  const std::string text = LongMinusRun();
  for (auto _ : state) benchmark::DoNotOptimize(PastedQuantityText("照明", "A", text));
}
BENCHMARK(BM_PasteLongMinusRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
