// links: model
// Undo snapshots and restores of a large drawing, and the drawing extent.

#include <benchmark/benchmark.h>

#include <memory>

#include "model/CDataEnko.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CJwwDoc.h"
#include "model/CTORMELINDoc.h"
#include "model/CUndo.h"

namespace {

/// A drawing of lines with an arc and a text every tenth entity.
void Fill(CJwwDoc& doc, int count) {
  doc.entities.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double x = i % 1000, y = i / 1000;
    if (i % 10 == 3) {
      auto arc = std::make_unique<CDataEnko>(x, y, 0.4);
      arc->fullCircle = 0;
      arc->arcAngle = 1.5;
      doc.entities.push_back(std::move(arc));
    } else if (i % 10 == 7) {
      doc.entities.push_back(std::make_unique<CDataMoji>("配管 20A", 0, x, y, 2.5, 2.5, 0, 0, 0));
    } else {
      doc.entities.push_back(std::make_unique<CDataSen>(x, y, x + 0.8, y + 0.5));
    }
    doc.entities.back()->layer = static_cast<std::uint16_t>(i % 16);
  }
}

void BM_UndoSnapshot100k(benchmark::State& state) {
  CTORMELINDoc doc;
  Fill(doc, 100000);
  CUndo undo(doc);
  for (auto _ : state) {
    undo.CheckPoint();
    benchmark::DoNotOptimize(undo.CurrentSnapshot().data());
  }
  state.counters["snapshot_MB"] = static_cast<double>(undo.CurrentSnapshot().size()) / 1e6;
}
BENCHMARK(BM_UndoSnapshot100k)->Unit(benchmark::kMillisecond);

// One undo restores the state before the last edit from its snapshot; the
// following redo restores the edit, so each iteration times two restores.
void BM_UndoRedo100k(benchmark::State& state) {
  CTORMELINDoc doc;
  Fill(doc, 100000);
  doc.ResetHistory();
  doc.AddEntity(std::make_unique<CDataSen>(0, 0, 1, 1), 0, 0, 0);
  for (auto _ : state) {
    doc.Undo();
    doc.Redo();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_UndoRedo100k)->Unit(benchmark::kMillisecond);

void BM_Extent1M(benchmark::State& state) {
  CJwwDoc doc;
  Fill(doc, 1000000);
  for (auto _ : state) benchmark::DoNotOptimize(doc.ComputeExtent());
  state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_Extent1M)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
