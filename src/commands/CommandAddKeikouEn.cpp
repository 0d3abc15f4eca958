/*
 * Stores the ellipse inscribed in a box as one solid whose four points carry parameters instead of
 * corners. The box comes from BoxCommand, and Outline previews the same ellipse.
 */
#include "commands/CommandAddKeikouEn.h"

#include <cmath>
#include <memory>

#include "geometry/util/Messages.h"
#include "model/CDataSolid.h"
#include "model/CTORMELINDoc.h"

namespace {
/// The pen style that marks a solid as an ellipse.
constexpr std::uint8_t kEllipticalSolid = 101;
}  // namespace

CommandAddKeikouEn::CommandAddKeikouEn(ViewHost* view, TDPrnCanvas2d* canvas) : BoxCommand(view, canvas, kKind) {
  SetCornerPromptsNoMidpoint();
}

bool CommandAddKeikouEn::AddBoxFigure(const DrawingInput::Box& box, bool fixedSize) {
  // A fixed size needs both sides positive. Two corners may give a negative width, but a zero
  // width would divide by zero below.
  if (fixedSize ? !(box.dx > 0 && box.dy > 0) : !(std::fabs(box.dx) > 0)) return true;
  const GeoPoint2 centre = box.Centre();
  const double radius = std::fabs(box.dx * 0.5);
  // A box 40 wide and 20 high gives radius 20 and flatness 0.5.
  const double flatness = std::fabs(box.dy / box.dx);
  StatusPrintf("中心(%f,%f), 半径(%f), 扁平率(%f)\n", centre.x, centre.y, radius, flatness);
  std::vector<std::unique_ptr<CData>> solid;
  solid.push_back(std::make_unique<CDataSolid>(CGeoPoint{centre.x, centre.y}, CGeoPoint{radius, flatness},
                                               CGeoPoint{box.tiltRad, 0.0}, CGeoPoint{6.3, 100.0}, SolidColour(),
                                               std::uint8_t{0}));
  CTORMELINDoc* doc = Doc();
  if (!doc) return true;
  CTORMELINDoc::EditScope edit(*doc);
  // Without this style the four points would count as corners.
  for (CData* added : AddSolids(std::move(solid))) added->penStyle = kEllipticalSolid;
  return true;
}

std::vector<std::vector<GeoPoint2>> CommandAddKeikouEn::Outline(const DrawingInput::Box& box) const {
  return InscribedEllipseOutline(box);
}
