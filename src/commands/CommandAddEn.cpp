/*
 * Turns the box that BoxCommand works out into one CDataEnko, and previews it with the inscribed
 * ellipse.
 */
#include "commands/CommandAddEn.h"

#include <cmath>
#include <memory>

#include "model/CDataEnko.h"

CommandAddEn::CommandAddEn(ViewHost* view, TDPrnCanvas2d* canvas) : BoxCommand(view, canvas, kKind) {}

bool CommandAddEn::AddBoxFigure(const DrawingInput::Box& box, bool fixedSize) {
  // An unusable fixed box ends the attempt (true); a corner box without width returns false, so
  // BoxCommand keeps waiting.
  if (fixedSize ? !(box.dx > 0 && box.dy > 0) : !(std::fabs(box.dx) > 0)) return fixedSize;
  const GeoPoint2 centre = box.Centre();
  // With dx -40 and dy 20 the radius is 20 and the flatness 0.5.
  auto ellipse = std::make_unique<CDataEnko>(centre.x, centre.y, std::fabs(box.dx * 0.5));
  ellipse->flatness = std::fabs(box.dy / box.dx);
  ellipse->tiltAngle = box.tiltRad;
  std::vector<std::unique_ptr<CData>> figure;
  figure.push_back(std::move(ellipse));
  AddFigure(std::move(figure));
  return true;
}

std::vector<std::vector<GeoPoint2>> CommandAddEn::Outline(const DrawingInput::Box& box) const {
  return InscribedEllipseOutline(box);
}
