// Drawing of points, lines, circles and arcs, and solids: on screen and on
// paper, and their selection picture.  Texts and dimensions are drawn in
// EntityDrawText.cpp, block definitions and insertions in
// EntityDrawBlocks.cpp.
//
// Every class culls against the world window on screen before it touches
// the pens, and changes the canvas's pen and brush without restoring them
// (except the pen width after solids and highlights).

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>
#include <utility>

#include "geometry/GeoPrimitives.h"
#include "geometry/SegmentOps.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/BlockNumbers.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/CJwwDoc.h"
#include "model/CanvasPaintScope.h"
#include "model/DrawColourMode.h"
#include "model/EntityDrawSupport.h"

using namespace entitydraw;

namespace {

/// Pen and fill of marks on a dimmed layer.
constexpr std::uint32_t kDimmedMarkArgb = 0xFF787878;
constexpr std::uint32_t kWhiteArgb = 0xFFFFFFFF;
/// Pen colour of a solid drawn in its own RGB colour.
constexpr int kSolidRgbColour = 10;

/// Dot diameter of a point on paper from the point radius table; 0.3 when
/// the entry is not a usable size.
double PrintDotDiameter(const CJwwDoc& doc, int colour) {
  const double r = TableEntry(doc.PrintPointRadius, colour);
  return (r > 0.0 && r <= 100.0) ? r : 0.3;
}

/// The mark of a special point (pen style 100), chosen by its code.  Mark
/// points are rotated about the point by its angle.
void DrawPointMark(const CDataTen& pt, TDPrnCanvas2d& canvas, QPainter& painter, int dimmed, double dotDiameter) {
  const double x = pt.x, y = pt.y;
  const double t = pt.scale * 10.0;
  const double e = 0.125 * t, f = 0.75 * t, u = 0.15 * t;
  // The arrow heads are 2.5 wide whatever the scale.
  constexpr double kHalfArrowWidth = 1.25;

  std::uint32_t pen = kDimmedMarkArgb;
  if (dimmed != 0)
    canvas.SetPenArgb(pen);
  else
    canvas.SetPenColorIndex(pt.penColour);
  canvas.SetLineType(1.0, 1);

  auto at = [&](double px, double py) {
    GeoPoint2 q{px, py};
    RotatePointRad(&q.x, &q.y, x, y, pt.angle);
    return q;
  };
  auto line = [&](const GeoPoint2& a, const GeoPoint2& b) { canvas.DrawLine(painter, a.x, a.y, b.x, b.y); };
  auto fillWhite = [&] { canvas.SetBrushArgb(kWhiteArgb); };
  auto fillOwn = [&] {
    if (dimmed != 0)
      canvas.SetBrushArgb(kDimmedMarkArgb);
    else
      canvas.SetBrushColorIndex(pt.penColour);
  };
  // Points at distance u from the centre, k turns of `step` from the
  // upward direction (the point angle included).
  auto spoke = [&](int k, double step) {
    const double a = pt.angle + k * step;
    return GeoPoint2{x - u * std::sin(a), y + u * std::cos(a)};
  };

  switch (pt.pointCode) {
    case 1:
    case 6:
    case 11: {
      const GeoPoint2 tip{x, y}, c1 = at(x - f, y + kHalfArrowWidth), c2 = at(x - f, y - kHalfArrowWidth);
      if (pt.pointCode != 11) {
        if (pt.pointCode == 1)
          fillWhite();
        else
          fillOwn();
        canvas.FillQuad(painter, tip.x, tip.y, c1.x, c1.y, c2.x, c2.y, tip.x, tip.y);
      }
      line(tip, c1);
      line(c1, c2);
      line(c2, tip);
      break;
    }
    case 9: {
      const GeoPoint2 tip{x, y};
      line(tip, at(x - f, y + kHalfArrowWidth));
      line(tip, at(x - f, y - kHalfArrowWidth));
      break;
    }
    case 2:
    case 5:
    case -5: {
      const GeoPoint2 q[4] = {at(x - e, y - e), at(x - e, y + e), at(x + e, y + e), at(x + e, y - e)};
      if (pt.pointCode != -5) {
        if (pt.pointCode == 2)
          fillWhite();
        else
          fillOwn();
        canvas.FillQuad(painter, q[0].x, q[0].y, q[1].x, q[1].y, q[2].x, q[2].y, q[3].x, q[3].y);
      }
      DrawQuadOutline(canvas, painter, q);
      break;
    }
    case 3:
    case 7:
      if (pt.pointCode == 3)
        fillWhite();
      else
        fillOwn();
      canvas.FillArcSector(painter, 100, x, y, 0.1 * t, 1.0, 0.0, kGeoFullTurn, 0.0);
      canvas.DrawArc(painter, x, y, 0.1 * t, 1.0, 0.0, kGeoFullTurn, 0.0);
      break;
    case 4:
    case -2:
      canvas.DrawArc(painter, x, y, 0.1 * t, 1.0, 0.0, kGeoFullTurn, 0.0);
      break;
    case 8: {
      // Only the centres turn with the point; the quarter arcs keep their
      // angles.
      const GeoPoint2 a = at(x + e, y), b = at(x - e, y);
      canvas.DrawArc(painter, a.x, a.y, e, 1.0, kGeoPi / 2, kGeoPi, 0.0);
      canvas.DrawArc(painter, b.x, b.y, e, 1.0, 3 * kGeoPi / 2, 0.0, 0.0);
      break;
    }
    case 10:
      line(at(x + t / 4, y + t / 4), at(x - t / 4, y - t / 4));
      break;
    case -7:
      line(at(x - e, y - e), at(x + e, y + e));
      line(at(x - e, y + e), at(x + e, y - e));
      break;
    case -6: {
      const double step = kGeoFullTurn / 3;
      const GeoPoint2 a = spoke(0, step), b = spoke(1, step), c = spoke(2, step);
      line(a, b);
      line(b, c);
      line(c, a);
      break;
    }
    case -4:
      for (int k = 0; k < 2; ++k) line(spoke(k, kGeoPi / 2), spoke(k + 2, kGeoPi / 2));
      break;
    case -1:
      for (int k = 0; k < 3; ++k) line(spoke(k, kGeoPi / 3), spoke(k + 3, kGeoPi / 3));
      break;
    default:
      canvas.FillDot(painter, x, y, dotDiameter);
      break;
  }
}

/// Colour of a solid drawn in its own colour: pen colour 10 takes the RGB
/// of the solid with the fourth byte as alpha, others the palette.
/// `alphaOf` maps the fourth byte to the alpha.
template <typename AlphaRule>
void SetSolidOwnColour(TDPrnCanvas2d& canvas, const CDataSolid& s, AlphaRule alphaOf) {
  const int colour = s.penColour;
  if (colour == kSolidRgbColour) {
    const std::uint32_t red = s.rgb & 0xFFu, green = (s.rgb >> 8) & 0xFFu, blue = (s.rgb >> 16) & 0xFFu;
    const std::uint32_t alpha = alphaOf((s.rgb >> 24) & 0xFFu);
    std::uint32_t argb = alpha << 24 | red << 16 | green << 8 | blue;
    canvas.SetPenArgb(argb);
    canvas.SetBrushArgb(argb);
    return;
  }
  if (colour > kSolidRgbColour) canvas.SetPenColorIndex(colour);
  canvas.SetBrushColorIndex(colour);
}

void SetPenAndBrushArgb(TDPrnCanvas2d& canvas, std::uint32_t argb) {
  canvas.SetPenArgb(argb);
  canvas.SetBrushArgb(argb);
}

/// The shape of a solid by its kind (the pen style byte).  Four-corner
/// kinds whose last three corners coincide are a line when
/// `degenerateAsLine` is set.
void DrawSolidShape(const CDataSolid& s, TDPrnCanvas2d& canvas, QPainter& painter, bool degenerateAsLine) {
  const auto& c = s.corners;
  if (s.penStyle <= 100) {
    if (degenerateAsLine && SolidCollapsesToLine(s))
      canvas.DrawLine(painter, c[0].x, c[0].y, c[1].x, c[1].y);
    else
      canvas.FillQuad(painter, c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y);
    return;
  }
  // Arc kinds: centre, radius and flatness, tilt and start, sweep and mode
  // (or the inner radius of bands).
  const double cx = c[0].x, cy = c[0].y, radius = c[1].x, flatness = c[1].y, tilt = c[2].x;
  double start = c[2].y, end = c[2].y + c[3].x;
  if (c[3].x < 0) std::swap(start, end);
  const double mode = c[3].y;
  switch (s.penStyle) {
    case 101:
      if (mode == 0.0 || mode == 100.0)
        canvas.FillArcSector(painter, static_cast<int>(mode), cx, cy, radius, flatness, start, end, tilt);
      else if (mode == 5.0)
        canvas.FillArcSegment(painter, cx, cy, radius, flatness, start, end, tilt);
      else if (mode == -1.0)
        canvas.FillArcTangentArea(painter, cx, cy, radius, flatness, start, end, tilt);
      break;
    case 105:
      canvas.FillArcBand(painter, cx, cy, radius, mode, flatness, start, end, tilt);
      break;
    case 106:
      canvas.FillArcBandConstantWidth(painter, cx, cy, radius, mode, flatness, start, end, tilt);
      break;
    case 111:
      canvas.DrawArc(painter, cx, cy, radius, flatness, start, end, tilt);
      break;
    default:
      break;
  }
}

}  // namespace

