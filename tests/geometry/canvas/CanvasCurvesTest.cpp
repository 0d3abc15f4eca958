#include <gtest/gtest.h>

#include <QLineF>
#include <cmath>

#include "CanvasTestEnv.h"
#include "geometry/GeoRecords.h"
#include "geometry/canvas/TDPrnCanvas2d.h"

namespace {

constexpr double kTurn = kGeoFullTurn;

// Chords of a polyline, not counting the sliver that summing the angle
// steps can leave before the arc's end.
int Chords(const std::vector<QPointF>& pts, std::size_t from = 0) {
  int n = 0;
  for (std::size_t i = from; i + 1 < pts.size(); ++i)
    if (QLineF(pts[i], pts[i + 1]).length() > 1e-3) ++n;
  return n;
}

// A canvas of scale -1 (one device unit per millimetre).
TEST(CanvasArcs, ChordCountsFollowTheOutputRadius) {
  TDPrnCanvas2d c;
  EXPECT_TRUE(c.ArcPoints(0, 0, 0.5, 1, 0, kTurn, 0).empty());
  EXPECT_EQ(Chords(c.ArcPoints(0, 0, 5, 1, 0, kTurn, 0)), 10);
  EXPECT_EQ(Chords(c.ArcPoints(0, 0, 50, 1, 0, kTurn, 0)), 100);
  auto sector = c.ArcSectorPoints(0, 0, 0, 50, 1, 0, kTurn, 0);  // the centre, then the arc
  EXPECT_EQ(sector[0], c.WorldToOutput(0, 0));
  EXPECT_EQ(Chords(sector, 1), 40);
  EXPECT_EQ(Chords(c.ArcPoints(0, 0, 150, 1, 0, kTurn, 0)), 500);
  EXPECT_TRUE(c.ArcPoints(0, 0, 1e-7, 1, 0, kTurn, 0).empty());
  c.printing = true;  // the print resolution makes every arc fine
  EXPECT_EQ(Chords(c.ArcPoints(0, 0, 0.5, 1, 0, kTurn, 0)), 1000);
}

TEST(CanvasArcs, EndBeforeStartRunsAcrossZero) {
  TDPrnCanvas2d c;
  auto pts = c.ArcPoints(0, 0, 100, 1, 6.0, 0.5, 0);
  ASSERT_GE(pts.size(), 3u);
  const QPointF centre = c.WorldToOutput(0, 0);
  const QPointF end = c.WorldToOutput(100 * std::cos(0.5), 100 * std::sin(0.5));
  EXPECT_NEAR(pts.back().x(), end.x(), 1e-3);
  EXPECT_NEAR(pts.back().y(), end.y(), 1e-3);
  // The arc passes angle 0 (to the right of the centre).
  bool passesZero = false;
  for (const auto& p : pts) passesZero |= std::abs(p.y() - centre.y()) < 1 && p.x() > centre.x();
  EXPECT_TRUE(passesZero);
}

// Two samples are one chord, and the chord is drawn.
TEST(CanvasArcs, TwoSamplesDrawTheirChord) {
  TDPrnCanvas2d c;
  auto pts = c.ArcPoints(0, 0, 5, 1, 0, 0.1, 0);
  ASSERT_EQ(pts.size(), 2u);
  QImage image = canvastest::WhiteImage(640, 400);
  {
    QPainter p(&image);
    c.SetPenWidth(3);
    c.DrawArc(p, 0, 0, 5, 1, 0, 0.1, 0);
  }
  const QPointF mid = (pts[0] + pts[1]) / 2;
  EXPECT_LT(qGray(image.pixel(static_cast<int>(mid.x()), static_cast<int>(mid.y()))), 128);
}

TEST(CanvasFills, SectorSegmentBandAndTangentArea) {
  TDPrnCanvas2d c;
  const double quarter = kTurn / 4;
  auto sector = c.ArcSectorPoints(0, 10, 20, 50, 1, 0, quarter, 0);
  auto segment = c.ArcSectorPoints(100, 10, 20, 50, 1, 0, quarter, 0);
  ASSERT_EQ(sector.size(), segment.size() + 1);
  EXPECT_EQ(sector[0], c.WorldToOutput(10, 20));
  EXPECT_EQ(std::vector<QPointF>(sector.begin() + 1, sector.end()), segment);

  // Band width 6 over a second semi-axis of 5: no inner arc, the centre
  // closes the polygon.
  auto band = c.ArcBandConstantWidthPoints(0, 0, 10, 4, 0.5, 0, quarter, 0);
  ASSERT_GE(band.size(), 3u);
  EXPECT_EQ(band.back(), c.WorldToOutput(0, 0));
  auto ring = c.ArcBandPoints(0, 0, 50, 40, 1, 0, quarter, 0);
  ASSERT_EQ(ring.size(), 2 * 11u);  // 10 chords per quarter each
  EXPECT_NEAR(ring[11].x(), c.WorldToOutput(0, 40).x(), 1e-3);  // the inner arc runs back
  EXPECT_NEAR(ring[11].y(), c.WorldToOutput(0, 40).y(), 1e-3);
  EXPECT_NEAR(ring[21].x(), c.WorldToOutput(40, 0).x(), 1e-3);
  auto constant = c.ArcBandConstantWidthPoints(0, 0, 50, 40, 0.5, 0, quarter, 0);
  ASSERT_EQ(constant.size(), 2 * 11u);
  EXPECT_NEAR(constant[11].y(), c.WorldToOutput(0, 15).y(), 1e-3);  // inner second axis 25 - 10

  EXPECT_TRUE(c.ArcTangentAreaPoints(0, 0, 50, 1, 0, 0.75 * kTurn, 0).empty());
  EXPECT_TRUE(c.ArcTangentAreaPoints(0, 0, 50, 1, 0, 0.5 * kTurn, 0).empty());  // parallel tangents
  auto corner = c.ArcTangentAreaPoints(0, 0, 50, 1, 0, quarter, 0);
  ASSERT_EQ(corner.size(), 1u + 29u);  // the apex and 27.5 steps of a 55-step half turn
  EXPECT_EQ(corner[0], c.WorldToOutput(50, 50));
}

TEST(CanvasFills, PaintEvenOddWithTheBrush) {
  TDPrnCanvas2d c;
  c.SetDeviceSize(64, 64);
  c.SetWorldWindow(0, 0, 0, 64);
  c.SetBrushColorIndex(1);
  QImage image = canvastest::WhiteImage(64, 64);
  {
    QPainter p(&image);
    // A bow tie: the corners in the order given, the two diagonals
    // crossing at (30, 30).
    c.FillQuad(p, 10, 10, 50, 50, 50, 10, 10, 50);
  }
  EXPECT_EQ(image.pixel(15, 64 - 30), qRgb(0, 0, 255));      // in the left triangle
  EXPECT_EQ(image.pixel(45, 64 - 30), qRgb(0, 0, 255));      // in the right one
  EXPECT_EQ(image.pixel(30, 64 - 15), qRgb(255, 255, 255));  // below the crossing
}

TEST(CanvasCurves, WaveLineAndDots) {
  TDPrnCanvas2d c;
  QImage image = canvastest::WhiteImage(640, 400);
  QPainter p(&image);
  c.DrawWaveLine(p, 0, 0, 3, 0);  // shorter than the pitch of 5
  EXPECT_TRUE(c.WaveLinePoints(0, 0, 3, 0).empty());
  EXPECT_EQ(c.CurrentX(), 3);
  EXPECT_EQ(image, canvastest::WhiteImage(640, 400));
  EXPECT_EQ(c.WaveLinePoints(0, 0, 20, 0).size(), 7u);  // start twice, 4 apexes, end

  c.SetLineType(1.0, 2);
  c.DrawWaveLine(p, 0, 0, 20, 0);
  EXPECT_EQ(c.Pen().style(), Qt::SolidLine);  // the wave leaves the pen solid

  c.monochrome = true;
  c.SetBrushArgb(0xFFFF0000);
  c.FillDot(p, 10, 10, 4);
  EXPECT_EQ(c.BrushColor().rgba(), 0xFF000000u);
  EXPECT_EQ(c.CurrentX(), 10);
  c.SetWorldWindow(0, 0, 0, 10000);  // |scale| 0.04: no dot, the point still moves
  c.FillDot(p, 7, 8, 4);
  EXPECT_EQ(c.CurrentY(), 8);
}

}  // namespace
