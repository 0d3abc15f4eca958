// links: model
// A full redraw of a drawing of 100,000 mixed entities (lines, arcs,
// points, texts, dimensions, solids and block insertions) into a
// 1920 × 1080 image in bands on several threads (`BandedDrawing`), as the
// view renders after every edit and zoom:
//   - BM_RenderFitted: the whole A1 paper in the image (everything visible);
//   - BM_RenderZoomed: a window of a sixteenth of the paper's area (most of
//     the drawing lies outside and is culled).
// Both without antialiasing (as the view renders) and with it.  A redraw
// should stay well under 100 ms, so that panning shows no lag.
//   - BM_RawLinesFitted: the same drawing's line segments in one raw
//     `QPainter::drawLines` call into the same image, the floor of a
//     redraw, with the fitted redraw's ratio to it from the same run;
//   - BM_RenderFittedOneBand, BM_RenderZoomedOneBand: the same in one band
//     on the calling thread;
//   - BM_RenderNoRaster: the fitted redraw into a paint device that
//     rasterises nothing: what entity drawing and the canvas's geometry
//     (arc samples, glyph outlines) cost before any pixel is touched;
//   - BM_PrintPagePart: a printed page that shows a small part of the
//     drawing, through the spatial index and visiting every entity.
// Drawings of point marks, which draw with the pen the entity before them
// left, so that a pass that leaves entities out must still know the state
// each mark enters with:
//   - BM_MarksRedraw: a drawing of 100,000 or 800,000 arrow marks, one per
//     100 mm², redrawn fitted into the image in one band or in bands on
//     several threads (CPU time of every thread, and wall time);
//   - BM_MarksPagePart: a page of 277 × 190 mm at full size out of the same
//     drawings (about 500 marks on it), through the index and visiting
//     every entity;
//   - BM_HalfOffPage: a drawing of 200,000 mixed entities, marks among
//     them, whose every second one lies off the printed page.
//   - BM_LinesRedraw: 800,000 short lines, solid or dashed, redrawn fitted
//     in one band or in bands on several threads.
// Pictures of image texts, which the screen paints without smoothing pixel
// by pixel and antialiased by the painter's own scaling:
//   - BM_PicturesRedraw: 20 pictures of 64 × 48 or of 2000 × 1500 pixels,
//     2 to 8 m wide (every third turned), over a 10 m square, in a window
//     of 1600 × 1000 zoomed 16 or 4 times at 0.4 of the square, or fitted,
//     in one band, without antialiasing and with it;
//   - BM_PicturesPage: the zoomed window printed at 600 dpi (smoothly, as
//     paper takes pictures), without antialiasing and with it.
// Both in CPU time of every thread: the painter spreads large fills and
// scalings over threads of its own.
// Pens wider than a pixel, whose dashes the canvas strokes itself:
//   - BM_WideLinesRedraw: 2,000 lines 10 mm long through the centre of
//     the drawing, in line types 2 to 9 or solid, in pens 2 to 11 pixels
//     wide, redrawn fitted in one band or in 8 on several threads (CPU
//     time of every thread, and wall time; run it on one CPU, as with
//     `taskset -c 0`, for what the bands add);
//   - BM_WideDashedCircles: small circles and arcs dashed in line types 2
//     to 9 in wide pens, on screen (10 pixels wide, radii of 12 and 40
//     pixels) and on an A3 page at 600 dots per inch, with the count of
//     white pixels whose four neighbours are inked (`holes`: none belongs
//     there).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QLineF>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/BandedDrawing.h"
#include "model/CJwwDoc.h"

