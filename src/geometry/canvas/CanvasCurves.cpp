// Lines, wave lines, arcs, dots and fills.
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <new>

#include "geometry/EllipseArc.h"
#include "geometry/SegmentOps.h"
#include "geometry/canvas/CanvasLineBatch.h"
#include "geometry/canvas/TDPrnCanvas2d.h"

namespace {

// An arc runs from start to end: an end before the start gains full turns.
// False for angles that are not finite (nothing is drawn for them).
bool AdvanceEnd(double start, double& end) {
  // The comparisons below are false for a NaN, so without this test it would pass as a valid angle
  // and reach the sampling.
  if (!std::isfinite(start) || !std::isfinite(end)) return false;
  if (start > end) {
    // The turns are added in one step, so an end far below the start needs no long loop. A start
    // of 0.5 turns and an end of -1.75 are 2.25 turns apart, which rounds up to 3 and puts the end
    // at 1.25. The loop after it catches a sum that rounding left just short of the start.
    end += std::ceil((start - end) / kGeoFullTurn) * kGeoFullTurn;
    while (start > end) end += kGeoFullTurn;
  }
  return true;
}

// The outer samples run clockwise (a mirrored ellipse): the inner arc is
// then sampled mirrored too.
double InnerYSign(const std::vector<GeoPoint2>& outer, double cx, double cy) {
  // One sample shows no sense of rotation, so the arc counts as not mirrored.
  if (outer.size() < 2) return 1.0;
  const GeoPoint2& p0 = outer[0];
  const GeoPoint2& p1 = outer[1];
  // The cross product of the first two samples, seen from the centre, is negative for a clockwise
  // step: from (1, 0) to (0, -1) round the origin it is -1. A product of zero counts as not
  // mirrored.
  return (p1.y - cy) * (p0.x - cx) - (p1.x - cx) * (p0.y - cy) < 0 ? -1.0 : 1.0;
}

}  // namespace

// The size of a radius in output units, which the builders below use to choose how finely a curve
// is divided. The absolute value makes an axis flipped by a negative scale give the same size.
double TDPrnCanvas2d::OutputRadius(double radius) const {
  double h = std::abs(scaleY_ * radius * outputZoom);
  if (printing) h *= printResolution;
  return h;
}

// Takes points already in output coordinates and leaves the current position alone.
void TDPrnCanvas2d::DrawPolyline(QPainter& painter, const std::vector<QPointF>& points) {
  if (points.size() < 2 || statesOnly) return;
  // Lines that `DrawLine` left in the batch are painted first, so that shapes keep the order in
  // which they were drawn.
  CanvasLineBatch::Flush(*this);
  if (StrokesOwnDashes(painter)) {
    StrokeDashes(painter, points.data(), points.size());
    return;
  }
  painter.setPen(pen_);
  painter.drawPolyline(points.data(), static_cast<int>(points.size()));
}

// A small cache of brushes by colour. The reference points into a slot that a later call with a
// new colour may overwrite, so it is to be used at once, as the callers here do with `setBrush`.
const QBrush& TDPrnCanvas2d::FillBrush() {
  for (int i = 0; i < brushShadeCount_; ++i)
    if (brushShades_[i].colour == brushColor_) return brushShades_[i].brush;
  // With no match the next slot of the ring is taken. Once the ring is full this is the slot
  // filled longest ago, whether or not its colour was used since.
  BrushShade& shade = brushShades_[brushShadeNext_];
  brushShadeNext_ = (brushShadeNext_ + 1) % kBrushShades;
  if (brushShadeCount_ < kBrushShades) ++brushShadeCount_;
  shade.colour = brushColor_;
  shade.brush = QBrush(brushColor_);
  return shade.brush;
}

