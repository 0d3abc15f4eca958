#include "commands/CommandAddEn.h"

#include <cmath>
#include <memory>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CDataEnko.h"

CommandAddEn::CommandAddEn(ViewHost* view, TDPrnCanvas2d* canvas) : BoxCommand(view, canvas, kKind) {}

bool CommandAddEn::AddBoxFigure(const DrawingInput::Box& box, bool fixedSize) {
  if (fixedSize ? !(box.dx > 0 && box.dy > 0) : !(std::fabs(box.dx) > 0)) return fixedSize;
  const GeoPoint2 centre = box.Centre();
  auto ellipse = std::make_unique<CDataEnko>(centre.x, centre.y, std::fabs(box.dx * 0.5));
  ellipse->flatness = std::fabs(box.dy / box.dx);
  ellipse->tiltAngle = box.tiltRad;
  std::vector<std::unique_ptr<CData>> figure;
  figure.push_back(std::move(ellipse));
  AddFigure(std::move(figure));
  return true;
}

std::vector<std::vector<GeoPoint2>> CommandAddEn::Outline(const DrawingInput::Box& box) const {
  std::vector<std::vector<GeoPoint2>> band;
  if (!(std::fabs(box.dx) > 0)) return band;
  const GeoPoint2 centre = box.Centre();
  band.push_back(EllipseOutline(centre, std::fabs(box.dx * 0.5), std::fabs(box.dy / box.dx), 0, kGeoFullTurn,
                                box.tiltRad));
  // A small circle of two pixels at the centre.
  const double scale = Canvas ? std::fabs(Canvas->ScaleX()) : 0.0;
  if (scale > 0) band.push_back(EllipseOutline(centre, 2.0 / scale, 1.0, 0, kGeoFullTurn, 0));
  return band;
}
