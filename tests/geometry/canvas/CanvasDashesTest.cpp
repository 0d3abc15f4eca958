// Lines and arcs dashed in pens wider than a pixel, which the canvas strokes
// from its own outline of their dashes: each inks what the painter's own
// stroke of the whole shape inks, where a dash overlaps itself on the inner
// side of a turn too, and a part of the picture clipped anywhere paints what
// the whole paints there.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "CanvasTestEnv.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "support/GuiTestSupport.h"

namespace canvas_dashes_test {
namespace {

using testsupport::DifferingPixels;
using testsupport::EnclosedWhitePixels;

/// A canvas on a device of `width` × `height` pixels showing the window
/// (x0, y0)-(x1, y1), white as its background.
void Show(TDPrnCanvas2d& canvas, int width, int height, double x0, double y0, double x1, double y1) {
  canvas.SetDeviceSize(width, height);
  canvas.SetWorldWindow(x0, y0, x1, y1);
  canvas.Palette().SetEntry(0, "white", 0xFFFFFF);
}

/// What `draw` paints into a white image of `size`, with the
/// painter clipped to `clip` unless it is empty.
QImage Paint(const QSize& size, const std::function<void(QPainter&)>& draw,
             const QRect& clip = QRect()) {
  QImage image = canvastest::WhiteImage(size.width(), size.height());
  QPainter painter(&image);
  if (!clip.isEmpty()) painter.setClipRect(clip);
  draw(painter);
  return image;
}

/// The painter's own stroke of the polyline in the canvas's pen, on a
/// painter of its own, unclipped: the reference for the canvas's dashes.
QImage PaintersStroke(const TDPrnCanvas2d& canvas, const QSize& size, const std::vector<QPointF>& points) {
  QImage image = canvastest::WhiteImage(size.width(), size.height());
  QPainter painter(&image);
  painter.setPen(canvas.Pen());
  painter.drawPolyline(points.data(), static_cast<int>(points.size()));
  return image;
}

/// Runs `runs` random cases of the seed, each on a fresh canvas of `size`
/// pixels at one pixel a millimetre (y upward): a case tells how many
/// pixels differ, each time it compares, through `differ(pixels, what)`.
/// Reports the first five that differ; returns how many did.
int DifferingCases(unsigned seed, int runs, const QSize& size,
                   const std::function<void(TDPrnCanvas2d&, std::mt19937&, int,
                                            const std::function<void(int, const std::string&)>&)>& runCase) {
  std::mt19937 rng(seed);
  int differing = 0;
  for (int run = 0; run < runs; ++run) {
    TDPrnCanvas2d canvas;
    Show(canvas, size.width(), size.height(), 0, 0, 0, size.height());
    runCase(canvas, rng, run, [&](int pixels, const std::string& what) {
      if (pixels != 0 && ++differing <= 5) ADD_FAILURE() << "run " << run << what << ": " << pixels << " pixels";
    });
  }
  return differing;
}

// Small circles and arcs in wide dashed pens, where the pen is wider than
// the circle's inner side is long: on screen 10 pixels wide at radii of 12
// and 40 pixels, on paper at 600 dots per inch 3 and 12.5 pixels wide at
// radii of 14 and 47 pixels.  The canvas filled the outline of all dashes
// together even-odd, so that where a dash overlaps itself pixels stayed
// white (668 inked of 756 for a circle of 12 pixels in line type 3).
TEST(CanvasDashes, SmallWideDashedCirclesInkWhatThePaintersStrokeInks) {
  struct Case {
    const char* name;
    bool paper;
    double radius, penMm;
  };
  const std::vector<Case> cases = {{"screen, 12 px", false, 0.75, 60 / 96.0},
                                   {"screen, 40 px", false, 2.5, 60 / 96.0},
                                   {"paper, 14 px, pen 12.5", true, 1.5, 0.53},
                                   {"paper, 47 px, pen 3", true, 5, 0.13},
                                   {"paper, 47 px, pen 12.5", true, 5, 0.53}};
  for (const Case& c : cases) {
    for (int type = 2; type <= 9; ++type) {
      for (const double sweep : {6.2831853071796, 4.5}) {
        SCOPED_TRACE(std::string(c.name) + ", line type " + std::to_string(type) + ", sweep " + std::to_string(sweep));
        TDPrnCanvas2d canvas;
        QSize size(200, 200);
        if (c.paper) {
          // 16 × 16 mm of paper at 600 dots per inch, the drawing at 0.4.
          constexpr double kPixelsPerMm = 600 / 25.4;
          Show(canvas, 16, 16, -20, -20, 20, 20);
          canvas.printing = true;
          canvas.outputZoom = canvas.printWidthFactor = kPixelsPerMm;
          canvas.printResolution = 600;
          size = QSize(378, 378);
        } else {
          Show(canvas, 200, 200, -6.25, -6.25, 6.25, 6.25);  // 16 pixels a millimetre
        }
        canvas.SetPenColorIndex(1);
        canvas.SetPenWidth(c.penMm);
        canvas.SetLineType(1.0, type);
        ASSERT_GT(canvas.Pen().widthF(), 1);
        const QImage own =
            Paint(size, [&](QPainter& p) { canvas.DrawArc(p, 0, 0, c.radius, 1, 0.4, 0.4 + sweep, 0); });
        const QImage stroke = PaintersStroke(canvas, size, canvas.ArcPoints(0, 0, c.radius, 1, 0.4, 0.4 + sweep, 0));
        EXPECT_EQ(DifferingPixels(own, stroke), 0);
        EXPECT_EQ(EnclosedWhitePixels(own), 0);
      }
    }
  }
}

// Random arcs (thin ellipses folded onto themselves, small and large
// circles) and lines in dashed pens 2 to 16 pixels wide, within the image:
// each inks exactly what the painter's own stroke of the whole inks.
TEST(CanvasDashes, RandomWideDashesInkWhatThePaintersStrokeInks) {
  const QSize size(160, 120);
  const int differing = DifferingCases(12, 300, size, [&](TDPrnCanvas2d& canvas, std::mt19937& rng, int run,
                                                          const auto& differ) {
    std::uniform_real_distribution<double> unit(0, 1);
    canvas.SetPenColorIndex(1 + run % 8);
    canvas.SetPenWidth(2 + unit(rng) * 14);
    canvas.SetLineType(1.0, 2 + run % 8);
    const double radius = run % 3 ? 2 + unit(rng) * 12 : 10 + unit(rng) * 30;
    const double x = 45 + unit(rng) * 70, y = 45 + unit(rng) * 30, flatness = run % 4 ? 0.3 + unit(rng) : 0.02;
    const double start = unit(rng) * 6, sweep = run % 2 ? 6.3 : unit(rng) * 6, tilt = unit(rng);
    const bool line = run % 5 == 0;
    const double dx = radius * std::cos(start), dy = radius * std::sin(start);
    const std::vector<QPointF> points =
        line ? std::vector<QPointF>{canvas.WorldToOutput(x - dx, y - dy), canvas.WorldToOutput(x + dx, y + dy)}
             : canvas.ArcPoints(x, y, radius, flatness, start, start + sweep, tilt);
    const QImage own = Paint(size, [&](QPainter& p) {
      if (line)
        canvas.DrawLine(p, x - dx, y - dy, x + dx, y + dy);
      else
        canvas.DrawArc(p, x, y, radius, flatness, start, start + sweep, tilt);
    });
    differ(DifferingPixels(own, PaintersStroke(canvas, size, points)), "");
  });
  EXPECT_EQ(differing, 0);
}

// Long lines and large arcs in wide dashed pens across the image, whose
// runs and dashes cross the clip's edges, clipped to strips and boxes of
// every size (as the bands of the view and printed pages are): inside the
// clip each paints what it paints whole, outside it nothing.  Only the
// dashes that reach into the clip are outlined, each whole: a dash cut
// where the clip's grown edge cuts the line, however far from the clip,
// puts pixels of its long sides aside (in 4 of these 600), and one left
// out that reaches in by a flat end or a mitred corner leaves them white.
TEST(CanvasDashes, WideDashesClippedPaintWhatTheyPaintWhole) {
  const QSize size(240, 160);
  const int differing = DifferingCases(31, 600, size, [&](TDPrnCanvas2d& canvas, std::mt19937& rng, int run,
                                                          const auto& differ) {
    std::uniform_real_distribution<double> unit(0, 1);
    const double width = 2 + unit(rng) * 20;
    const int type = 2 + run % 8;
    const double x = unit(rng) * 320 - 40, y = unit(rng) * 240 - 40, radius = 20 + unit(rng) * 200;
    const double start = unit(rng) * 6, sweep = 0.5 + unit(rng) * 6, flatness = 0.2 + unit(rng);
    const bool line = run % 2 == 0;
    auto draw = [&](QPainter& p) {
      canvas.SetPenColorIndex(1 + run % 8);
      canvas.SetPenWidth(width);
      canvas.SetLineType(1.0, type);
      if (line)
        canvas.DrawLine(p, x, y, x + radius * std::cos(start) * 2, y + radius * std::sin(start) * 2);
      else
        canvas.DrawArc(p, x, y, radius, flatness, start, start + sweep, start / 2);
    };
    const QImage whole = Paint(size, draw);
    const int left = static_cast<int>(unit(rng) * 200), top = static_cast<int>(unit(rng) * 130);
    const QRect clips[] = {{left, 0, 1 + run % 40, size.height()},
                           {0, top, size.width(), 1 + run % 30},
                           {left, top, 3 + static_cast<int>(unit(rng) * 60), 3 + static_cast<int>(unit(rng) * 40)}};
    for (const QRect& clip : clips) {
      const QImage part = Paint(size, draw, clip);
      int pixels = 0;
      for (int py = 0; py < size.height(); ++py)
        for (int px = 0; px < size.width(); ++px)
          pixels += clip.contains(px, py) ? whole.pixel(px, py) != part.pixel(px, py) : part.pixel(px, py) != 0xFFFFFFFFu;
      differ(pixels, ", clip " + std::to_string(clip.x()) + "," + std::to_string(clip.y()) + " " +
                         std::to_string(clip.width()) + "x" + std::to_string(clip.height()));
    }
  });
  EXPECT_EQ(differing, 0);
}

}  // namespace

}  // namespace canvas_dashes_test