// Takes output coordinates, and the closing edge is implied. Fewer than three points draw nothing,
// so the empty result of a builder that gave up can be passed straight in.
void TDPrnCanvas2d::FillPolygon(QPainter& painter, const std::vector<QPointF>& points) {
  if (points.size() < 3 || statesOnly) return;
  CanvasLineBatch::Flush(*this);
  painter.setPen(noPen_);
  painter.setBrush(FillBrush());
  // Under the odd-even rule, a part that the outline goes round twice stays unfilled.
  painter.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
}

void TDPrnCanvas2d::DrawLine(QPainter& painter, double x1, double y1, double x2, double y2) {
  const QLineF line(WorldToOutput(x1, y1), WorldToOutput(x2, y2));
  // The position moves before the early returns below, so it is also right when only states are
  // tracked or the batch takes the line.
  currentX_ = x2;
  currentY_ = y2;
  // `statesOnly` is tested first, so that no line enters the batch in that mode. A line the batch
  // takes must not be drawn here as well.
  if (statesOnly || CanvasLineBatch::Gather(*this, painter, line)) return;
  if (StrokesOwnDashes(painter)) {
    const QPointF ends[2] = {line.p1(), line.p2()};
    StrokeDashes(painter, ends, 2);
    return;
  }
  painter.setPen(pen_);
  painter.drawLine(line);
}

std::vector<QPointF> TDPrnCanvas2d::WaveLinePoints(double x1, double y1, double x2, double y2) const {
  std::vector<QPointF> out;
  try {
    std::vector<CGeoPoint> nodes;
    if (!SampleWaveLine(CGeoLine(x1, y1, x2, y2), &nodes, wavePitch)) return out;
    out.reserve(nodes.size());
    for (const auto& p : nodes) out.push_back(WorldToOutput(p.x, p.y));
  } catch (const std::bad_alloc&) {
    // Running out of memory gives an empty result, not part of a wave, and `DrawWaveLine` draws
    // nothing for it.
    out.clear();
  }
  return out;
}

void TDPrnCanvas2d::DrawWaveLine(QPainter& painter, double x1, double y1, double x2, double y2) {
  const std::vector<QPointF> nodes = WaveLinePoints(x1, y1, x2, y2);
  if (!nodes.empty()) {
    dashArray_.clear();  // the wave is always solid, and the pen stays so
    SyncPenDashes();
  }
  // The dashes were cleared before this test, so the pen state changes in the same way when
  // nothing is painted.
  if (!nodes.empty() && !statesOnly) {
    std::vector<GeoPoint2> pts;
    pts.reserve(nodes.size());
    for (const QPointF& p : nodes) pts.push_back({p.x(), p.y()});
    const std::vector<GeoPoint2> bezier = CardinalSplineBezier(pts);
    QPainterPath path;
    path.moveTo(bezier[0].x, bezier[0].y);
    // The first point is the start, and each cubic piece then takes two control points and an end
    // point. Seven points make two pieces, 1 to 3 and 4 to 6.
    for (std::size_t i = 1; i + 2 < bezier.size(); i += 3)
      path.cubicTo(bezier[i].x, bezier[i].y, bezier[i + 1].x, bezier[i + 1].y, bezier[i + 2].x, bezier[i + 2].y);
    CanvasLineBatch::Flush(*this);
    painter.setPen(pen_);
    // `drawPath` also fills with the painter's brush, so one left by an earlier fill would colour
    // the inside of the wave.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
  }
  currentX_ = x2;
  currentY_ = y2;
}

// Leaves the world samples in `outer` and the same points in output coordinates in `out`. An empty
// `out` means there is nothing to draw.
void TDPrnCanvas2d::BuildArc(CurveScratch& s, double cx, double cy, double radius, double flatness, double start,
                             double end, double tilt) const {
  // Clearing before the checks makes each early return leave an empty result instead of the points
  // of the previous curve.
  s.out.clear();
  if (radius < 1e-6) return;
  const int n = ArcLineSegments(OutputRadius(radius));
  if (n == 0 || !AdvanceEnd(start, end)) return;
  try {
    // The sampling appends to the points it is given, so the buffer has to be emptied first.
    s.outer.clear();
    SampleEllipticArc(n, &s.outer, cx, cy, radius, flatness, start, end, tilt, 1.0);
    // Two samples are a single chord, which is drawn too.
    if (s.outer.size() < 2) return;
    AppendOutput(s.outer, s.out);
  } catch (const std::bad_alloc&) {
    s.out.clear();
  }
}

