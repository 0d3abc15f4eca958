// links: commands
// The whole flood fill of one click as the fill command runs it: a room of
// four walls among 10,000 loose segments (short lines scattered around it,
// some crossing each other), all offered to the outline search, the
// outline split into triangles and made into solids.  The fill must stay
// interactive: well under 0.2 s.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "commands/SolidTriangles.h"
#include "model/CData.h"

namespace {

constexpr int kLoose = 10000;

std::vector<CGeoLine> RoomAmongLooseLines() {
  std::vector<CGeoLine> lines = {
      {0, 0, 1000, 0}, {1000, 0, 1000, 600}, {1000, 600, 0, 600}, {0, 600, 0, 0}};
  std::mt19937 random(35);
  std::uniform_real_distribution<double> place(-4000, 5000), turn(0, 6.283185307), length(5, 60);
  while (static_cast<int>(lines.size()) < kLoose + 4) {
    const double x = place(random), y = place(random), a = turn(random), l = length(random);
    const double x2 = x + l * std::cos(a), y2 = y + l * std::sin(a);
    // Outside the room and clear of its walls.
    const auto near = [](double u, double v) { return u > -80 && u < 1080 && v > -80 && v < 680; };
    if (near(x, y) || near(x2, y2)) continue;
    lines.emplace_back(x, y, x2, y2);
  }
  return lines;
}

void BM_FillRoomAmongLooseSegments(benchmark::State& state) {
  const std::vector<CGeoLine> lines = RoomAmongLooseLines();
  for (auto _ : state) {
    RegionFill fill = FillRegion(lines, {420, 270}, 0x80FF0000u);
    if (fill.result != RegionFill::Result::Filled || fill.solids.size() != 2) {
      state.SkipWithError("room not filled");
      break;
    }
    benchmark::DoNotOptimize(fill.solids.data());
  }
  state.counters["segments"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_FillRoomAmongLooseSegments)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
