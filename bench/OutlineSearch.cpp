// links: geometry
// The outline search of the flood fill on a large selection: a 10 × 10 grid
// of rooms drawn the way real drawings are, 10,000 segments in all: every
// grid line as one long wall sticking out past the outer rooms, every room
// side drawn again on its own with overhangs (plus an exact and a reversed
// copy, which the generator rejects), and short stubs into the rooms.  The
// benchmark times the search of the outline around a point in one room.
// Filling the generator is timed on its own.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "geometry/GeoRecords.h"
#include "geometry/PolygonGenerator.h"

namespace {

constexpr int kRooms = 10;
constexpr int kSegments = 10000;
constexpr double kRoom = 300000.0;  // 30 drawing units in 1/10,000 units
constexpr double kOverhang = 0.1 * kRoom;

std::vector<CGeoLine> GridOfRooms() {
  std::vector<CGeoLine> lines;
  const double extent = kRooms * kRoom;
  for (int i = 0; i <= kRooms; ++i) {
    const double c = i * kRoom;
    lines.emplace_back(-kOverhang, c, extent + kOverhang, c);
    lines.emplace_back(c, extent + kOverhang, c, -kOverhang);
  }
  for (int i = 0; i <= kRooms; ++i) {
    for (int k = 0; k < kRooms; ++k) {
      const double c = i * kRoom, a = k * kRoom - kOverhang, b = (k + 1) * kRoom + kOverhang;
      for (const CGeoLine& side : {CGeoLine(a, c, b, c), CGeoLine(c, a, c, b)}) {
        lines.push_back(side);
        lines.push_back(side);                                   // duplicate
        lines.emplace_back(side.x2, side.y2, side.x1, side.y1);  // reversed duplicate
      }
    }
  }
  // Stubs from the bottom and top sides into the rooms.  They touch a wall
  // drawn twice, so they outlive the loose-segment passes and the walk goes
  // into each stub and back out.
  for (int n = 0; static_cast<int>(lines.size()) < kSegments; ++n) {
    const int room = n % (kRooms * kRooms), slot = n / (kRooms * kRooms);
    const double x0 = (room % kRooms) * kRoom, y0 = (room / kRooms) * kRoom;
    const double x = x0 + kRoom * (0.02 + 0.96 * ((slot * 37) % 101) / 101.0);
    if (slot % 2 == 0) {
      lines.emplace_back(x, y0, x, y0 + 0.1 * kRoom);
    } else {
      lines.emplace_back(x, y0 + kRoom, x, y0 + 0.9 * kRoom);
    }
  }
  return lines;
}

void Fill(TPolygonGenerator& g, const std::vector<CGeoLine>& lines) {
  for (const CGeoLine& l : lines) g.AddSegment(l.x1, l.y1, l.x2, l.y2);
}

double Area(const CPolygon& p) {
  double a = 0.0;
  for (int i = 0, j = p.count() - 1; i < p.count(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
  return std::abs(a) / 2.0;
}

void BM_OutlineSearch(benchmark::State& state) {
  const std::vector<CGeoLine> lines = GridOfRooms();
  // A point in a room near the middle of the grid.
  const double x = 4.4 * kRoom, y = 5.3 * kRoom;
  for (auto _ : state) {
    state.PauseTiming();
    TPolygonGenerator g;
    Fill(g, lines);
    state.ResumeTiming();
    const bool found = SearchPolygon(g, x, y);
    benchmark::DoNotOptimize(found);
    state.PauseTiming();
    const bool right = found && g.outline().Contains(x, y) == 1 && std::abs(Area(g.outline()) - kRoom * kRoom) < 1.0;
    state.ResumeTiming();
    if (!right) {
      state.SkipWithError("wrong outline");
      break;
    }
  }
  state.counters["segments"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_OutlineSearch)->Unit(benchmark::kMillisecond);

void BM_AddSegments(benchmark::State& state) {
  const std::vector<CGeoLine> lines = GridOfRooms();
  for (auto _ : state) {
    TPolygonGenerator g;
    Fill(g, lines);
    benchmark::DoNotOptimize(g.segments().data());
  }
}
BENCHMARK(BM_AddSegments)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