std::vector<QPointF> TDPrnCanvas2d::ArcPoints(double cx, double cy, double radius, double flatness, double start,
                                              double end, double tilt) const {
  CurveScratch s;
  BuildArc(s, cx, cy, radius, flatness, start, end, tilt);
  // `out` is a member of a local object, so without the move it would be copied on return.
  return std::move(s.out);
}

void TDPrnCanvas2d::DrawArc(QPainter& painter, double cx, double cy, double radius, double flatness, double start,
                            double end, double tilt) {
  if (statesOnly) return;
  BuildArc(curves_, cx, cy, radius, flatness, start, end, tilt);
  DrawPolyline(painter, curves_.out);
}

void TDPrnCanvas2d::DrawWaveArc(QPainter& painter, double cx, double cy, double radius, double flatness, double start,
                                double end, double tilt) {
  // The chords of `DrawArc`, each drawn as a wave from its world samples
  // (wave lines leave the curve buffers alone).
  BuildArc(curves_, cx, cy, radius, flatness, start, end, tilt);
  // The test is on `out` because `outer` may still hold an earlier curve's samples when `BuildArc`
  // returned early. There is no test of `statesOnly`, since the wave lines below still have to
  // update the pen and the position.
  if (curves_.out.empty()) return;
  const std::vector<GeoPoint2>& samples = curves_.outer;
  // The waves of all chords together are held to the apexes of one wave,
  // or a huge arc would make hundreds of the longest waves.
  double apexes = 0;
  for (std::size_t i = 0; i + 1 < samples.size(); ++i)
    apexes += std::hypot(samples[i + 1].x - samples[i].x, samples[i + 1].y - samples[i].y) / wavePitch;
  // Written as a negated comparison so that a NaN sum is refused too.
  if (!(apexes <= kMaxWaveApexes)) {
    // The position still goes to the end of the arc, where the last wave would have left it.
    currentX_ = samples.back().x;
    currentY_ = samples.back().y;
    return;
  }
  for (std::size_t i = 0; i + 1 < samples.size(); ++i)
    DrawWaveLine(painter, samples[i].x, samples[i].y, samples[i + 1].x, samples[i + 1].y);
}

void TDPrnCanvas2d::FillDot(QPainter& painter, double x, double y, double diameterOut) {
  currentX_ = x;
  currentY_ = y;
  // The negated test also turns away a NaN diameter. The position has moved by then even though no
  // dot is drawn.
  if (std::abs(scaleY_) < 0.1 || !(diameterOut > 0)) return;
  // This changes the brush colour itself, so later fills use black as well, and it comes before
  // the `statesOnly` return so that the state is kept in that mode too.
  if (monochrome) brushColor_ = QColor::fromRgba(0xFF000000);
  if (statesOnly) return;
  CanvasLineBatch::Flush(*this);
  painter.setPen(noPen_);
  painter.setBrush(FillBrush());
  // The diameter is already in output units, so only the centre is converted.
  const double r = static_cast<float>(diameterOut) / 2;
  painter.drawEllipse(WorldToOutput(x, y), r, r);
}

void TDPrnCanvas2d::FillQuad(QPainter& painter, double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4) {
  std::vector<QPointF>& quad = curves_.out;
  // The shared curve buffer is reused to save an allocation, which overwrites the output points of
  // the last curve.
  quad.assign({WorldToOutput(x1, y1), WorldToOutput(x2, y2), WorldToOutput(x3, y3), WorldToOutput(x4, y4)});
  FillPolygon(painter, quad);
}

