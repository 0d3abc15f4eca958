/*
 * Turns canvas state, document tables and an entity's own attributes into the decisions drawing
 * code needs: whether to draw, with which colour, line type and width, and whether a shape meets
 * the window. Boxes become four corners first, so boxes and turned shapes share one window test.
 * Nothing is cached here. The pen setup writes colour and line type to the canvas but leaves the
 * width alone, so a caller has to apply the computed width itself.
 */
#include "model/EntityDrawSupport.h"

#include <algorithm>
#include <cmath>

#include "geometry/SegmentOps.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CData.h"
#include "model/CJwwDoc.h"
#include "model/DrawColourMode.h"

namespace entitydraw {

namespace {

/// An entity whose own pen width counts instead of the table's: the
/// drawing keeps entity widths (`EntityWidthFlag`) and the entity has an
/// extended colour or an extended line type.
bool UsesOwnWidth(const CJwwDoc& doc, const CData& entity) {
  // Both limits are exclusive: colour 100 with line type 30 still takes its width from the table,
  // while colour 101 or line type 31 uses the entity's own.
  return doc.EntityWidthFlag != 0 && (entity.penColour > 100 || entity.penStyle > 30);
}

}  // namespace

bool SkippedAsAuxiliary(const TDPrnCanvas2d& canvas, int lineType, int penColour) {
  return canvas.printing && canvas.skipAuxiliary && (lineType == kAuxiliaryLineType || penColour == kAuxiliaryColour);
}

bool DrawnSelected(const TDPrnCanvas2d& canvas, const CData& entity) {
  return entity.selected != 0 && !canvas.printing;
}

CGeoLine WorldWindowRect(const TDPrnCanvas2d& canvas) {
  return CGeoLine(canvas.WindowLeft(), canvas.WindowBottom(), canvas.WindowRight(), canvas.WindowTop());
}

bool BoxTouchesWindow(const TDPrnCanvas2d& canvas, const EntityBox& box) {
  GeoPoint2 quad[4];
  BoxCorners(box, quad);
  return QuadTouchesWindow(canvas, quad);
}

bool QuadTouchesWindow(const TDPrnCanvas2d& canvas, const GeoPoint2 quad[4]) {
  double minX = quad[0].x, maxX = quad[0].x, minY = quad[0].y, maxY = quad[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, quad[i].x);
    maxX = std::max(maxX, quad[i].x);
    minY = std::min(minY, quad[i].y);
    maxY = std::max(maxY, quad[i].y);
  }
  // The comparisons are strict, so a shape that only meets the window's edge goes on to the exact
  // test. That test is still needed when the bounds overlap, because a turned shape's bounds can
  // cover a window corner that the shape itself misses.
  if (maxX < canvas.WindowLeft() || minX > canvas.WindowRight() || maxY < canvas.WindowBottom() ||
      minY > canvas.WindowTop())
    return false;
  return QuadTouchesRect(WorldWindowRect(canvas), quad);
}

std::uint32_t PrintArgb(const CJwwDoc& doc, int colour) {
  // The table holds red, green and blue in its three low bytes; the fourth
  // byte is not a colour.
  const std::uint32_t c = TableEntry(doc.PrintPenColor, colour);
  // Swaps red and blue and forces full opacity: an entry of 0x00112233 gives 0xFF332211.
  return 0xFF000000u | (c & 0xFFu) << 16 | ((c >> 8) & 0xFFu) << 8 | ((c >> 16) & 0xFFu);
}

ModeColour PickModeColour(const DrawColourMode& mode, std::uint8_t kindFlag, int dimmed) {
  // Dimming is tested before the fixed colour, so a dimmed entity gets the fallback even when its
  // kind is switched on.
  if (kindFlag == 0 || dimmed != 0) return ModeColour::Fallback;
  if (mode.fixedColourFlag != 0) return ModeColour::Fixed;
  return ModeColour::Own;
}

