// links: geometry
// Ear clipping of the largest polygon the area takeoff takes: 199 corners
// of a star at site coordinates (every other corner a reflex one, so most
// corners are tried several times before they are clipped).  Finishing a
// polygon must stay immediate: well under 0.1 s.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "geometry/Triangulate.h"

namespace {

constexpr int kCorners = 199;

std::vector<GeoPoint2> Star() {
  std::vector<GeoPoint2> star;
  for (int i = 0; i < kCorners; ++i) {
    const double a = 6.283185307179586 * i / kCorners;
    const double r = i % 2 ? 180.0 : 300.0;
    star.push_back({12000.0 + r * std::cos(a), 8000.0 + r * std::sin(a)});
  }
  return star;
}

void BM_TriangulateStar(benchmark::State& state) {
  const std::vector<GeoPoint2> star = Star();
  std::vector<GeoPoint2> triangles;
  for (auto _ : state) {
    triangles.clear();
    benchmark::DoNotOptimize(TriangulatePolygon(star, &triangles));
  }
  state.counters["triangles"] = static_cast<double>(triangles.size() / 3);
}
BENCHMARK(BM_TriangulateStar)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
