// links: geometry
// Ear clipping of the largest polygon the area takeoff takes: 199 corners
// of a star at site coordinates (every other corner a reflex one, so most
// corners are tried several times before they are clipped); and an L of
// 8 m × 8 m less 4 m × 4 m at 1/50 with a corner every 2 mm along its
// sides (160 corners, all but six of them straight, the inner corner on
// the line between two outer ones).  Finishing a polygon must stay
// immediate: well under 0.1 s.  And a flood fill's outline of many
// corners: a room of 12 m × 8 m at 1/50 with arcs of 5000 corners in all
// at its corners, every one of its sides compared with the others for a
// crossing.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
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

// The corners in tenths of a millimetre, from (10.1, 20.2).
std::vector<GeoPoint2> StraightCorneredL() {
  const int turns[][2] = {{101, 202}, {901, 202}, {901, 602}, {501, 602}, {501, 1002}, {101, 1002}};
  std::vector<GeoPoint2> l;
  for (int i = 0; i < 6; ++i) {
    const int* a = turns[i];
    const int* b = turns[(i + 1) % 6];
    const int steps = (std::abs(b[0] - a[0]) + std::abs(b[1] - a[1])) / 20;
    for (int k = 0; k < steps; ++k)
      l.push_back({(a[0] + (b[0] - a[0]) * k / steps) / 10.0, (a[1] + (b[1] - a[1]) * k / steps) / 10.0});
  }
  return l;
}

// Four quarter arcs of radius 20 mm at the corners of a 240 × 160 mm room,
// counter-clockwise.
std::vector<GeoPoint2> RoundedRoom() {
  constexpr int kPerArc = 1250;
  const double centres[4][2] = {{220.0, 20.0}, {220.0, 140.0}, {20.0, 140.0}, {20.0, 20.0}};
  std::vector<GeoPoint2> room;
  for (int q = 0; q < 4; ++q)
    for (int i = 0; i < kPerArc; ++i) {
      const double a = 1.5707963267948966 * (q - 1 + static_cast<double>(i) / kPerArc);
      room.push_back({1000.0 + centres[q][0] + 20.0 * std::cos(a), 500.0 + centres[q][1] + 20.0 * std::sin(a)});
    }
  return room;
}

void Triangulate(benchmark::State& state, const std::vector<GeoPoint2>& contour) {
  std::vector<GeoPoint2> triangles;
  for (auto _ : state) {
    triangles.clear();
    benchmark::DoNotOptimize(TriangulatePolygon(contour, &triangles));
  }
  state.counters["triangles"] = static_cast<double>(triangles.size() / 3);
}

void BM_TriangulateStar(benchmark::State& state) { Triangulate(state, Star()); }
BENCHMARK(BM_TriangulateStar)->Unit(benchmark::kMillisecond);

void BM_TriangulateStraightCorneredL(benchmark::State& state) { Triangulate(state, StraightCorneredL()); }
BENCHMARK(BM_TriangulateStraightCorneredL)->Unit(benchmark::kMillisecond);

void BM_TriangulateRoundedRoom(benchmark::State& state) { Triangulate(state, RoundedRoom()); }
BENCHMARK(BM_TriangulateRoundedRoom)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