namespace {

constexpr int kEntities = 100000;
// A1 landscape, centred on the origin.
constexpr double kHalfWidth = 420.5, kHalfHeight = 297.0;

/// `marks`: the points are arrow marks, which draw with the pen width the
/// entity before them left.
std::unique_ptr<CJwwDoc> MakeDrawing(bool marks = false) {
  auto doc = std::make_unique<CJwwDoc>();
  doc->PaperSize = 1;
  std::mt19937 rng(20240309);
  std::uniform_real_distribution<double> ux(-kHalfWidth, kHalfWidth), uy(-kHalfHeight, kHalfHeight);
  std::uniform_real_distribution<double> small(1.0, 12.0), unit(0.0, 1.0);

  // Two definitions: a fitting symbol, and one that places the first twice.
  auto symbol = std::make_unique<CDataList>();
  symbol->blockNumber = 1;
  symbol->members.push_back(std::make_unique<CDataSen>(0, 0, 6, 0));
  symbol->members.push_back(std::make_unique<CDataSen>(6, 0, 6, 4));
  symbol->members.push_back(std::make_unique<CDataEnko>(3, 2, 1.5));
  symbol->members.push_back(std::make_unique<CDataMoji>("V1", 0, 0, 5, 2, 2, 0, 0, 0));
  doc->blocks.push_back(std::move(symbol));
  auto pair = std::make_unique<CDataList>();
  pair->blockNumber = 2;
  for (int i = 0; i < 2; ++i) {
    auto b = std::make_unique<CDataBlock>();
    b->blockNumber = 1;
    b->insertX = i * 8;
    pair->members.push_back(std::move(b));
  }
  doc->blocks.push_back(std::move(pair));

  const char* words[] = {"配管 20A", "VP50", "給水", "ダクト 300x200", "No.12", "排水 100A"};
  for (int i = 0; i < kEntities; ++i) {
    const double x = ux(rng), y = uy(rng);
    const int pick = i % 20;
    const auto colour = static_cast<std::uint16_t>(1 + i % 9);
    const auto layer = static_cast<std::uint16_t>(i % 16);
    std::unique_ptr<CData> e;
    if (pick < 9) {  // 45 % lines, some dashed
      const double a = unit(rng) * kGeoFullTurn, len = small(rng) * 4;
      auto l = std::make_unique<CDataSen>(x, y, x + len * std::cos(a), y + len * std::sin(a));
      l->penStyle = static_cast<std::uint8_t>(i % 7 == 0 ? 2 : 1);
      e = std::move(l);
    } else if (pick < 12) {  // 15 % circles and arcs
      auto c = std::make_unique<CDataEnko>(x, y, small(rng));
      if (i % 2) c->arcAngle = 2.0;
      e = std::move(c);
    } else if (pick < 13) {  // 5 % points
      auto p = std::make_unique<CDataTen>();
      p->x = x;
      p->y = y;
      if (marks) {
        p->penStyle = 100;
        p->pointCode = 1;
        p->scale = 0.5;
      }
      e = std::move(p);
    } else if (pick < 16) {  // 15 % texts
      e = std::make_unique<CDataMoji>(words[i % 6], 0, x, y, 2.5, 2.5, (i % 4 == 0) ? 90.0 : 0.0, 0, 0);
    } else if (pick < 18) {  // 10 % dimensions
      auto d = std::make_unique<CDataSunpou>();
      d->line = CDataSen(x, y, x + 20, y);
      d->auxLine1 = CDataSen(x, y - 3, x, y);
      d->auxLine2 = CDataSen(x + 20, y - 3, x + 20, y);
      d->text = CDataMoji("2000", 0, x + 7, y + 0.5, 2, 2, 0, 0, 0);
      e = std::move(d);
    } else if (pick < 19) {  // 5 % solids
      auto s = std::make_unique<CDataSolid>(CGeoPoint(x, y), CGeoPoint(x + 5, y), CGeoPoint(x + 5, y + 3),
                                            CGeoPoint(x, y + 3), 0x80C08040, 1);
      s->penColour = static_cast<std::uint16_t>(i % 3 ? 10 : 5);
      e = std::move(s);
      e->layer = layer;
      doc->entities.push_back(std::move(e));
      continue;
    } else {  // 5 % block insertions
      auto b = std::make_unique<CDataBlock>();
      b->blockNumber = i % 4 ? 1 : 2;
      b->insertX = x;
      b->insertY = y;
      b->angle = unit(rng);
      e = std::move(b);
    }
    e->penColour = colour;
    e->layer = layer;
    doc->entities.push_back(std::move(e));
  }
  // Some layers shown only (dimmed), one hidden.
  doc->LayerState[0][3] = 1;
  doc->LayerState[0][7] = 1;
  doc->LayerState[0][11] = 0;
  return doc;
}

void Render(benchmark::State& state, double zoom, int maxBands = BandedDrawing::DefaultBands()) {
  const bool antialias = state.range(0) != 0;
  const std::unique_ptr<CJwwDoc> doc = MakeDrawing();
  TDPrnCanvas2d canvas;
  canvas.SetDeviceSize(1920, 1080);
  const double hy = kHalfHeight / zoom;
  canvas.SetWorldWindow(-hy * 1920 / 1080, -hy, hy * 1920 / 1080, hy);
  QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  BandedDrawing bands(maxBands);
  for (auto _ : state) bands.DrawAll(*doc, image, canvas, antialias, 0, 0, nullptr, QColor(Qt::black));
  state.counters["parts"] = bands.PartCount(image.width(), image.height());
  state.SetItemsProcessed(state.iterations() * kEntities);
}

/// A 1920 × 1080 device at 96 dots per inch whose engine draws nothing.
class NullDevice : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return 1920;
      case PdmHeight:
        return 1080;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      default:
        return 32;
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawLines(const QLineF*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawEllipse(const QRectF&) override {}
    Type type() const override { return QPaintEngine::User; }
  };
  mutable Engine engine_;
};

