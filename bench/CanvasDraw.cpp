// links: canvas
// Drawing speed of the canvas: 100,000 lines and 10,000 texts into a
// 1920 × 1080 image, with pens and text styles set per entity as entity
// drawing does.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <random>
#include <string>
#include <vector>

#include "geometry/canvas/TDPrnCanvas2d.h"

namespace {

struct Line {
  double x1, y1, x2, y2;
  int colour, type;
  double width;
};

struct Text {
  double x, y, angle, size;
  std::string text;
  std::uint32_t code;
};

// An A1 sheet (841 × 594 mm) shown on a full-HD view.
void FitA1(TDPrnCanvas2d& canvas) {
  canvas.SetDeviceSize(1920, 1080);
  // The sheet is centred on the origin, so its 841 × 594 mm become ±420.5 by ±297. The start
  // points made below all fall inside it, while line ends may run up to 30 past an edge.
  canvas.SetWorldWindow(-420.5, -297, 420.5, 297);
}

// The fixed seed gives every run the same lines, so timings can be compared.
std::vector<Line> MakeLines(int n) {
  std::mt19937 rng(1);
  std::uniform_real_distribution<double> x(-420, 420), y(-297, 297), d(-30, 30);
  const int types[] = {1, 1, 1, 2, 5, 9, 33};
  std::vector<Line> lines;
  lines.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double x1 = x(rng), y1 = y(rng);
    lines.push_back({x1, y1, x1 + d(rng), y1 + d(rng), 1 + i % 9, types[i % 7], (i % 3) * 0.25});
  }
  return lines;
}

std::vector<Text> MakeTexts(int n) {
  std::mt19937 rng(2);
  std::uniform_real_distribution<double> x(-420, 400), y(-297, 290), size(2.5, 5);
  const char* samples[] = {"配管 50A", "VVF2.0-3C", "SGP 25A", "ダクト 300x200", "m^u2", "ポンプ P-1", "^!太字^&"};
  std::vector<Text> texts;
  texts.reserve(static_cast<std::size_t>(n));
  // Text 55, for example, stands at 90 degrees, takes the last sample and carries code 20000.
  for (int i = 0; i < n; ++i)
    texts.push_back({x(rng), y(rng), (i % 5 == 0) ? 90.0 : 0.0, size(rng), samples[i % 7], i % 11 == 0 ? 20000u : 0u});
  return texts;
}

void BM_Lines(benchmark::State& state) {
  const std::vector<Line> lines = MakeLines(100000);
  TDPrnCanvas2d canvas;
  FitA1(canvas);
  QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  const bool antialias = state.range(0) != 0;
  for (auto _ : state) {
    // The painter is made anew in each iteration, so its setup and end are timed too. The image is
    // not cleared in between, and later iterations draw over earlier ones.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialias);
    for (const Line& l : lines) {
      canvas.SetPenColorIndex(l.colour);
      canvas.SetPenWidth(l.width);
      canvas.SetLineType(1.0, l.type);
      canvas.DrawLine(painter, l.x1, l.y1, l.x2, l.y2);
    }
  }
  // Counts lines, not passes, so the reported rate is lines per second.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(BM_Lines)->Arg(0)->Arg(1)->ArgName("antialias")->Unit(benchmark::kMillisecond);

void BM_Texts(benchmark::State& state) {
  const std::vector<Text> texts = MakeTexts(10000);
  TDPrnCanvas2d canvas;
  FitA1(canvas);
  QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const Text& t : texts) {
      canvas.SetBrushColorIndex(1 + static_cast<int>(t.x) % 9);
      // The end point must agree with the angle: 10 to the right at 0 degrees, 10 up at 90.
      const double dx = t.angle == 0 ? 10 : 0, dy = t.angle == 0 ? 0 : 10;
      canvas.DrawText(painter, t.x, t.y, t.x + dx, t.y + dy, t.size, t.size, 0.5, t.angle, t.text, "ＭＳ ゴシック",
                      t.code, false);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_Texts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Must come before the application object, which picks its platform plugin on construction; no
  // display is then needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