// --- the base: nothing to draw ---------------------------------------------

void CData::Draw(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/, int /*outputFlag*/,
                 int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/, const DrawColourMode* /*colourMode*/,
                 const BlockDrawTransform* /*blockTransform*/) {}
void CData::DrawHighlight(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/, int /*outputFlag*/,
                          int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/, const DrawColourMode* /*colourMode*/,
                          const BlockDrawTransform* /*blockTransform*/) {}
void CData::DrawBlockInstance(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/,
                              int /*outputFlag*/, int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/,
                              const DrawColourMode* /*colourMode*/, const BlockDrawTransform* /*blockTransform*/) {}

// --- points -------------------------------------------------------------------

void CDataTen::Draw(TDPrnCanvas2d& canvas, BlockList& /*blocks*/, const CJwwDoc& doc, int /*outputFlag*/,
                    int /*topLevel*/, int dimmed, int /*blockFrames*/, const DrawColourMode* colourMode,
                    const BlockDrawTransform* /*blockTransform*/) {
  QPainter* painter = CanvasPaintScope::PainterOf(canvas);
  if (!painter || SkippedAsAuxiliary(canvas, penStyle, penColour)) return;
  if (!(scale > 0.0)) return;
  const bool printing = canvas.printing;
  if (!printing && !(x >= canvas.WindowLeft() && x <= canvas.WindowRight() && y >= canvas.WindowBottom() &&
                     y <= canvas.WindowTop()))
    return;

  if (DrawnSelected(canvas, *this)) {
    canvas.SetBrushArgb(kSelectedArgb);
  } else if (dimmed != 0 && !printing) {
    canvas.SetBrushArgb(kDimmedArgb);
    canvas.SetLineType(1.0, penStyle);
  } else if (colourMode) {
    switch (PickModeColour(*colourMode, colourMode->points, dimmed)) {
      case ModeColour::Fallback:
        canvas.SetBrushArgb(colourMode->fallbackArgb);
        break;
      case ModeColour::Fixed:
        canvas.SetBrushArgb(colourMode->fixedArgb);
        break;
      case ModeColour::Own:
        canvas.SetBrushColorIndex(penColour);
        break;
    }
    canvas.SetLineType(1.0, penStyle);
  } else if (dimmed != 0) {
    SetPenAndBrushArgb(canvas, kDimmedArgb);
    canvas.SetLineType(1.0, 1);
  } else if (printing) {
    // The dot is filled with the brush, so the print colour goes to the
    // brush as well as to the pen (the pen alone would leave the dot in
    // whatever colour the previous entity left).
    std::uint32_t argb = PrintArgb(doc, penColour);
    SetPenAndBrushArgb(canvas, argb);
    canvas.SetLineType(1.0, penStyle);
  } else {
    canvas.SetBrushColorIndex(penColour);
  }

  const double diameter = printing ? PrintDotDiameter(doc, penColour) : 4.0;
  if (penStyle != kSpecialPointStyle)
    canvas.FillDot(*painter, x, y, diameter);
  else
    DrawPointMark(*this, canvas, *painter, dimmed, diameter);
}