void BM_RenderNoRaster(benchmark::State& state) {
  const std::unique_ptr<CJwwDoc> doc = MakeDrawing();
  TDPrnCanvas2d canvas;
  canvas.SetDeviceSize(1920, 1080);
  canvas.SetWorldWindow(-kHalfHeight * 1920 / 1080, -kHalfHeight, kHalfHeight * 1920 / 1080, kHalfHeight);
  NullDevice device;
  for (auto _ : state) {
    QPainter painter(&device);
    doc->DrawAll(painter, canvas, 0, 0, nullptr);
  }
  state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_RenderNoRaster)->Unit(benchmark::kMillisecond)->MinTime(2.0);

/// The output segments of the drawing's lines in the fitted window.
std::vector<QLineF> FittedLineSegments(const CJwwDoc& doc, const TDPrnCanvas2d& canvas) {
  std::vector<QLineF> segments;
  for (const auto& e : doc.entities) {
    const CData& entity = *e;
    if (typeid(entity) != typeid(CDataSen)) continue;
    const auto& l = static_cast<const CDataSen&>(entity);
    segments.emplace_back(canvas.WorldToOutput(l.startX, l.startY), canvas.WorldToOutput(l.endX, l.endY));
  }
  return segments;
}

/// The floor of a redraw: the same drawing's line segments in one raw
/// `QPainter::drawLines` call of a one-pixel pen into the same image.  The
/// fitted redraw is timed in the same run; `render_vs_raw` is the ratio of
/// the best of each (limit: 2).
void BM_RawLinesFitted(benchmark::State& state) {
  const std::unique_ptr<CJwwDoc> doc = MakeDrawing();
  TDPrnCanvas2d canvas;
  canvas.SetDeviceSize(1920, 1080);
  canvas.SetWorldWindow(-kHalfHeight * 1920 / 1080, -kHalfHeight, kHalfHeight * 1920 / 1080, kHalfHeight);
  const std::vector<QLineF> segments = FittedLineSegments(*doc, canvas);
  QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  using Clock = std::chrono::steady_clock;
  auto raw = [&] {
    const auto t0 = Clock::now();
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::white, 1.0));
    painter.drawLines(segments.data(), static_cast<int>(segments.size()));
    painter.end();
    return std::chrono::duration<double>(Clock::now() - t0).count();
  };
  BandedDrawing bands;
  auto render = [&] {
    const auto t0 = Clock::now();
    bands.DrawAll(*doc, image, canvas, false, 0, 0, nullptr, QColor(Qt::black));
    return std::chrono::duration<double>(Clock::now() - t0).count();
  };
  double bestRaw = 1e9, bestRender = 1e9;
  for (auto _ : state) bestRaw = std::min(bestRaw, raw());
  for (int i = 0; i < 3; ++i) {
    bestRaw = std::min(bestRaw, raw());
    bestRender = std::min(bestRender, render());
  }
  state.counters["segments"] = static_cast<double>(segments.size());
  state.counters["raw_ms"] = bestRaw * 1e3;
  state.counters["render_ms"] = bestRender * 1e3;
  state.counters["render_vs_raw"] = bestRender / bestRaw;
  if (bestRender > 2 * bestRaw) state.SetLabel("LIMIT MISSED: render>2x raw");
}
BENCHMARK(BM_RawLinesFitted)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_RenderFitted(benchmark::State& state) { Render(state, 1.0); }
BENCHMARK(BM_RenderFitted)->Arg(0)->Arg(1)->ArgName("antialias")->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RenderZoomed(benchmark::State& state) { Render(state, 4.0); }
BENCHMARK(BM_RenderZoomed)->Arg(0)->Arg(1)->ArgName("antialias")->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same redraws in one band on the calling thread: what rasterising
// costs without the noise of other threads and the wait for the slowest
// band.
void BM_RenderFittedOneBand(benchmark::State& state) { Render(state, 1.0, 1); }
BENCHMARK(BM_RenderFittedOneBand)->Arg(0)->Arg(1)->ArgName("antialias")->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RenderZoomedOneBand(benchmark::State& state) { Render(state, 4.0, 1); }
BENCHMARK(BM_RenderZoomedOneBand)->Arg(0)->Arg(1)->ArgName("antialias")->Unit(benchmark::kMillisecond)->MinTime(2.0);

