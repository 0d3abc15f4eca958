// links: model
// Point search and single picks on a drawing of a million entities, the
// rebuild of the spatial index after a change, the index of a drawing of
// many block definitions, and a linear walk over every entity for
// comparison.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/CJwwDoc.h"
#include "model/HitList.h"
#include "model/PickIndex.h"
#include "model/PickCandidates.h"
#include "model/PickView.h"

namespace {

constexpr int kEntities = 1000000;
/// A view of 4 pixels per millimetre: 15 pixels are 3.75 mm, 6 are 1.5 mm.
constexpr double kScale = 4.0;

/// A drawing of a million entities on 1000 × 1000 mm: lines, arcs, texts,
/// points and takeoff dimensions, a long line every thousandth entity.
CJwwDoc& Drawing() {
  static CJwwDoc* doc = [] {
    auto* d = new CJwwDoc;
    d->entities.reserve(kEntities);
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> pos(0, 1000), unit(0, 1);
    for (int i = 0; i < kEntities; ++i) {
      const double x = pos(rng), y = pos(rng);
      switch (i % 10) {
        case 3: {
          auto arc = std::make_unique<CDataEnko>(x, y, 0.5 + unit(rng));
          arc->fullCircle = 0;
          arc->arcAngle = 1.5;
          d->entities.push_back(std::move(arc));
          break;
        }
        case 7:
          d->entities.push_back(std::make_unique<CDataMoji>("配管 20A", 0, x, y, 2.5, 2.5, 0, 0, 0));
          break;
        case 9: {
          auto point = std::make_unique<CDataTen>();
          point->x = x;
          point->y = y;
          d->entities.push_back(std::move(point));
          break;
        }
        case 5: {
          auto dim = std::make_unique<CDataSunpou>();
          dim->line = CDataSen(x, y, x + 3, y);
          dim->line.flags = 0x2000;
          dim->text = CDataMoji("3.0", 0, x, y + 0.5, 2, 2, 0, 0, 0);
          d->entities.push_back(std::move(dim));
          break;
        }
        default:
          if (i % 1000 == 0)
            d->entities.push_back(std::make_unique<CDataSen>(x, 0, 1000 - x, 1000));
          else
            d->entities.push_back(std::make_unique<CDataSen>(x, y, x + 2 * unit(rng), y + 2 * unit(rng)));
      }
    }
    return d;
  }();
  return *doc;
}

/// The drawing with its spatial index built, so that a benchmark run on
/// its own (with a filter) does not time the first build in its first
/// iteration.
CJwwDoc& IndexedDrawing() {
  CJwwDoc& doc = Drawing();
  CHitList hits;
  doc.PickAtPoint(0, hits, 0, 0, kPickTolerancePx / kScale, true);
  return doc;
}

std::vector<std::pair<double, double>> Cursors() {
  std::mt19937 rng(2);
  std::uniform_real_distribution<double> pos(0, 1000);
  std::vector<std::pair<double, double>> cursors(1024);
  for (auto& c : cursors) c = {pos(rng), pos(rng)};
  return cursors;
}

PickView View() {
  PickView view;
  view.scaleX = kScale;
  view.scaleY = -kScale;
  view.windowLeft = 0;
  view.windowRight = 1000;
  view.windowTop = 1000;
  view.windowBottom = 0;
  view.gridShown = true;  // pitch 10 mm at 4 per mm: the grid takes part
  return view;
}

void BM_FindSearchPoint(benchmark::State& state) {
  CJwwDoc& doc = Drawing();
  const PickView view = View();
  const auto cursors = Cursors();
  const double tolerance = kSearchPointTolerancePx / kScale;
  std::size_t i = 0;
  CPickCandidates holder;
  double warmX = 0, warmY = 0;
  doc.FindSearchPoint(holder, view, 0, 0, tolerance, {}, &warmX, &warmY);  // builds the index
  holder.Clear();
  for (auto _ : state) {
    const auto [x, y] = cursors[i++ % cursors.size()];
    double ox = 0, oy = 0;
    benchmark::DoNotOptimize(doc.FindSearchPoint(holder, view, x, y, tolerance, {}, &ox, &oy));
    holder.Clear();
  }
}
BENCHMARK(BM_FindSearchPoint)->Unit(benchmark::kMicrosecond);

void BM_PickAtPoint(benchmark::State& state) {
  CJwwDoc& doc = IndexedDrawing();
  const auto cursors = Cursors();
  const double tolerance = kPickTolerancePx / kScale;
  std::size_t i = 0;
  for (auto _ : state) {
    const auto [x, y] = cursors[i++ % cursors.size()];
    CHitList hits;
    benchmark::DoNotOptimize(doc.PickAtPoint(0, hits, x, y, tolerance, true));
  }
}
BENCHMARK(BM_PickAtPoint)->Unit(benchmark::kMicrosecond);

void BM_SelectLineAtPoint(benchmark::State& state) {
  CJwwDoc& doc = IndexedDrawing();
  const auto cursors = Cursors();
  const double tolerance = kPickTolerancePx / kScale;
  std::size_t i = 0;
  for (auto _ : state) {
    const auto [x, y] = cursors[i++ % cursors.size()];
    CHitList hits;
    benchmark::DoNotOptimize(doc.SelectLineAtPoint(hits, x, y, tolerance, true));
  }
}
BENCHMARK(BM_SelectLineAtPoint)->Unit(benchmark::kMicrosecond);

void BM_CollectHitsAtPoint(benchmark::State& state) {
  CJwwDoc& doc = IndexedDrawing();
  const auto cursors = Cursors();
  const double tolerance = kCommandHitTolerancePx / kScale;
  std::size_t i = 0;
  for (auto _ : state) {
    const auto [x, y] = cursors[i++ % cursors.size()];
    CHitList hits;
    benchmark::DoNotOptimize(doc.CollectHitsAtPoint(0, hits, x, y, tolerance, false));
  }
}
BENCHMARK(BM_CollectHitsAtPoint)->Unit(benchmark::kMicrosecond);

/// The first pick after an edit rebuilds the index.
void BM_PickAfterEdit(benchmark::State& state) {
  CJwwDoc& doc = Drawing();
  const double tolerance = kPickTolerancePx / kScale;
  for (auto _ : state) {
    doc.InvalidatePickIndex();
    CHitList hits;
    benchmark::DoNotOptimize(doc.PickAtPoint(0, hits, 500, 500, tolerance, true));
  }
}
BENCHMARK(BM_PickAfterEdit)->Unit(benchmark::kMillisecond)->Iterations(5);

/// The index of a drawing of 100,000 definitions, each shown by one
/// insertion of its own.
void BM_BuildIndexOfManyDefinitions(benchmark::State& state) {
  constexpr std::uint32_t kDefinitions = 100'000;
  CJwwDoc doc;
  for (std::uint32_t n = 0; n < kDefinitions; ++n) {
    auto definition = std::make_unique<CDataList>();
    definition->blockNumber = n;
    definition->members.push_back(std::make_unique<CDataSen>(0, 0, 0.1, 0));
    doc.blocks.push_back(std::move(definition));
    auto insertion = std::make_unique<CDataBlock>();
    insertion->blockNumber = n;
    insertion->insertX = (n % 400) / 4.0;
    insertion->insertY = (n / 400) * 0.4;
    doc.entities.push_back(std::move(insertion));
  }
  PickIndex index;
  std::uint64_t generation = 0;
  for (auto _ : state) {
    index.Build(doc.entities, doc.blocks, ++generation);
    benchmark::DoNotOptimize(index.EntityCount());
  }
}
BENCHMARK(BM_BuildIndexOfManyDefinitions)->Unit(benchmark::kMillisecond);

/// Every entity's hit test, as a walk without the index does it.
void BM_LinearHitWalk(benchmark::State& state) {
  CJwwDoc& doc = Drawing();
  const double tolerance = kPickTolerancePx / kScale;
  for (auto _ : state) {
    CHitList hits;
    benchmark::DoNotOptimize(CollectHitsInList(hits, doc.entities, doc.blocks, 500, 500, tolerance));
  }
}
BENCHMARK(BM_LinearHitWalk)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