void CDataTen::DrawHighlight(TDPrnCanvas2d& canvas, BlockList& /*blocks*/, const CJwwDoc& doc, int /*outputFlag*/,
                             int /*topLevel*/, int dimmed, int /*blockFrames*/, const DrawColourMode* /*colourMode*/,
                             const BlockDrawTransform* /*blockTransform*/) {
  QPainter* painter = CanvasPaintScope::PainterOf(canvas);
  if (!painter || selected == 0 || SkippedAsAuxiliary(canvas, penStyle, penColour)) return;
  if (dimmed != 0 && !canvas.printing) {
    canvas.SetBrushArgb(kDimmedArgb);
    canvas.SetLineType(96.0, penStyle);
  } else {
    canvas.SetBrushColorIndex(penColour);
  }
  canvas.FillDot(*painter, x, y, canvas.printing ? PrintDotDiameter(doc, penColour) : 1.0);
  canvas.SetPenWidth(1.0);
}

// --- lines ----------------------------------------------------------------------

void CDataSen::Draw(TDPrnCanvas2d& canvas, BlockList& /*blocks*/, const CJwwDoc& doc, int /*outputFlag*/,
                    int /*topLevel*/, int dimmed, int /*blockFrames*/, const DrawColourMode* colourMode,
                    const BlockDrawTransform* /*blockTransform*/) {
  QPainter* painter = CanvasPaintScope::PainterOf(canvas);
  if (!painter || SkippedAsAuxiliary(canvas, penStyle, penColour)) return;
  if (!canvas.printing) {
    CGeoLine visible;
    if (!ClipSegmentToRect(WorldWindowRect(canvas), CGeoLine(startX, startY, endX, endY), &visible)) return;
  }
  canvas.SetPenWidth(LinePenWidthMm(canvas, doc, *this));
  SetLinePen(canvas, doc, *this, dimmed, colourMode, &DrawColourMode::lines);
  if (IsWaveLineType(penStyle)) {
    canvas.wavePitch = doc.RandomLinePrintAmplitude[penStyle];
    canvas.DrawWaveLine(*painter, startX, startY, endX, endY);
  } else {
    canvas.DrawLine(*painter, startX, startY, endX, endY);
  }
}

