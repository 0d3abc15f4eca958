// Lines gathered by a line batch paint exactly what one call per line
// paints, in the same order against the other drawing calls.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "CanvasTestEnv.h"
#include "geometry/canvas/CanvasLineBatch.h"
#include "geometry/canvas/TDPrnCanvas2d.h"

namespace {

/// Runs `draw` on a fresh canvas and image (one pixel per millimetre), with
/// or without a batch open around it.
QImage Paint(bool batched, bool antialias, const std::function<void(TDPrnCanvas2d&, QPainter&)>& draw) {
  QImage image = canvastest::WhiteImage(96, 64);
  TDPrnCanvas2d canvas;
  canvas.SetDeviceSize(96, 64);
  canvas.SetWorldWindow(0, 0, 0, 64);
  canvas.Palette().SetEntry(0, "white", 0xFFFFFF);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, antialias);
  if (batched) {
    CanvasLineBatch batch(canvas);
    draw(canvas, painter);
  } else {
    draw(canvas, painter);
  }
  painter.end();
  return image;
}

// Pens that change between lines (colour, width, dashes, a translucent
// colour that is never gathered) on the left; on the right fills, a dot
// and an arc, each over the line drawn just before it.
void Scene(TDPrnCanvas2d& c, QPainter& p) {
  for (int i = 0; i < 6; ++i) {
    c.SetPenColorIndex(1 + i % 3);
    c.SetPenWidth(i < 3 ? 1.0 : 3.0);
    c.SetLineType(1.0, i % 2 ? 2 : 1);
    c.DrawLine(p, 2, 4 + 9 * i, 40, 60 - 9 * i);
    c.DrawLine(p, 4 + 6 * i, 2, 4 + 6 * i, 62);
  }
  c.SetPenColorIndex(2);
  c.SetPenWidth(2.0);
  c.SetLineType(1.0, 1);
  c.SetBrushColorIndex(5);
  c.DrawLine(p, 50, 56, 92, 56);
  c.FillQuad(p, 60, 50, 80, 50, 80, 62, 60, 62);
  c.DrawLine(p, 50, 40, 92, 40);
  c.FillDot(p, 70, 40, 9);
  c.DrawLine(p, 50, 24, 92, 24);
  c.FillArcSector(p, 0, 70, 24, 6, 1, 0, 3, 0);
  c.DrawLine(p, 50, 14, 92, 14);
  c.DrawArc(p, 70, 14, 5, 1, 0, 6, 0);
  c.SetPenColorIndex(3);
  std::uint32_t translucent = 0x8000A000;
  c.SetPenArgb(translucent);
  c.SetPenWidth(4.0);
  c.DrawLine(p, 2, 6, 40, 6);
  c.DrawLine(p, 20, 2, 20, 10);
  c.SetPenColorIndex(2);
  c.DrawLine(p, 2, 8, 40, 8);
}

TEST(CanvasLineBatch, PaintsWhatSingleLinesPaint) {
  for (const bool antialias : {false, true}) {
    const QImage single = Paint(false, antialias, Scene);
    const QImage batched = Paint(true, antialias, Scene);
    EXPECT_TRUE(single == batched) << "antialias " << antialias;
  }
}

// Lines of a batch go to the painter they were drawn with, and a batch
// closed paints what it holds: nothing is left for later calls.
TEST(CanvasLineBatch, KeepsEachPainterAndPaintsOnClose) {
  QImage a = canvastest::WhiteImage(32, 32), b = canvastest::WhiteImage(32, 32);
  TDPrnCanvas2d canvas;
  canvas.SetDeviceSize(32, 32);
  canvas.SetWorldWindow(0, 0, 0, 32);
  {
    QPainter pa(&a), pb(&b);
    {
      CanvasLineBatch batch(canvas);
      canvas.SetPenColorIndex(1);
      canvas.DrawLine(pa, 2, 2, 30, 2);
      canvas.DrawLine(pb, 2, 30, 30, 30);
    }
  }
  // World y 2 is near the bottom row, y 30 near the top one.
  auto inked = [](const QImage& image, int fromRow, int toRow) {
    for (int y = fromRow; y <= toRow; ++y)
      if (image.pixel(16, y) != 0xFFFFFFFFu) return true;
    return false;
  };
  EXPECT_TRUE(inked(a, 28, 31));
  EXPECT_FALSE(inked(a, 0, 4));
  EXPECT_TRUE(inked(b, 0, 4));
  EXPECT_FALSE(inked(b, 28, 31));
}