/// A page of A4 landscape at 6 pixels per millimetre and 400 %, as a print
/// of part of the drawing draws it: through the spatial index (indexed 1),
/// which leaves out what cannot reach the page, or visiting every entity
/// (0); with the points as marks (marks 1), which take over the pen the
/// entity before them left, also where that entity is left out.
void BM_PrintPagePart(benchmark::State& state) {
  const std::unique_ptr<CJwwDoc> doc = MakeDrawing(state.range(1) != 0);
  doc->drawThroughIndex = state.range(0) != 0;
  constexpr double kPixelsPerMm = 6.0, kWidthMm = 277.0, kHeightMm = 190.0, kScale = 4.0;
  TDPrnCanvas2d canvas;
  canvas.SetDeviceSize(static_cast<int>(kWidthMm), static_cast<int>(kHeightMm));
  const double hw = kWidthMm / 2 / kScale, hh = kHeightMm / 2 / kScale;
  canvas.SetWorldWindow(-100 - hw, 50 - hh, -100 + hw, 50 + hh);
  canvas.printing = true;
  canvas.outputZoom = kPixelsPerMm;
  canvas.printWidthFactor = kPixelsPerMm;
  canvas.printResolution = kPixelsPerMm * 25.4;
  QImage image(static_cast<int>(kWidthMm * kPixelsPerMm), static_cast<int>(kHeightMm * kPixelsPerMm),
               QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setClipRect(QRect(0, 0, image.width(), image.height()));
    doc->DrawAll(painter, canvas, 1, 0, nullptr);
  }
  state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_PrintPagePart)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"indexed", "marks"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

/// A drawing of `count` arrow marks scattered over a square, one per
/// 100 mm²; `half` is half the square's side.
std::unique_ptr<CJwwDoc> MakeMarksDrawing(int count, double& half) {
  auto doc = std::make_unique<CJwwDoc>();
  half = std::sqrt(count * 100.0) / 2;
  std::mt19937 rng(20241117);
  std::uniform_real_distribution<double> u(-half, half);
  doc->entities.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto p = std::make_unique<CDataTen>();
    p->x = u(rng);
    p->y = u(rng);
    p->penStyle = 100;
    p->pointCode = 1 + i % 11;
    p->scale = 0.3;
    p->angle = (i % 8) * 0.785;
    p->penColour = static_cast<std::uint16_t>(1 + i % 8);
    doc->entities.push_back(std::move(p));
  }
  return doc;
}

/// Times redraws of `doc`, a drawing within ±`half` millimetres of the
/// origin, fitted in a window of 1920 × 1080 pixels, in at most `bands`
/// parts; the spatial index is built before the timing.
void TimeFittedRedraws(benchmark::State& state, CJwwDoc& doc, double half, int bands) {
  TDPrnCanvas2d canvas;
  canvas.SetDeviceSize(1920, 1080);
  const double hy = half * 1.05;
  canvas.SetWorldWindow(-hy * 1920 / 1080, -hy, hy * 1920 / 1080, hy);
  QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  BandedDrawing banded(bands);
  banded.DrawAll(doc, image, canvas, false, 0, 0, nullptr, QColor(Qt::black));
  for (auto _ : state) banded.DrawAll(doc, image, canvas, false, 0, 0, nullptr, QColor(Qt::black));
  state.counters["parts"] = banded.PartCount(image.width(), image.height());
}

