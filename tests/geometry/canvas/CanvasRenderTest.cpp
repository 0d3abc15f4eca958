// Pictures of whole scenes compared with references in tests/data/canvas.
// Regenerate them with TAKEOFF_UPDATE_CANVAS_REFERENCES=1 and look at them
// before committing.
#include <gtest/gtest.h>

#include <QFontDatabase>

#include "CanvasTestEnv.h"
#include "geometry/GeoRecords.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "support/TestSupport.h"

namespace {

// A canvas of width × height pixels showing world (0, 0) at the bottom
// left, `pxPerMm` pixels per millimetre, on a white background palette.
struct Scene {
  // The world height is the pixel height divided by the pixels per millimetre, and the width
  // follows from the device aspect: 128 × 64 pixels at 2 show 64 × 32 mm. The device size must be
  // set first, because SetWorldWindow derives its scale from it.
  Scene(int width, int height, double pxPerMm) : image(canvastest::WhiteImage(width, height)), painter(&image) {
    canvas.SetDeviceSize(width, height);
    canvas.SetWorldWindow(0, 0, 0, height / pxPerMm);
    canvas.Palette().SetEntry(0, "white", 0xFFFFFF);
    painter.setRenderHint(QPainter::Antialiasing, true);
  }
  // Ends painting before the image is handed out, so nothing can be drawn on the scene afterwards.
  QImage Finish() {
    painter.end();
    return image;
  }
  TDPrnCanvas2d canvas;
  QImage image;
  // Must stay declared after the image: it is constructed on it, and is destroyed before it.
  QPainter painter;
};

TEST(CanvasRender, LineTypesAndWidths) {
  Scene s(128, 64, 1);
  struct Row {
    int type;
    double width;
    int colour;
    double y;
  };
  // The rows lie 8 mm apart, well over the widest pen of 2, so no line touches its neighbour.
  for (const Row& r : {Row{1, 2, 1, 58}, Row{2, 1, 2, 50}, Row{5, 1, 3, 42}, Row{9, 2, 5, 34}, Row{33, 1, 7, 26},
                       Row{41, 1, 8, 18}}) {
    s.canvas.SetPenColorIndex(r.colour);
    s.canvas.SetPenWidth(r.width);
    s.canvas.SetLineType(1.0, r.type);
    s.canvas.DrawLine(s.painter, 4, r.y, 124, r.y);
  }
  s.canvas.SetPenColorIndex(9);
  s.canvas.SetPenWidth(4);
  s.canvas.SetLineType(1.0, 1);
  s.canvas.DrawLine(s.painter, 8, 4, 60, 12);  // round caps
  s.canvas.SetLineType(1.0, 3);
  s.canvas.DrawLine(s.painter, 70, 4, 122, 12);  // flat dash caps
  EXPECT_TRUE(canvastest::MatchesReference(s.Finish(), "line_types"));
}

TEST(CanvasRender, ArcsAndFills) {
  Scene s(128, 128, 1);
  const double q = kGeoFullTurn / 4;
  s.canvas.SetPenColorIndex(1);
  s.canvas.SetPenWidth(1);
  s.canvas.DrawArc(s.painter, 28, 100, 20, 1, 0, kGeoFullTurn, 0);
  s.canvas.DrawArc(s.painter, 90, 100, 30, 0.4, 0.3, 4.5, 0.5);
  s.canvas.SetBrushColorIndex(3);
  s.canvas.FillArcSector(s.painter, 0, 10, 40, 30, 1, 0, q, 0);
  s.canvas.SetBrushColorIndex(5);
  s.canvas.FillArcSegment(s.painter, 70, 40, 25, 1, 0.2, 2.8, 0);
  s.canvas.SetBrushColorIndex(8);
  // This band and the segment filled before it overlap, so the order of the fills is part of the
  // picture.
  s.canvas.FillArcBand(s.painter, 64, 64, 20, 12, 1, 3.5, 6.0, 0);
  s.canvas.SetBrushColorIndex(2);
  s.canvas.FillArcBandConstantWidth(s.painter, 100, 60, 20, 14, 0.6, 4.0, 5.8, 0.2);
  s.canvas.SetBrushColorIndex(9);
  s.canvas.FillArcTangentArea(s.painter, 100, 20, 15, 1, q, 2 * q, 0);
  s.canvas.SetBrushColorIndex(7);
  s.canvas.FillQuad(s.painter, 20, 4, 50, 4, 55, 20, 15, 16);
  s.canvas.SetBrushColorIndex(1);
  s.canvas.FillDot(s.painter, 64, 110, 6);
  EXPECT_TRUE(canvastest::MatchesReference(s.Finish(), "arcs_fills"));
}

TEST(CanvasRender, WaveLinesAndArcs) {
  Scene s(128, 64, 2);
  s.canvas.SetPenColorIndex(1);
  s.canvas.SetPenWidth(0.5);
  // The pitch is read when a wave is drawn, so it can change between calls. This line is 56 mm
  // long, or 14 pitches.
  s.canvas.wavePitch = 4;
  s.canvas.DrawWaveLine(s.painter, 4, 24, 60, 24);
  s.canvas.wavePitch = 0.5;  // each chord (about 1.1 mm) carries its own wave
  s.canvas.SetPenColorIndex(5);
  s.canvas.DrawWaveArc(s.painter, 32, 0, 18, 1, 0.3, 2.8, 0);
  EXPECT_TRUE(canvastest::MatchesReference(s.Finish(), "wave"));
}

TEST(CanvasRender, Texts) {
  // Without this family Qt would substitute another font, and the glyphs could not match the
  // reference.
  if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK JP")))
    GTEST_SKIP() << "Noto CJK fonts absent";
  Scene s(128, 128, 2);
  auto text = [&](double x, double y, double angle, const char* t, const char* face = "", std::uint32_t code = 0,
                  bool vertical = false) {
    // DrawText takes the angle in degrees and also a second point, placed here 1 mm from the first
    // in the same direction. At 30 degrees that is (x + 0.87, y + 0.5), at -90 degrees (x, y - 1).
    const double rad = angle * kGeoPi / 180;
    s.canvas.SetBrushColorIndex(1);
    s.canvas.DrawText(s.painter, x, y, x + std::cos(rad), y + std::sin(rad), 5, 5, 0.5, angle, t, face, code,
                      vertical);
  };
  text(2, 56, 0, "Ab日本");
  text(2, 46, 0, "m^u2^d3^cx");
  text(2, 36, 0, "^!太^&細^_下");
  text(2, 26, 0, "Italic", "", 10000);
  text(2, 16, 0, "明朝^$3赤", "ＭＳ 明朝");
  text(40, 2, 30, "回転");
  text(56, 60, -90, "縦A字", "", 0, true);
  text(2, 4, 0, "^wab^o1^b/");
  EXPECT_TRUE(canvastest::MatchesReference(s.Finish(), "texts"));
}

TEST(CanvasRender, Grid) {
  Scene s(128, 128, 4);
  s.canvas.gridShown = true;
  // At 4 pixels per millimetre this puts the origin 20 pixels from the left and bottom edges,
  // inside the view rather than on its corner.
  s.canvas.gridOriginX = 5;
  s.canvas.gridOriginY = 5;
  // Three distinct opaque colours, so that a mix-up between the kinds of grid line shows in the
  // comparison.
  s.canvas.gridAxisArgb = 0xFFFF0000;
  s.canvas.gridMajorArgb = 0xFF404040;
  s.canvas.gridMinorArgb = 0xFFC0C0C0;
  s.canvas.DrawGrid(s.painter);
  EXPECT_TRUE(canvastest::MatchesReference(s.Finish(), "grid"));
}

TEST(CanvasRender, Picture) {
  testsupport::TempDir dir;
  QImage picture(8, 6, QImage::Format_RGB32);
  // Each pixel gets its own colour, so a flipped, shifted or wrongly cropped source cannot look
  // right by chance.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) picture.setPixel(x, y, qRgb(x * 32, y * 40, 255 - x * 32));
  const std::string file = (dir / "pic.png").string();
  // Stops the test here, because a file that cannot be read draws nothing and would only show up
  // as a puzzling mismatch.
  ASSERT_TRUE(picture.save(QString::fromStdString(file), "PNG"));
  Scene s(64, 64, 1);
  // Each picture pixel covers 4 × 4 mm. Turned by 30 degrees about (20, 4), the picture spans x
  // from 8 to about 48 and y up to about 41, so it stays inside the image and clear of the second
  // one.
  s.canvas.DrawImage(s.painter, 20, 4, 30, 32, 24, 0, 0, 1, file);
  // The crops come to whole pixels, 0.25 × 8 = 2 columns and 0.5 × 6 = 3 rows, so rounding plays
  // no part. The file is the one just drawn and comes from the canvas's image cache.
  s.canvas.DrawImage(s.painter, 4, 40, 0, 16, 16, 0.25, 0.5, 0.5, file);
  EXPECT_TRUE(canvastest::MatchesReference(s.Finish(), "picture"));
}

}  // namespace