// Random runs of lines in one pen: every line type, pens of one pixel and
// thinner (on paper) and wider, lines in every direction (against their
// main axis too), at 45 degrees, of no length and shorter than a pixel.
// Batched, they paint what one call per line paints (Qt starts the dashes
// of a line by the line before it in one call).  On screen, clipped, they
// paint inside the clip what they paint unclipped (Qt dashes a line wider
// than a pixel from where it enters the clip), as the parts of a picture
// drawn apart must; a page is drawn whole.
TEST(CanvasLineBatch, RandomLinesPaintAloneAndClippedWhatSingleLinesPaint) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> along(-10, 106), across(-7, 70), unit(0, 1);
  const int types[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 18, 19, 32, 35, 40, 43};
  struct Pen {
    double width;
    bool printing;
  };
  const Pen pens[] = {{1.0, false}, {1.25, false}, {2.0, false}, {3.0, false},
                      {0.3, true},  {0.7, true},   {1.5, true}};
  int batchedDiffer = 0, clippedDiffer = 0;
  for (int run = 0; run < 1500; ++run) {
    const int type = types[run % std::size(types)];
    // Named apart: clang before 16 lets no lambda capture a structured binding.
    const Pen& pen = pens[(run / std::size(types)) % std::size(pens)];
    const double width = pen.width;
    const bool printing = pen.printing;
    std::vector<QLineF> lines;
    for (int i = 0, count = 1 + run % 4; i < count; ++i) {
      QLineF l(along(rng), across(rng), along(rng), across(rng));
      const double shape = unit(rng);
      if (shape < 0.2)
        l.setP2(QPointF(l.x2(), l.y1()));
      else if (shape < 0.4)
        l.setP2(QPointF(l.x1(), l.y2()));
      else if (shape < 0.5)
        l.setP2(l.p1());
      else if (shape < 0.6)
        l.setP2(l.p1() + QPointF(unit(rng), unit(rng) - 0.5));
      else if (shape < 0.7)
        l.setP2(QPointF(l.x1() + (l.y2() - l.y1()) * (unit(rng) < 0.5 ? 1 : -1), l.y2()));
      lines.push_back(l);
    }
    const QRect clip(static_cast<int>(unit(rng) * 60), static_cast<int>(unit(rng) * 40),
                     4 + static_cast<int>(unit(rng) * 40), 4 + static_cast<int>(unit(rng) * 30));
    auto draw = [&](bool clipped) {
      return [&, clipped](TDPrnCanvas2d& c, QPainter& p) {
        if (clipped) p.setClipRect(clip);
        c.printing = printing;
        c.SetPenColorIndex(1);
        c.SetPenWidth(width);
        c.SetLineType(1.0, type);
        for (const QLineF& l : lines) c.DrawLine(p, l.x1(), l.y1(), l.x2(), l.y2());
      };
    };
    const QImage single = Paint(false, false, draw(false));
    const QImage clipped = Paint(true, false, draw(true));
    int inClip = 0;
    for (int y = 0; y < single.height(); ++y)
      for (int x = 0; x < single.width(); ++x)
        inClip += clip.contains(x, y) ? single.pixel(x, y) != clipped.pixel(x, y) : clipped.pixel(x, y) != 0xFFFFFFFFu;
    const std::string what = "run " + std::to_string(run) + ": line type " + std::to_string(type) + ", pen " +
                             std::to_string(width) + (printing ? " on paper" : "");
    if (!(Paint(true, false, draw(false)) == single) && ++batchedDiffer <= 5) ADD_FAILURE() << what << ", batched";
    if (!printing && inClip != 0 && ++clippedDiffer <= 5) ADD_FAILURE() << what << ", clipped: " << inClip << " pixels";
  }
  EXPECT_EQ(batchedDiffer, 0);
  EXPECT_EQ(clippedDiffer, 0);
}

