/*
 * Builds lines, arcs, solids and texts from figure coordinates and appends them to the document.
 * Points are mapped to paper first, and lines and texts are then tested against the equally mapped
 * clip rectangle. Scale, offset and clip settings are read at each call, so set them before
 * adding; later changes do not move entities already appended.
 */
#include "model/CJwwDataAdd.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/GeoRecords.h"
#include "geometry/SegmentOps.h"
#include "model/CDataEnko.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CJwwDoc.h"

namespace {

constexpr double kArrowHeadAngleDeg = 22.5;

/// The remainder of a division by 16 made non-negative, so that a layer or
/// group number never becomes a word that names no layer.
std::uint16_t Mod16(int value) { return static_cast<std::uint16_t>(((value % 16) + 16) % 16); }

template <class Entity>
Entity* Append(CJwwDoc& doc, std::unique_ptr<Entity> entity) {
  // Taken before the move empties the unique_ptr; the list owns the entity, so the caller's
  // pointer lasts only while it stays there.
  Entity* raw = entity.get();
  doc.entities.push_back(std::move(entity));
  return raw;
}

}  // namespace

void CJwwDataAdd::Map(double& x, double& y) const {
  x = scaleX * x + offsetX;
  y = scaleY * y + offsetY;
}

bool CJwwDataAdd::Clip(double& x1, double& y1, double& x2, double& y2) const {
  if (clipFlag == 0) return true;
  // The rectangle goes through the same mapping as the figure, offset
  // included, so clipping agrees with the figure wherever it is placed.
  double ax = clipMinX, ay = clipMinY, bx = clipMaxX, by = clipMaxY;
  Map(ax, ay);
  Map(bx, by);
  // A negative scale swaps the mapped corners, so they are sorted again: with scaleY -1 and
  // offsetY 100, clip heights 0 to 50 map to 100 and 50.
  const CGeoLine rect(std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by));
  CGeoLine clipped;
  if (!ClipSegmentToRect(rect, CGeoLine(x1, y1, x2, y2), &clipped)) return false;
  x1 = clipped.x1;
  y1 = clipped.y1;
  x2 = clipped.x2;
  y2 = clipped.y2;
  return true;
}

CData* CJwwDataAdd::AppendLine(double x1, double y1, double x2, double y2, std::uint16_t penColour,
                               std::uint8_t penStyle) {
  auto line = std::make_unique<CDataSen>(x1, y1, x2, y2);
  line->curveNumber = 0;
  line->penStyle = penStyle;
  line->penColour = penColour;
  line->penWidth = 1;
  line->layer = 0;
  line->layerGroup = 0;
  line->flags = 0;
  line->selected = 0;
  return Append(*doc, std::move(line));
}

CData* CJwwDataAdd::AddLine(double x1, double y1, double x2, double y2, std::uint16_t penColour,
                            std::uint8_t penStyle) {
  Map(x1, y1);
  Map(x2, y2);
  if (!Clip(x1, y1, x2, y2)) return nullptr;
  return AppendLine(x1, y1, x2, y2, penColour, penStyle);
}

CData* CJwwDataAdd::AddLineAtAngle(double x, double y, double length, double angleRad, std::uint16_t penColour,
                                   std::uint8_t penStyle) {
  // Length and angle apply before mapping, so unequal scales change the drawn direction: at 45
  // degrees with scaleX 2 and scaleY 1 the line rises 1 for every 2 across.
  return AddLine(x, y, x + std::cos(angleRad) * length, y + std::sin(angleRad) * length, penColour, penStyle);
}

CData* CJwwDataAdd::AddArrow(double x, double y, double length, double angleRad, double headLength) {
  double x1 = x, y1 = y;
  double x2 = x + std::cos(angleRad) * length, y2 = y + std::sin(angleRad) * length;
  Map(x1, y1);
  Map(x2, y2);
  if (!Clip(x1, y1, x2, y2)) return nullptr;
  CData* last = AppendLine(x1, y1, x2, y2, 1, 0);
  GeoPoint3 head[3];
  // The head is built on the clipped shaft, so an arrow cut by the rectangle carries its head at
  // the cut. headLength is not scaled, and the wings themselves are not clipped.
  if (!ArrowHeadPoints(head, x1, y1, x2, y2, kArrowHeadAngleDeg, headLength)) return last;
  AppendLine(head[0].x, head[0].y, head[1].x, head[1].y, 1, 0);
  return AppendLine(head[0].x, head[0].y, head[2].x, head[2].y, 1, 0);
}

void CJwwDataAdd::AddPointMark(double x, double y, double radius) {
  Map(x, y);
  // Only scaleX sizes the mark, so it stays round under unequal scales. With scaleX 2 and radius 3
  // the outer circle gets 6, the disc and inner circle 3.
  const double r = scaleX * radius;
  auto circle = [&](double circleRadius) {
    auto c = std::make_unique<CDataEnko>(x, y, circleRadius);
    c->penStyle = 1;
    c->penColour = 6;
    c->penWidth = 1;
    return c;
  };
  Append(*doc, circle(r));
  auto disc = std::make_unique<CDataSolid>();
  disc->penStyle = 101;
  disc->penColour = 6;
  disc->penWidth = 1;
  disc->corners[0] = {x, y};
  // For this solid the corners after the first hold shape parameters, not points, and so must not
  // be mapped.
  disc->corners[1] = {r / 2, 1.0};           // radius, flatness
  disc->corners[2] = {0.0, 0.0};             // tilt, start angle
  disc->corners[3] = {kGeoFullTurn, 0.0};    // arc angle, mode
  disc->rgb = 0;
  Append(*doc, std::move(disc));
  Append(*doc, circle(r / 2));
}

CData* CJwwDataAdd::AddText(double x, double y, const std::string& text, int layerGroup, int layer, double sizeX,
                            double sizeY, double angleDeg, int baseCode, double textOffsetX, double textOffsetY) {
  Map(x, y);
  if (clipFlag != 0) {
    double ax = clipMinX, ay = clipMinY, bx = clipMaxX, by = clipMaxY;
    Map(ax, ay);
    Map(bx, by);
    // Only the mapped anchor point is tested, and a point on the edge counts as inside; the glyphs
    // may reach beyond the rectangle.
    if (x < std::min(ax, bx) || x > std::max(ax, bx) || y < std::min(ay, by) || y > std::max(ay, by)) return nullptr;
  }
  auto t = std::make_unique<CDataMoji>(text, baseCode, x, y, sizeX, sizeY, angleDeg, textOffsetX, textOffsetY);
  // Out-of-range numbers wrap: -1 becomes 15 and 17 becomes 1.
  t->layer = Mod16(layer);
  t->layerGroup = Mod16(layerGroup);
  return Append(*doc, std::move(t));
}