void CDataSen::DrawHighlight(TDPrnCanvas2d& canvas, BlockList& /*blocks*/, const CJwwDoc& doc, int /*outputFlag*/,
                             int /*topLevel*/, int dimmed, int /*blockFrames*/, const DrawColourMode* /*colourMode*/,
                             const BlockDrawTransform* /*blockTransform*/) {
  QPainter* painter = CanvasPaintScope::PainterOf(canvas);
  if (!painter || selected == 0 || SkippedAsAuxiliary(canvas, penStyle, penColour)) return;
  canvas.SetPenWidth(HighlightPenWidthMm(canvas, doc, *this));
  if (dimmed != 0 && !canvas.printing) {
    std::uint32_t grey = kDimmedArgb;
    canvas.SetPenArgb(grey);
  } else {
    canvas.SetPenColorIndex(penColour);
  }
  canvas.SetLineType(96.0, penStyle);
  if (IsWaveLineType(penStyle)) {
    canvas.wavePitch = doc.RandomLinePrintAmplitude[penStyle];
    canvas.DrawWaveLine(*painter, startX, startY, endX, endY);
  } else {
    canvas.DrawLine(*painter, startX, startY, endX, endY);
  }
  canvas.SetPenWidth(1.0);
}

// --- circles and arcs --------------------------------------------------------------

void CDataEnko::Draw(TDPrnCanvas2d& canvas, BlockList& /*blocks*/, const CJwwDoc& doc, int /*outputFlag*/,
                     int /*topLevel*/, int dimmed, int /*blockFrames*/, const DrawColourMode* colourMode,
                     const BlockDrawTransform* /*blockTransform*/) {
  QPainter* painter = CanvasPaintScope::PainterOf(canvas);
  if (!painter || SkippedAsAuxiliary(canvas, penStyle, penColour)) return;
  if (!canvas.printing) {
    // The square about the centre that holds the whole ellipse (its larger
    // semi-axis, so a flattened ellipse taller than wide is not lost).
    const double reach = std::max(std::fabs(radius), std::fabs(radius * flatness));
    const GeoPoint2 square[4] = {{centreX - reach, centreY - reach},
                                 {centreX - reach, centreY + reach},
                                 {centreX + reach, centreY + reach},
                                 {centreX + reach, centreY - reach}};
    if (!QuadTouchesWindow(canvas, square)) return;
  }
  double start = startAngle, end = startAngle + arcAngle;
  if (arcAngle < 0) std::swap(start, end);
  canvas.SetPenWidth(LinePenWidthMm(canvas, doc, *this));
  SetLinePen(canvas, doc, *this, dimmed, colourMode, &DrawColourMode::arcs);
  if (IsWaveLineType(penStyle)) {
    canvas.wavePitch = doc.RandomLinePrintAmplitude[penStyle];
    canvas.DrawWaveArc(*painter, centreX, centreY, radius, flatness, start, end, tiltAngle);
  } else {
    canvas.DrawArc(*painter, centreX, centreY, radius, flatness, start, end, tiltAngle);
  }
}

