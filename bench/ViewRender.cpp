// links: shell app
// One view update of a full-HD drawing view on a drawing of 100,000
// entities (90,000 lines, 5,000 arcs, 5,000 texts on an A1 sheet): the
// rendering into the cached picture, the repaint from that cache, one
// wheel notch (zoom and rendering), the rendering of a window of a
// sixteenth of the sheet, and one arrow-key pan (a quarter of the view)
// with the whole sheet and with a sixteenth of it in the window; and the
// arrow-key pan over a drawing of 400,000 entities whose points are marks
// (lines, marks, points, texts, nested blocks), which draw with the pen
// the entity before them left.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <random>
#include <string>

#include "app/CommandTable.h"
#include "geometry/util/Settings.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataTen.h"
#include "model/CTORMELINDoc.h"
#include "shell/CTORMELINView.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/MouseListener.h"

namespace {

void FillDrawing(CTORMELINDoc& doc) {
  std::mt19937 rng(1);
  std::uniform_real_distribution<double> x(-420, 420), y(-297, 297), d(-30, 30), r(1, 20);
  std::uniform_int_distribution<int> colour(1, 9), type(1, 9);
  doc.PaperSize = 1;  // A1
  for (int i = 0; i < 90000; ++i) {
    auto line = std::make_unique<CDataSen>();
    line->startX = x(rng);
    line->startY = y(rng);
    line->endX = line->startX + d(rng);
    line->endY = line->startY + d(rng);
    line->penColour = static_cast<std::uint16_t>(colour(rng));
    line->penStyle = static_cast<std::uint8_t>(type(rng));
    doc.entities.push_back(std::move(line));
  }
  for (int i = 0; i < 5000; ++i) {
    doc.entities.push_back(std::make_unique<CDataEnko>(x(rng), y(rng), r(rng)));
  }
  for (int i = 0; i < 5000; ++i) {
    auto text = std::make_unique<CDataMoji>();
    text->startX = x(rng);
    text->startY = y(rng);
    text->endX = text->startX + 12;
    text->endY = text->startY;
    text->text = "配管 20A " + std::to_string(i);
    doc.entities.push_back(std::move(text));
  }
}

struct Fixture {
  explicit Fixture(void (*fill)(CTORMELINDoc&) = FillDrawing) {
    fill(doc);
    view.SetDocument(&doc);
    view.resize(1920, 1080);
    view.OnInitialUpdate();
  }
  CTORMELINDoc doc;
  CTORMELINView view;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_RenderView(benchmark::State& state) {
  Fixture& f = Shared();
  f.view.OnUpdate(1);
  for (auto _ : state) {
    f.view.RenderView();
    benchmark::DoNotOptimize(f.view.CachedBitmap().constBits());
  }
}
BENCHMARK(BM_RenderView)->Unit(benchmark::kMillisecond);

// What every repaint without a change of the drawing costs: the cached
// picture with the prompt box and a rubber band over it.
void BM_RepaintFromCache(benchmark::State& state) {
  Fixture& f = Shared();
  f.view.OnUpdate(1);
  PreviewOverlay band;
  band.polylines.push_back({{{100, 100}, {100, 600}, {900, 600}, {900, 100}, {100, 100}}, 0xFFC88040, 2.0, false});
  f.view.SetOverlay(band);
  for (auto _ : state) {
    QImage shown = f.view.ComposedImage();
    benchmark::DoNotOptimize(shown.constBits());
  }
  f.view.ClearOverlay();
}
BENCHMARK(BM_RepaintFromCache)->Unit(benchmark::kMillisecond);

// One wheel notch: the zoom about the pointer and the rendering it asks
// for; alternately in and out so that the window stays on the sheet.
void BM_WheelNotch(benchmark::State& state) {
  Fixture& f = Shared();
  f.view.OnUpdate(1);
  std::uint32_t now = 0;
  f.view.SetClock([&now] { return now; });
  MouseListener* command = f.view.CurrentCommand();
  command->OnMouseMove(0, 960, 540);
  bool in = true;
  for (auto _ : state) {
    now += 1000;
    command->OnMouseWheel(0, in ? -120 : 120, 960, 540);
    in = !in;
    QImage shown = f.view.ComposedImage();
    benchmark::DoNotOptimize(shown.constBits());
  }
}
BENCHMARK(BM_WheelNotch)->Unit(benchmark::kMillisecond);

/// The window of a sixteenth of the fitted sheet (a quarter of its width
/// and height) about the sheet's centre.
void ZoomToASixteenth(Fixture& f) {
  f.view.OnUpdate(1);
  TDPrnCanvas2d& canvas = f.view.Canvas();
  const double cx = (canvas.WindowLeft() + canvas.WindowRight()) / 2;
  const double cy = (canvas.WindowBottom() + canvas.WindowTop()) / 2;
  const double hw = (canvas.WindowRight() - canvas.WindowLeft()) / 8;
  const double hh = (canvas.WindowTop() - canvas.WindowBottom()) / 8;
  canvas.SetWorldWindow(cx - hw, cy - hh, cx + hw, cy + hh);
  f.view.RenderView();
}

void BM_RenderZoomed(benchmark::State& state) {
  Fixture& f = Shared();
  ZoomToASixteenth(f);
  for (auto _ : state) {
    f.view.RenderView();
    benchmark::DoNotOptimize(f.view.CachedBitmap().constBits());
  }
}
BENCHMARK(BM_RenderZoomed)->Unit(benchmark::kMillisecond);

// One arrow key and the picture the window then shows; alternately right
// and left, so that the window stays where it is.  Argument 0: the whole
// sheet in the window; 1: a sixteenth of it.
void PanWithArrows(benchmark::State& state, Fixture& f) {
  MouseListener* command = f.view.CurrentCommand();
  bool right = true;
  for (auto _ : state) {
    command->OnKeyDown(right ? vkey::kRight : vkey::kLeft, 1, 0);
    right = !right;
    QImage shown = f.view.ComposedImage();
    benchmark::DoNotOptimize(shown.constBits());
  }
}

void BM_ArrowPan(benchmark::State& state) {
  Fixture& f = Shared();
  if (state.range(0) == 0) {
    f.view.OnUpdate(1);
  } else {
    ZoomToASixteenth(f);
  }
  PanWithArrows(state, f);
}
BENCHMARK(BM_ArrowPan)->Arg(0)->Arg(1)->ArgName("zoomed")->Unit(benchmark::kMillisecond);

/// 400,000 entities on an A1 sheet: 50 % lines, 15 % marks, 10 % points,
/// 10 % texts, 15 % insertions of a definition that holds a line, a mark
/// and an insertion of another.
void FillMarksDrawing(CTORMELINDoc& doc) {
  std::mt19937 rng(2);
  std::uniform_real_distribution<double> x(-420, 420), y(-297, 297), d(-8, 8), unit(0, 1);
  doc.PaperSize = 1;
  auto inner = std::make_unique<CDataList>();
  inner->blockNumber = 2;
  inner->members.push_back(std::make_unique<CDataSen>(0, 0, 2, 1));
  inner->members.push_back(std::make_unique<CDataEnko>(1, 1, 0.5));
  doc.blocks.push_back(std::move(inner));
  auto outer = std::make_unique<CDataList>();
  outer->blockNumber = 1;
  outer->members.push_back(std::make_unique<CDataSen>(0, 0, 4, 0));
  auto arrow = std::make_unique<CDataTen>();
  arrow->x = 4;
  arrow->penStyle = 100;
  arrow->pointCode = 1;
  arrow->scale = 0.3;
  outer->members.push_back(std::move(arrow));
  auto nested = std::make_unique<CDataBlock>();
  nested->blockNumber = 2;
  nested->insertX = 1;
  outer->members.push_back(std::move(nested));
  doc.blocks.push_back(std::move(outer));
  for (int i = 0; i < 400000; ++i) {
    const double px = x(rng), py = y(rng);
    const int pick = i % 20;
    std::unique_ptr<CData> e;
    if (pick < 10) {
      e = std::make_unique<CDataSen>(px, py, px + d(rng), py + d(rng));
      e->penStyle = static_cast<std::uint8_t>(1 + i % 3);
    } else if (pick < 15) {
      auto p = std::make_unique<CDataTen>();
      p->x = px;
      p->y = py;
      if (pick < 13) {
        p->penStyle = 100;
        p->pointCode = 1 + i % 11;
        p->scale = 0.2 + unit(rng) * 0.3;
      }
      e = std::move(p);
    } else if (pick < 17) {
      auto t = std::make_unique<CDataMoji>();
      t->startX = px;
      t->startY = py;
      t->endX = px + 6;
      t->endY = py;
      t->text = "VP" + std::to_string(i % 100);
      e = std::move(t);
    } else {
      auto b = std::make_unique<CDataBlock>();
      b->blockNumber = 1;
      b->insertX = px;
      b->insertY = py;
      b->angle = unit(rng) * 6;
      e = std::move(b);
    }
    e->penColour = static_cast<std::uint16_t>(1 + i % 9);
    doc.entities.push_back(std::move(e));
  }
}

// Arrow keys at the whole sheet on the drawing of marks: the strip each
// press uncovers is drawn in bands through the index (CPU time of every
// thread, and wall time).
void BM_ArrowPanMarks(benchmark::State& state) {
  static Fixture f(FillMarksDrawing);
  f.view.OnUpdate(1);
  PanWithArrows(state, f);
}
BENCHMARK(BM_ArrowPanMarks)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallProgramCommands();
  QTemporaryDir settings;
  SetSettingsRootOverride(settings.path().toStdString());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
