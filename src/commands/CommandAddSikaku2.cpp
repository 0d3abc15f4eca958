/*
 * Draws a box as separate lines between neighbouring corners, added together as one figure, and
 * previews it as a rectangle.
 */
#include "commands/CommandAddSikaku2.h"

#include <memory>

#include "geometry/GeoPrimitives.h"
#include "model/CDataSen.h"

CommandAddSikaku2::CommandAddSikaku2(ViewHost* view, TDPrnCanvas2d* canvas) : BoxCommand(view, canvas, kKind) {}

bool CommandAddSikaku2::AddBoxFigure(const DrawingInput::Box& box, bool) {
  std::vector<std::unique_ptr<CData>> sides;
  for (int i = 0; i < 4; ++i) {
    // The remainder joins corner 3 back to corner 0. A box of no height keeps only its two long
    // sides.
    const GeoPoint2 a = box.corners[i], b = box.corners[(i + 1) % 4];
    if (PointDistance(a.x, a.y, b.x, b.y) > 0) sides.push_back(std::make_unique<CDataSen>(a.x, a.y, b.x, b.y));
  }
  if (!sides.empty()) AddFigure(std::move(sides));
  return true;
}

std::vector<std::vector<GeoPoint2>> CommandAddSikaku2::Outline(const DrawingInput::Box& box) const {
  return RectangleOutline(box);
}