void CDataEnko::DrawHighlight(TDPrnCanvas2d& canvas, BlockList& /*blocks*/, const CJwwDoc& doc, int /*outputFlag*/,
                              int /*topLevel*/, int dimmed, int /*blockFrames*/, const DrawColourMode* /*colourMode*/,
                              const BlockDrawTransform* /*blockTransform*/) {
  QPainter* painter = CanvasPaintScope::PainterOf(canvas);
  if (!painter || selected == 0 || SkippedAsAuxiliary(canvas, penStyle, penColour)) return;
  canvas.SetPenWidth(HighlightPenWidthMm(canvas, doc, *this));
  if (dimmed != 0 && !canvas.printing) {
    std::uint32_t grey = kDimmedArgb;
    canvas.SetPenArgb(grey);
  } else {
    canvas.SetPenColorIndex(penColour);
  }
  canvas.SetLineType(96.0, penStyle);
  double start = startAngle, end = startAngle + arcAngle;
  if (arcAngle < 0) std::swap(start, end);
  canvas.DrawArc(*painter, centreX, centreY, radius, flatness, start, end, tiltAngle);
  canvas.SetPenWidth(1.0);
}

// --- solids -----------------------------------------------------------------------------

void CDataSolid::Draw(TDPrnCanvas2d& canvas, BlockList& /*blocks*/, const CJwwDoc& /*doc*/, int /*outputFlag*/,
                      int /*topLevel*/, int dimmed, int /*blockFrames*/, const DrawColourMode* colourMode,
                      const BlockDrawTransform* /*blockTransform*/) {
  QPainter* painter = CanvasPaintScope::PainterOf(canvas);
  if (!painter) return;
  const bool printing = canvas.printing;
  if (printing && canvas.skipAuxiliary && penColour == kAuxiliaryColour) return;
  // Arc kinds are not culled.
  if (!printing && penStyle <= 100 && !QuadTouchesWindow(canvas, corners.data())) return;

  canvas.SetPenWidth(printing ? penWidth * canvas.entityWidthFactor : penWidth / 96.0);
  if (DrawnSelected(canvas, *this)) {
    std::uint32_t pen = canvas.monochrome ? kMonochromeArgb : kSelectedArgb;
    canvas.SetPenArgb(pen);
    canvas.SetLineType(1.0, 1);
    canvas.SetBrushArgb(kSelectedArgb);
  } else if (dimmed != 0 && !printing) {
    SetPenAndBrushArgb(canvas, kDimmedArgb);
    canvas.SetLineType(1.0, 1);
  } else if (colourMode && (colourMode->solids == 0 || dimmed != 0)) {
    SetPenAndBrushArgb(canvas, colourMode->fallbackArgb);
    canvas.SetLineType(1.0, 1);
  } else if (dimmed != 0) {
    SetPenAndBrushArgb(canvas, kDimmedArgb);
    canvas.SetLineType(1.0, 1);
  } else {
    // Bytes 1 and 2 are flags of the outside program, not transparency.
    SetSolidOwnColour(canvas, *this, [](std::uint32_t a) { return a > 2 ? a : 255u; });
  }
  DrawSolidShape(*this, canvas, *painter, true);
  canvas.SetPenWidth(1.0);
}

void CDataSolid::DrawHighlight(TDPrnCanvas2d& canvas, BlockList& /*blocks*/, const CJwwDoc& /*doc*/,
                               int /*outputFlag*/, int /*topLevel*/, int dimmed, int /*blockFrames*/,
                               const DrawColourMode* colourMode, const BlockDrawTransform* /*blockTransform*/) {
  QPainter* painter = CanvasPaintScope::PainterOf(canvas);
  if (!painter || selected == 0) return;
  if (dimmed != 0 && !canvas.printing) {
    SetPenAndBrushArgb(canvas, kDimmedArgb);
    canvas.SetLineType(1.0, 1);
  } else if (colourMode && colourMode->solids == 0) {
    SetPenAndBrushArgb(canvas, colourMode->fallbackArgb);
    canvas.SetLineType(1.0, 1);
  } else if (colourMode && colourMode->fixedColourFlag != 0) {
    SetPenAndBrushArgb(canvas, colourMode->fixedArgb);
  } else {
    SetSolidOwnColour(canvas, *this, [](std::uint32_t a) { return a == 0 ? 255u : a; });
  }
  DrawSolidShape(*this, canvas, *painter, false);
}