/// Redraws in bands are timed in the CPU time of every thread and in wall
/// time.
void TimedInBands(benchmark::internal::Benchmark* b) {
  b->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

/// The fitted redraw of the marks drawing (range 0: marks, range 1: the
/// most bands).
void BM_MarksRedraw(benchmark::State& state) {
  double half = 0;
  const std::unique_ptr<CJwwDoc> doc = MakeMarksDrawing(static_cast<int>(state.range(0)), half);
  TimeFittedRedraws(state, *doc, half, static_cast<int>(state.range(1)));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MarksRedraw)
    ->ArgsProduct({{100000, 800000}, {1, 8}})
    ->ArgNames({"marks", "bands"})
    ->Apply(TimedInBands);

/// Times the fitted redraws of a drawing within ±`half` millimetres of the
/// origin of `count` lines that `place` makes (by their number), in line
/// types 2 to 9 in turn (range 0 set) or solid, in pen colours 1 to
/// `colours` in turn, in at most range 1 bands.
template <typename Place>
void TimeLinesRedraw(benchmark::State& state, CJwwDoc& doc, int count, int colours, double half, Place place) {
  doc.entities.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<CDataSen> l = place(i);
    l->penStyle = static_cast<std::uint8_t>(state.range(0) != 0 ? 2 + i % 8 : 1);
    l->penColour = static_cast<std::uint16_t>(1 + i % colours);
    doc.entities.push_back(std::move(l));
  }
  TimeFittedRedraws(state, doc, half, static_cast<int>(state.range(1)));
  state.SetItemsProcessed(state.iterations() * count);
}

/// The fitted redraw of 800,000 short lines scattered over a square, one
/// per 100 mm², in the screen's one-pixel pen (range 0: the lines dashed,
/// whose dashes are drawn one line a call; range 1: the most bands).
void BM_LinesRedraw(benchmark::State& state) {
  constexpr int kCount = 800000;
  const double half = std::sqrt(kCount * 100.0) / 2;
  const auto doc = std::make_unique<CJwwDoc>();
  std::mt19937 rng(20241201);
  std::uniform_real_distribution<double> u(-half, half), length(2.0, 20.0), unit(0.0, 1.0);
  TimeLinesRedraw(state, *doc, kCount, 8, half, [&](int) {
    const double x = u(rng), y = u(rng), a = unit(rng) * kGeoFullTurn, len = length(rng);
    return std::make_unique<CDataSen>(x, y, x + len * std::cos(a), y + len * std::sin(a));
  });
}
BENCHMARK(BM_LinesRedraw)
    ->ArgsProduct({{0, 1}, {1, 8}})
    ->ArgNames({"dashed", "bands"})
    ->Apply(TimedInBands);

/// 2,000 lines 10 mm long through the origin at random angles, in pens of
/// colours 1 to 9 whose screen widths are 2 to 10 (1 + the colour), dashed
/// in line types 2 to 9 or solid (range 0); redrawn fitted (about 103
/// pixels a millimetre, so pens of 2 to 11 pixels) in at most `range 1`
/// bands.
void BM_WideLinesRedraw(benchmark::State& state) {
  constexpr double kHalf = 5.0;
  const auto doc = std::make_unique<CJwwDoc>();
  for (std::size_t pen = 1; pen <= 9; ++pen) doc->ScreenPenWidth[pen] = static_cast<std::uint32_t>(1 + pen);
  std::mt19937 rng(20250601);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  TimeLinesRedraw(state, *doc, 2000, 9, kHalf, [&](int) {
    const double a = unit(rng) * kGeoFullTurn, dx = kHalf * std::cos(a), dy = kHalf * std::sin(a);
    return std::make_unique<CDataSen>(-dx, -dy, dx, dy);
  });
}
BENCHMARK(BM_WideLinesRedraw)
    ->ArgsProduct({{0, 1}, {1, 8}})
    ->ArgNames({"dashed", "bands"})
    ->Apply(TimedInBands);

/// A canvas printing a page of `widthMm` × `heightMm` at `pixelsPerMm`
/// that shows the drawing about (x, y) at `scale`, and an image for it.
void SetUpPage(TDPrnCanvas2d& canvas, QImage& image, double widthMm, double heightMm, double pixelsPerMm,
               double scale, double x, double y) {
  canvas.SetDeviceSize(static_cast<int>(widthMm), static_cast<int>(heightMm));
  const double hw = widthMm / scale / 2, hh = heightMm / scale / 2;
  canvas.SetWorldWindow(x - hw, y - hh, x + hw, y + hh);
  canvas.printing = true;
  canvas.outputZoom = pixelsPerMm;
  canvas.printWidthFactor = pixelsPerMm;
  canvas.printResolution = pixelsPerMm * 25.4;
  image = QImage(static_cast<int>(widthMm * pixelsPerMm), static_cast<int>(heightMm * pixelsPerMm),
                 QImage::Format_ARGB32_Premultiplied);
}

