/*
 * Measures a circle or ellipse inside a box given by its corners, then adds a filled solid and a
 * quantity text in its middle. The base command supplies the box; the same half width and height
 * ratio shape the preview, the solid and the text, so a change to one must be made in the others.
 * The text is composed before anything is added, which lets a refused depth figure leave the
 * drawing unchanged.
 */
#include "takeoff/CommandAddSunpouEn.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "geometry/EllipseArc.h"
#include "geometry/GeoPrimitives.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/util/Messages.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/Rounding.h"
#include "model/CDataMoji.h"
#include "model/CDataSolid.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

namespace {
/// The solid style of a filled circle or ellipse, and its full sweep.
constexpr std::uint8_t kCircleSolidStyle = 101;
constexpr double kFullSweep = 6.3;
constexpr double kFullSweepMode = 100;
}  // namespace

CommandAddSunpouEn::CommandAddSunpouEn(ViewHost* view, TDPrnCanvas2d* canvas)
    : TakeoffAreaCommand(view, canvas, kKind) {
  SetAreaCornerPrompts();
}

void CommandAddSunpouEn::SetModePrompts(bool fixed) {
  if (!fixed) {
    SetAreaCornerPrompts();
    return;
  }
  const std::string direction = "配置位置方向を指定してください <L><R>方向点";
  Prompts = {"基準点を指定してください <L>任意点 <R>検索点",   direction, direction, direction,
             std::string(SharedPrompt('c')), std::string(SharedPrompt('a')), std::string(SharedPrompt('a'))};
}

// With a fixed size the second point only gives a direction, so it may also be taken from a
// midpoint; otherwise it is a corner and gets no drag rule.
takeoff_input::DragRule CommandAddSunpouEn::DragRuleAt(int step) const {
  if (step == 0 || (step == 1 && FixedMode())) return takeoff_input::DragRule::Midpoint;
  return takeoff_input::DragRule::None;
}

TakeoffLineCommand::Written CommandAddSunpouEn::AddArea(const DrawingInput::Box& box, bool fixed) {
  // A fixed box needs two positive sides. A box drawn freely may have negative ones, whose sign is
  // dropped later.
  if (fixed && !(box.dx > 0 && box.dy > 0)) return Written::NothingMeasured;
  return AddCircleArea(box.dx, box.dy, box.corners, box.tiltRad);
}

std::vector<std::vector<GeoPoint2>> CommandAddSunpouEn::Outline(const DrawingInput::Box& box) const {
  std::vector<std::vector<GeoPoint2>> band;
  // Also guards the division by dx below; a box without width has no outline.
  if (!(std::fabs(box.dx) > 0)) return band;
  const GeoPoint2 centre = box.Centre();
  band.emplace_back();
  // The radius is half the width and the flatness is height over width: a box of 200 by 100 gives
  // 100 and 0.5, so the other half axis is 50.
  SampleEllipticArc(36, &band.back(), centre.x, centre.y, std::fabs(box.dx * 0.5), std::fabs(box.dy / box.dx), 0,
                    2 * kGeoPi, box.tiltRad, 1.0);
  return band;
}

// Writes the area as half axis times half axis times 3.14. With full-size half axes of 100 and 50
// the product is 15700, before any depth factor.
std::optional<std::string> CommandAddSunpouEn::ComposeText(double r, double flatness) const {
  const AreaPage page = ReadAreaPage(true);
  const std::optional<std::string> depth = ReadMultiplierFigure(page);
  // No value means the figure was refused and ends the text; an empty one is valid and just leaves
  // out the depth factor.
  if (!depth) return std::nullopt;
  const double k = std::fabs(page.scale / page.unitFactor);
  std::string text = page.Head() + "φ" + FormatFixed3(MeasuredFullSize(std::fabs(r), k)) + "×φ" +
                     FormatFixed3(MeasuredFullSize(std::fabs(r) * flatness, k)) + "×3.14";
  if (!depth->empty()) text += "×" + *depth + "D";
  return text;
}

// Width and height may be negative, as with -200 and 100, which give a radius of 100 and a
// flatness of 0.5. A zero width is turned away first, because the flatness divides by it.
TakeoffLineCommand::Written CommandAddSunpouEn::AddCircleArea(double w, double h, const GeoPoint2 (&p)[4],
                                                              double tiltRad) {
  ToolHost* tools = View ? View->Tools() : nullptr;
  if (!tools || !ActiveDocument() || !(std::fabs(w) > 0)) return Written::NothingMeasured;
  GeoPoint2 centre;
  for (const GeoPoint2& corner : p) {
    // Each corner counts a quarter, so the centre also holds for a tilted box.
    centre.x += corner.x * 0.25;
    centre.y += corner.y * 0.25;
  }
  const double r = std::fabs(w) * 0.5;
  const double e = std::fabs(h / w);
  const std::optional<std::string> composed = ComposeText(r, e);
  if (!composed) return Written::Refused;
  StatusPrintf("中心(%f,%f), 半径(%f), 扁平率(%f)\n", centre.x, centre.y, r, e);

  if (CDataSolid* solid = AddFillSolid({centre, {r, e}, {tiltRad, 0}, {kFullSweep, kFullSweepMode}})) {
    solid->penStyle = kCircleSolidStyle;
    // Computed again because the style was changed after the solid had been added.
    solid->ComputeExtent(ActiveDocument()->blocks, nullptr);
  }

  const CSunpouZokusei& record = tools->Records().PipeAttributes;
  const GeoPoint2 middle = takeoff_input::Middle(p[0], p[2]);
  auto text = std::make_unique<CDataMoji>();
  text->penColour = 4;
  text->curveNumber = ReadAreaPage(true).curveNumber;
  text->flags = kQuantityFlag;
  text->sizeX = record.Mojihaba;
  text->sizeY = record.Mojitaka;
  text->spacing = 0;
  text->fontName = CDataMoji::kDefaultFont;
  text->textKind = kQuantityTextKind;
  // The text runs along the edge from the first to the fourth corner and so turns with the box.
  text->angle = DirectionAngleDeg(p[0].x, p[0].y, p[3].x, p[3].y);
  text->SetText(*composed, 4, false, {}, {}, middle.x, middle.y);
  // Ownership of the text passes on here; the pointer is empty afterwards.
  AddQuantityText(std::move(text));
  return Written::Text;
}