// Arcs and lines in dashed pens wider than a pixel, of every size (a small
// circle within one dash too), across the image's edge or not: each paints
// alike after a wide solid arc elsewhere or alone (Qt stroked the dashes
// of a closed path by the stroke before it), and clipped inside the clip
// what it paints unclipped (Qt dashed a line from where it entered the
// clip).
TEST(CanvasLineBatch, WideDashesPaintAloneAndClippedAsAfterOtherStrokes) {
  std::mt19937 rng(9);
  std::uniform_real_distribution<double> unit(0, 1);
  int afterDiffer = 0, clippedDiffer = 0;
  for (int run = 0; run < 400; ++run) {
    const int type = 2 + run % 8;
    const double width = 2 + unit(rng) * 14;
    const double x = unit(rng) * 70 - 5, y = unit(rng) * 74 - 5;
    const double radius = run % 3 ? 0.3 + unit(rng) * 3 : 1 + unit(rng) * 30, flatness = 0.1 + unit(rng);
    const double start = unit(rng) * 6, sweep = run % 2 ? 6.3 : unit(rng) * 6, tilt = unit(rng);
    const bool line = run % 5 == 0;
    const QRect clip(static_cast<int>(unit(rng) * 50), static_cast<int>(unit(rng) * 40), 4 + static_cast<int>(unit(rng) * 40),
                     4 + static_cast<int>(unit(rng) * 30));
    auto draw = [&](bool before, bool clipped) {
      return Paint(false, false, [&](TDPrnCanvas2d& c, QPainter& p) {
        if (clipped) p.setClipRect(clip);
        if (before) {
          // A wide solid arc in the top right corner, left out of the
          // comparison.
          c.SetPenColorIndex(2);
          c.SetPenWidth(8);
          c.SetLineType(1.0, 1);
          c.DrawArc(p, 88, 56, 3, 1, 0, 6.3, 0);
        }
        c.SetPenColorIndex(1);
        c.SetPenWidth(width);
        c.SetLineType(1.0, type);
        if (line)
          c.DrawLine(p, x, y, x + radius * 3, y - radius);
        else
          c.DrawArc(p, x, y, radius, flatness, start, start + sweep, tilt);
      });
    };
    const QImage alone = draw(false, false);
    int inClip = 0;
    const QImage clipped = draw(false, true);
    for (int py = 0; py < alone.height(); ++py)
      for (int px = 0; px < alone.width(); ++px)
        inClip += clip.contains(px, py) ? alone.pixel(px, py) != clipped.pixel(px, py) : clipped.pixel(px, py) != 0xFFFFFFFFu;
    const QImage after = draw(true, false);
    const QRect corner(72, 0, 24, 24);
    int afterArc = 0;
    for (int py = 0; py < alone.height(); ++py)
      for (int px = 0; px < alone.width(); ++px) afterArc += !corner.contains(px, py) && alone.pixel(px, py) != after.pixel(px, py);
    if (afterArc != 0 && ++afterDiffer <= 5) ADD_FAILURE() << "run " << run << ", after an arc: " << afterArc << " pixels";
    if (inClip != 0 && ++clippedDiffer <= 5) ADD_FAILURE() << "run " << run << ", clipped: " << inClip << " pixels";
  }
  EXPECT_EQ(afterDiffer, 0);
  EXPECT_EQ(clippedDiffer, 0);
}

}  // namespace