/// A page of 277 × 190 mm at 6 pixels per millimetre that shows the window
/// of that size centred on (x, y) at full size.
void SetUpFullSizePage(TDPrnCanvas2d& canvas, QImage& image, double x, double y) {
  SetUpPage(canvas, image, 277, 190, 6, 1, x, y);
}

/// Prints the page once before the timing, which builds the spatial index
/// (as the first page of a print does), then again and again.
void PrintPage(benchmark::State& state, CJwwDoc& doc, TDPrnCanvas2d& canvas, QImage& image) {
  auto print = [&] {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setClipRect(QRect(0, 0, image.width(), image.height()));
    doc.DrawAll(painter, canvas, 1, 0, nullptr);
  };
  print();
  for (auto _ : state) print();
}

/// White pixels whose four neighbours are inked, in an image on white.
long long EnclosedWhitePixels(const QImage& image) {
  const int w = image.width(), h = image.height();
  auto inked = [&](int x, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] != 0xFFFFFFFFu; };
  long long count = 0;
  for (int y = 1; y + 1 < h; ++y)
    for (int x = 1; x + 1 < w; ++x)
      count += !inked(x, y) && inked(x - 1, y) && inked(x + 1, y) && inked(x, y - 1) && inked(x, y + 1);
  return count;
}