void TDPrnCanvas2d::BuildArcSector(CurveScratch& s, int mode, double cx, double cy, double radius, double flatness,
                                   double start, double end, double tilt) const {
  s.out.clear();
  if (radius < 1e-6) return;
  const int n = ArcFillSegments(OutputRadius(radius));
  if (n == 0 || !AdvanceEnd(start, end)) return;
  try {
    std::vector<GeoPoint2>& polygon = s.outer;
    polygon.clear();
    // With the centre as first point the outline is a pie slice. Mode 100 leaves it out, so the
    // closing edge is the chord between the ends of the arc.
    if (mode != 100) polygon.push_back({cx, cy});
    SampleEllipticArc(n, &polygon, cx, cy, radius, flatness, start, end, tilt, 1.0);
    if (polygon.size() < 3) return;
    AppendOutput(polygon, s.out);
  } catch (const std::bad_alloc&) {
    s.out.clear();
  }
}

std::vector<QPointF> TDPrnCanvas2d::ArcSectorPoints(int mode, double cx, double cy, double radius, double flatness,
                                                    double start, double end, double tilt) const {
  CurveScratch s;
  BuildArcSector(s, mode, cx, cy, radius, flatness, start, end, tilt);
  return std::move(s.out);
}

void TDPrnCanvas2d::FillArcSector(QPainter& painter, int mode, double cx, double cy, double radius, double flatness,
                                  double start, double end, double tilt) {
  if (statesOnly) return;
  BuildArcSector(curves_, mode, cx, cy, radius, flatness, start, end, tilt);
  FillPolygon(painter, curves_.out);
}

void TDPrnCanvas2d::FillArcSegment(QPainter& painter, double cx, double cy, double radius, double flatness,
                                   double start, double end, double tilt) {
  FillArcSector(painter, 100, cx, cy, radius, flatness, start, end, tilt);
}

void TDPrnCanvas2d::BuildArcBand(CurveScratch& s, bool constantWidth, double cx, double cy, double outerRadius,
                                 double innerRadius, double flatness, double start, double end, double tilt) const {
  s.out.clear();
  // The constant-width form divides by the inner radius below, so it needs one above zero. The
  // other form accepts zero.
  if (outerRadius < 1e-6 || (constantWidth && innerRadius < 1e-6)) return;
  const int n = ArcFillSegments(OutputRadius(outerRadius));
  if (n == 0 || !AdvanceEnd(start, end)) return;
  try {
    s.outer.clear();
    // Whether `inner` is empty decides the shape of the polygon below, so samples of an earlier
    // band must not remain.
    s.inner.clear();
    SampleEllipticArc(n, &s.outer, cx, cy, outerRadius, flatness, start, end, tilt, 1.0);
    const double ySign = InnerYSign(s.outer, cx, cy);
    if (!constantWidth) {
      // With the same flatness the inner arc is a scaled copy and the band narrows along the
      // second axis: radii 10 and 8 at flatness 0.5 give a width of 2 along the first axis but 5 -
      // 4 = 1 along the second.
      SampleEllipticArc(n, &s.inner, cx, cy, innerRadius, flatness, start, end, tilt, ySign);
    } else {
      // The inner second semi-axis keeps the band's width along that axis
      // too; a band wider than the outer second semi-axis has no inner arc.
      const double second = outerRadius * flatness - (outerRadius - innerRadius);
      // For radii 10 and 8 at flatness 0.5, `second` is 5 - 2 = 3 and the inner flatness 3 / 8. At
      // flatness 0.1 it is 1 - 2 = -1, and the band is filled to the centre.
      if (second > 0)
        SampleEllipticArc(n, &s.inner, cx, cy, innerRadius, second / innerRadius, start, end, tilt, ySign);
    }
    // The polygon: outer samples in order, then the inner ones backward,
    // or the centre when there is no inner arc.
    if (s.inner.empty())
      s.outer.push_back({cx, cy});
    else
      s.outer.insert(s.outer.end(), s.inner.rbegin(), s.inner.rend());
    if (s.outer.size() < 3) return;
    AppendOutput(s.outer, s.out);
  } catch (const std::bad_alloc&) {
    s.out.clear();
  }
}

