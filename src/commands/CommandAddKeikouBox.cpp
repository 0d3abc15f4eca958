/*
 * Joins a box's four corners into a single solid for AddSolids, and previews the same box through
 * RectangleOutline.
 */
#include "commands/CommandAddKeikouBox.h"

#include <memory>

#include "geometry/GeoPrimitives.h"
#include "model/CDataSolid.h"

CommandAddKeikouBox::CommandAddKeikouBox(ViewHost* view, TDPrnCanvas2d* canvas) : BoxCommand(view, canvas, kKind) {
  SetCornerPromptsNoMidpoint();
}

bool CommandAddKeikouBox::AddBoxFigure(const DrawingInput::Box& box, bool) {
  const GeoPoint2* c = box.corners;
  for (int i = 0; i < 4; ++i) {
    const GeoPoint2 a = c[i], b = c[(i + 1) % 4];
    // The solid is only built once all four sides have passed this test.
    if (PointDistance(a.x, a.y, b.x, b.y) < 0.01) return true;
  }
  const auto corner = [](GeoPoint2 p) { return CGeoPoint{p.x, p.y}; };
  std::vector<std::unique_ptr<CData>> solid;
  // The corners go in as 0, 3, 2, 1: the same outline, walked the other way round.
  solid.push_back(std::make_unique<CDataSolid>(corner(c[0]), corner(c[3]), corner(c[2]), corner(c[1]), SolidColour(),
                                               std::uint8_t{0}));
  AddSolids(std::move(solid));
  return true;
}

std::vector<std::vector<GeoPoint2>> CommandAddKeikouBox::Outline(const DrawingInput::Box& box) const {
  return RectangleOutline(box);
}