double LinePenWidthMm(const TDPrnCanvas2d& canvas, const CJwwDoc& doc, const CData& entity) {
  if (canvas.printing) {
    if (UsesOwnWidth(doc, entity)) return entity.penWidth * canvas.entityWidthFactor;
    // The print table counts in hundredths, so an entry of 25 gives 0.25.
    return TableEntry(doc.PrintPenWidth, entity.penColour) / 100.0;
  }
  const double w = UsesOwnWidth(doc, entity) ? entity.penWidth : TableEntry(doc.ScreenPenWidth, entity.penColour);
  return w / 96.0;
}

void SetLinePen(TDPrnCanvas2d& canvas, const CJwwDoc& doc, const CData& entity, int dimmed,
                const DrawColourMode* colourMode, std::uint8_t DrawColourMode::*kindFlag) {
  int lineType = entity.penStyle;
  std::uint32_t argb = 0;
  if (DrawnSelected(canvas, entity)) {
    argb = canvas.monochrome ? kMonochromeArgb : kSelectedArgb;
    canvas.SetPenArgb(argb);
    lineType = 1;
  } else if (dimmed != 0 && !canvas.printing) {
    argb = kDimmedArgb;
    canvas.SetPenArgb(argb);
  } else if (colourMode) {
    // A dimmed entity reaches this only while printing, and then always takes the fallback colour.
    switch (PickModeColour(*colourMode, colourMode->*kindFlag, dimmed)) {
      case ModeColour::Fallback:
        argb = colourMode->fallbackArgb;
        canvas.SetPenArgb(argb);
        break;
      case ModeColour::Fixed:
        argb = colourMode->fixedArgb;
        canvas.SetPenArgb(argb);
        break;
      case ModeColour::Own:
        canvas.SetPenColorIndex(entity.penColour);
        break;
    }
  } else if (dimmed != 0) {
    // Reached only on paper without a colour mode; unlike dimming on screen, it also replaces the
    // entity's line type with 1.
    argb = kDimmedArgb;
    canvas.SetPenArgb(argb);
    lineType = 1;
  } else if (canvas.printing) {
    argb = PrintArgb(doc, entity.penColour);
    canvas.SetPenArgb(argb);
  } else {
    canvas.SetPenColorIndex(entity.penColour);
  }
  canvas.SetLineType(1.0, lineType);
}

double HighlightPenWidthMm(const TDPrnCanvas2d& canvas, const CJwwDoc& doc, const CData& entity) {
  if (!canvas.printing) return TableEntry(doc.ScreenPenWidth, entity.penColour);
  // With an export resolution of 600 the factor is 6, so a print table entry of 25 gives 150.
  const double resolution = canvas.exportResolution[0] / 100.0;
  if (UsesOwnWidth(doc, entity)) return entity.penWidth * resolution;
  return TableEntry(doc.PrintPenWidth, entity.penColour) * resolution;
}

void DrawQuadOutline(TDPrnCanvas2d& canvas, QPainter& painter, const GeoPoint2 quad[4]) {
  for (int i = 0; i < 4; ++i) {
    const GeoPoint2& a = quad[i];
    // The modulo joins corner 3 back to corner 0, closing the outline.
    const GeoPoint2& b = quad[(i + 1) % 4];
    canvas.DrawLine(painter, a.x, a.y, b.x, b.y);
  }
}

void BoxCorners(const EntityBox& box, GeoPoint2 quad[4]) {
  // Corners run around the edge, so neighbours in the array share a side and the outline never
  // crosses itself: origin 0,0 with size 4 by 2 gives (0,0), (0,2), (4,2), (4,0).
  const double x2 = box.minX + box.width, y2 = box.minY + box.height;
  quad[0] = {box.minX, box.minY};
  quad[1] = {box.minX, y2};
  quad[2] = {x2, y2};
  quad[3] = {x2, box.minY};
}

bool QuadInsideWindow(const TDPrnCanvas2d& canvas, const GeoPoint2 quad[4]) {
  for (int i = 0; i < 4; ++i) {
    const GeoPoint2& q = quad[i];
    // Corners on the window's edge count as inside. Testing corners is enough because the window
    // is convex; the negated form also rejects a NaN coordinate.
    if (!(q.x >= canvas.WindowLeft() && q.x <= canvas.WindowRight() && q.y >= canvas.WindowBottom() &&
          q.y <= canvas.WindowTop()))
      return false;
  }
  return true;
}

}  // namespace entitydraw
