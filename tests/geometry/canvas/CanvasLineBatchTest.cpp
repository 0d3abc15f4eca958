// Lines gathered by a line batch paint exactly what one call per line
// paints, in the same order against the other drawing calls.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>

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

}  // namespace