std::vector<QPointF> TDPrnCanvas2d::ArcBandPoints(double cx, double cy, double outerRadius, double innerRadius,
                                                  double flatness, double start, double end, double tilt) const {
  CurveScratch s;
  BuildArcBand(s, false, cx, cy, outerRadius, innerRadius, flatness, start, end, tilt);
  return std::move(s.out);
}

void TDPrnCanvas2d::FillArcBand(QPainter& painter, double cx, double cy, double outerRadius, double innerRadius,
                                double flatness, double start, double end, double tilt) {
  if (statesOnly) return;
  BuildArcBand(curves_, false, cx, cy, outerRadius, innerRadius, flatness, start, end, tilt);
  FillPolygon(painter, curves_.out);
}

std::vector<QPointF> TDPrnCanvas2d::ArcBandConstantWidthPoints(double cx, double cy, double outerRadius,
                                                               double innerRadius, double flatness, double start,
                                                               double end, double tilt) const {
  CurveScratch s;
  BuildArcBand(s, true, cx, cy, outerRadius, innerRadius, flatness, start, end, tilt);
  return std::move(s.out);
}

void TDPrnCanvas2d::FillArcBandConstantWidth(QPainter& painter, double cx, double cy, double outerRadius,
                                             double innerRadius, double flatness, double start, double end,
                                             double tilt) {
  if (statesOnly) return;
  BuildArcBand(curves_, true, cx, cy, outerRadius, innerRadius, flatness, start, end, tilt);
  FillPolygon(painter, curves_.out);
}

void TDPrnCanvas2d::BuildArcTangentArea(CurveScratch& s, double cx, double cy, double radius, double flatness,
                                        double start, double end, double tilt) const {
  s.out.clear();
  if (!AdvanceEnd(start, end)) return;
  // Only arcs of at most a half turn have an area between them and their
  // end tangents (the sweep rounded to whole turns, halves to even, is 0).
  if (std::nearbyint((end - start) / kGeoFullTurn) != 0) return;
  // An arc smaller than one output unit is left out.
  if (OutputRadius(radius) < 1) return;
  try {
    GeoPoint2 startPoint, endPoint, apex;
    if (!ArcTangentApex(&startPoint, &endPoint, &apex, cx, cy, radius, flatness, start, end, tilt, 1.0)) return;
    std::vector<GeoPoint2>& polygon = s.outer;
    // The apex comes first and the arc follows from start to end, so the polygon's first and
    // closing edges are the two tangents.
    polygon.assign(1, apex);
    SampleEllipticArc(kTangentAreaSegments, &polygon, cx, cy, radius, flatness, start, end, tilt, 1.0);
    if (polygon.size() < 3) return;
    AppendOutput(polygon, s.out);
  } catch (const std::bad_alloc&) {
    s.out.clear();
  }
}

std::vector<QPointF> TDPrnCanvas2d::ArcTangentAreaPoints(double cx, double cy, double radius, double flatness,
                                                         double start, double end, double tilt) const {
  CurveScratch s;
  BuildArcTangentArea(s, cx, cy, radius, flatness, start, end, tilt);
  return std::move(s.out);
}

void TDPrnCanvas2d::FillArcTangentArea(QPainter& painter, double cx, double cy, double radius, double flatness,
                                       double start, double end, double tilt) {
  // Nothing is built in this mode, as filling the area changes neither the pen nor the current
  // position.
  if (statesOnly) return;
  BuildArcTangentArea(curves_, cx, cy, radius, flatness, start, end, tilt);
  FillPolygon(painter, curves_.out);
}