/// Small circles and arcs in line types 2 to 9 in wide pens, apart in a
/// grid: on screen (range 0 = 0), 160 of radii 0.75 and 2.5 mm at 16 pixels
/// a millimetre in a pen 60 wide in the screen table (10 pixels), 1600 ×
/// 1000 pixels in one band; on paper (range 0 = 1), 300 of radii 1.5 to 5 mm
/// printed at scale 0.4 on an A3 page at 600 dots per inch, in pens of
/// 8 + 5 × their colour in the print table (3 to 12.5 pixels).
void BM_WideDashedCircles(benchmark::State& state) {
  const bool paper = state.range(0) != 0;
  auto doc = std::make_unique<CJwwDoc>();
  for (std::size_t pen = 1; pen <= 9; ++pen) {
    doc->ScreenPenWidth[pen] = 60;
    doc->PrintPenWidth[pen] = static_cast<std::uint32_t>(8 + 5 * pen);
  }
  std::mt19937 rng(20250602);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const int columns = paper ? 20 : 16, rows = paper ? 15 : 10;
  const double cell = paper ? 50 : 6.25;
  for (int i = 0; i < columns * rows; ++i) {
    const double x = (i % columns - columns / 2.0 + 0.5) * cell, y = (i / columns - rows / 2.0 + 0.5) * cell;
    auto c = std::make_unique<CDataEnko>(x, y, paper ? 1.5 + 3.5 * unit(rng) : (i % 2 ? 2.5 : 0.75));
    if (i % 3 == 0) {
      c->startAngle = unit(rng) * kGeoFullTurn;
      c->arcAngle = 1 + unit(rng) * 4.5;
    }
    c->penStyle = static_cast<std::uint8_t>(2 + i % 8);
    c->penColour = static_cast<std::uint16_t>(1 + i % 9);
    doc->entities.push_back(std::move(c));
  }
  const int count = columns * rows;
  QImage image;
  if (paper) {
    TDPrnCanvas2d canvas;
    SetUpPage(canvas, image, 420, 297, 600 / 25.4, 0.4, 0, 0);  // A3 at 600 dots per inch
    canvas.skipAuxiliary = false;
    PrintPage(state, *doc, canvas, image);
  } else {
    TDPrnCanvas2d canvas;
    canvas.SetDeviceSize(1600, 1000);
    canvas.SetWorldWindow(-50, -31.25, 50, 31.25);
    image = QImage(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    BandedDrawing banded(1);
    for (auto _ : state) banded.DrawAll(*doc, image, canvas, false, 0, 0, nullptr, QColor(Qt::white));
  }
  state.counters["holes"] = static_cast<double>(EnclosedWhitePixels(image));
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WideDashedCircles)->Arg(0)->Arg(1)->ArgName("paper")->Unit(benchmark::kMillisecond)->MinTime(1.0);

/// A page of about 500 marks out of the marks drawing (range 0: marks,
/// range 1: through the index).
void BM_MarksPagePart(benchmark::State& state) {
  double half = 0;
  const std::unique_ptr<CJwwDoc> doc = MakeMarksDrawing(static_cast<int>(state.range(0)), half);
  doc->drawThroughIndex = state.range(1) != 0;
  TDPrnCanvas2d canvas;
  QImage image;
  SetUpFullSizePage(canvas, image, half / 3, -half / 5);
  PrintPage(state, *doc, canvas, image);
}
BENCHMARK(BM_MarksPagePart)
    ->ArgsProduct({{100000, 800000}, {0, 1}})
    ->ArgNames({"marks", "indexed"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

/// 200,000 entities (lines, arcs, marks, points, texts, solids), every
/// second one on the page of 277 × 190 mm about the origin and the others
/// 1 m to its right (range 0: through the index; range 1: 0 leaves the
/// others out of the drawing, for what the page alone costs).
void BM_HalfOffPage(benchmark::State& state) {
  constexpr int kCount = 200000;
  const bool offPage = state.range(1) != 0;
  auto doc = std::make_unique<CJwwDoc>();
  std::mt19937 rng(20241118);
  std::uniform_real_distribution<double> ux(-130, 130), uy(-85, 85), small(0.5, 6.0), unit(0.0, 1.0);
  const char* words[] = {"配管 20A", "VP50", "給水", "No.12"};
  doc->entities.reserve(kCount);
  for (int i = 0; i < kCount; ++i) {
    const double x = ux(rng) + (i % 2 ? 1000.0 : 0.0), y = uy(rng);
    const int pick = (i / 2) % 10;
    std::unique_ptr<CData> e;
    if (pick < 4) {
      const double a = unit(rng) * kGeoFullTurn, len = small(rng);
      auto l = std::make_unique<CDataSen>(x, y, x + len * std::cos(a), y + len * std::sin(a));
      l->penStyle = static_cast<std::uint8_t>(i % 7 == 0 ? 2 : 1);
      e = std::move(l);
    } else if (pick < 5) {
      e = std::make_unique<CDataEnko>(x, y, small(rng));
    } else if (pick < 8) {
      auto p = std::make_unique<CDataTen>();
      p->x = x;
      p->y = y;
      if (pick < 7) {
        p->penStyle = 100;
        p->pointCode = 1 + i % 11;
        p->scale = 0.3;
      }
      e = std::move(p);
    } else if (pick < 9) {
      e = std::make_unique<CDataMoji>(words[i % 4], 0, x, y, 2.5, 2.5, 0.0, 0, 0);
    } else {
      e = std::make_unique<CDataSolid>(CGeoPoint(x, y), CGeoPoint(x + 2, y), CGeoPoint(x + 2, y + 1),
                                       CGeoPoint(x, y + 1), 0x80C08040, 1);
    }
    e->penColour = static_cast<std::uint16_t>(1 + i % 9);
    if (offPage || i % 2 == 0) doc->entities.push_back(std::move(e));
  }
  doc->drawThroughIndex = state.range(0) != 0;
  TDPrnCanvas2d canvas;
  QImage image;
  SetUpFullSizePage(canvas, image, 0, 0);
  PrintPage(state, *doc, canvas, image);
}
BENCHMARK(BM_HalfOffPage)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->ArgNames({"indexed", "offpage"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

/// 20 pictures of `pictureWidth` × `pictureHeight` pixels, 2 to 8 m wide
/// (every third turned), over a square of 10 m from the origin, read from
/// `folder`.
std::unique_ptr<CJwwDoc> MakePicturesDrawing(const QTemporaryDir& folder, int pictureWidth, int pictureHeight) {
  QImage picture(pictureWidth, pictureHeight, QImage::Format_RGB32);
  std::mt19937 noise(20250114);
  for (int y = 0; y < pictureHeight; ++y)
    for (int x = 0; x < pictureWidth; ++x)
      picture.setPixel(x, y, qRgb((x * 7 + y) & 0xFF, (y * 5) & 0xFF, static_cast<int>(noise() & 0xFF)));
  picture.save(folder.filePath("picture.png"), "PNG", 100);  // stored rather than compressed: quick to write
  auto doc = std::make_unique<CJwwDoc>();
  doc->drawingFolder = folder.path().toStdString();
  std::mt19937 rng(20250115);
  std::uniform_real_distribution<double> at(0, 10000), wide(2000, 8000), turn(-180, 180);
  for (int i = 0; i < 20; ++i) {
    const double x = at(rng), y = at(rng), width = wide(rng), angle = i % 3 == 2 ? turn(rng) : 0.0;
    const std::string text = "^@BMpicture.png," + std::to_string(width) + "," +
                             std::to_string(width * pictureHeight / pictureWidth) + ",0,0,0," + std::to_string(angle);
    auto t = std::make_unique<CDataMoji>(text, 0, x, y, 100, 100, 0, 0, 0);
    t->isImageText = t->ParseImage() ? 1 : 0;
    t->angle = t->ImageValues()[5];
    t->penColour = 1;
    doc->entities.push_back(std::move(t));
  }
  return doc;
}

/// The window on the 10 m square, 1600 × 1000 pixels (or `width` ×
/// `height`): zoomed `zoom` times about 0.4 of the square.
void SetPicturesWindow(TDPrnCanvas2d& canvas, double zoom, int width = 1600, int height = 1000) {
  canvas.SetDeviceSize(width, height);
  const double hy = 5000 / zoom, hx = hy * width / height;
  const double cx = zoom == 1 ? 5000 : 4000, cy = zoom == 1 ? 5000 : 4000;
  canvas.SetWorldWindow(cx - hx, cy - hy, cx + hx, cy + hy);
}

/// Range 0: the picture's width (its height three quarters of it); range
/// 1: zoom; range 2: antialiased.
void BM_PicturesRedraw(benchmark::State& state) {
  QTemporaryDir folder;
  const int width = static_cast<int>(state.range(0));
  const std::unique_ptr<CJwwDoc> doc = MakePicturesDrawing(folder, width, width * 3 / 4);
  TDPrnCanvas2d canvas;
  SetPicturesWindow(canvas, static_cast<double>(state.range(1)));
  QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);
  BandedDrawing bands(1);
  const bool antialias = state.range(2) != 0;
  bands.DrawAll(*doc, image, canvas, antialias, 0, 0, nullptr, QColor(Qt::white));
  for (auto _ : state) bands.DrawAll(*doc, image, canvas, antialias, 0, 0, nullptr, QColor(Qt::white));
}
BENCHMARK(BM_PicturesRedraw)
    ->ArgsProduct({{64, 2000}, {16, 4, 1}, {0, 1}})
    ->ArgNames({"picture", "zoom", "antialias"})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

/// The window zoomed 16 times (1000 × 625 mm) printed at 1:4 on a page of
/// 250 × 156 mm at 600 dpi, pictures smoothed as on every page (range 0:
/// the picture's width; range 1: antialiased).
void BM_PicturesPage(benchmark::State& state) {
  QTemporaryDir folder;
  const int width = static_cast<int>(state.range(0));
  const std::unique_ptr<CJwwDoc> doc = MakePicturesDrawing(folder, width, width * 3 / 4);
  constexpr double kPixelsPerMm = 600 / 25.4, kWidthMm = 250, kHeightMm = 156.25;
  TDPrnCanvas2d canvas;
  SetPicturesWindow(canvas, 16, static_cast<int>(kWidthMm), static_cast<int>(kHeightMm));
  canvas.printing = true;
  canvas.outputZoom = kPixelsPerMm;
  canvas.printWidthFactor = kPixelsPerMm;
  canvas.printResolution = 600;
  QImage image(static_cast<int>(kWidthMm * kPixelsPerMm), static_cast<int>(kHeightMm * kPixelsPerMm),
               QImage::Format_ARGB32_Premultiplied);
  auto print = [&] {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, state.range(1) != 0);
    painter.setClipRect(QRect(0, 0, image.width(), image.height()));
    doc->DrawAll(painter, canvas, 1, 0, nullptr);
  };
  print();
  for (auto _ : state) print();
}
BENCHMARK(BM_PicturesPage)
    ->ArgsProduct({{64, 2000}, {0, 1}})
    ->ArgNames({"picture", "antialias"})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
