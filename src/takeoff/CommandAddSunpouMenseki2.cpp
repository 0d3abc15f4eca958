/*
 * Turns a rectangle into a fill and a quantity text that runs along the rectangle's own x axis.
 * AddArea hands the corners to AddRectangleArea, which needs both the tool host and a document,
 * checks the sides, composes the string and only then adds anything. ComposeText takes the scale
 * and the text's head from the area page, while the character size comes from the pipe record. The
 * prompts and the drag rule depend on whether the size is fixed.
 */
#include "takeoff/CommandAddSunpouMenseki2.h"

#include <memory>
#include <optional>

#include "geometry/GeoPrimitives.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/Rounding.h"
#include "model/CDataMoji.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

CommandAddSunpouMenseki2::CommandAddSunpouMenseki2(ViewHost* view, TDPrnCanvas2d* canvas)
    : TakeoffAreaCommand(view, canvas, kKind) {
  SetCornerPrompts();
}

void CommandAddSunpouMenseki2::SetCornerPrompts() { SetSharedPrompts("xuaacaa"); }

void CommandAddSunpouMenseki2::SetFixedPrompts() {
  const std::string direction = "配置位置方向を指定してください <L><R>方向点";
  // Indexed by step: entry 2 asks for point B of a centre pick for the base point, and entry 4 for
  // the text point.
  Prompts = {"基準点を指定してください <L>任意点 <R>検索点 <RD→>中心点Ａ,円心",
             direction,
             std::string(SharedPrompt('a')),
             direction,
             std::string(SharedPrompt('c')),
             std::string(SharedPrompt('a')),
             std::string(SharedPrompt('a'))};
}

void CommandAddSunpouMenseki2::SetModePrompts(bool fixed) {
  if (fixed) {
    SetFixedPrompts();
  } else {
    SetCornerPrompts();
  }
}

takeoff_input::DragRule CommandAddSunpouMenseki2::DragRuleAt(int step) const {
  // With a fixed size, step 1 gives only a direction, so a drag there searches for no point.
  if (step == 0 || (step == 1 && !FixedMode())) return takeoff_input::DragRule::PointCentreOrMidpoint;
  return takeoff_input::DragRule::None;
}

TakeoffLineCommand::Written CommandAddSunpouMenseki2::AddArea(const DrawingInput::Box& box, bool fixed) {
  (void)fixed;
  return AddRectangleArea(box.corners);
}

std::optional<std::string> CommandAddSunpouMenseki2::ComposeText(double w, double l) const {
  const AreaPage page = ReadAreaPage(true);
  const std::optional<std::string> height = ReadMultiplierFigure(page);
  if (!height) return std::nullopt;
  // Scale over unit factor leads from drawing units to the takeoff unit: 100 / 1000 gives k = 0.1.
  const double k = page.scale / page.unitFactor;
  std::string text = page.Head() + FormatFixed3(MeasuredFullSize(w, k)) + "W×";
  if (!height->empty()) text += *height + "H×";
  return text + FormatFixed3(MeasuredFullSize(l, k)) + "L";
}

TakeoffLineCommand::Written CommandAddSunpouMenseki2::AddRectangleArea(const GeoPoint2 (&p)[4]) {
  ToolHost* tools = View ? View->Tools() : nullptr;
  CTORMELINDoc* doc = ActiveDocument();
  if (!tools || !doc) return Written::NothingMeasured;
  double side[4];
  for (int i = 0; i < 4; ++i) {
    side[i] = PointDistance(p[i].x, p[i].y, p[(i + 1) % 4].x, p[(i + 1) % 4].y);
    if (!(side[i] > 0)) return Written::NothingMeasured;
  }
  const std::optional<std::string> composed = ComposeText(side[0], side[1]);
  if (!composed) return Written::Refused;
  AddFillSolid({p[0], p[3], p[2], p[1]});

  const CSunpouZokusei& record = tools->Records().PipeAttributes;
  const GeoPoint2 centre = takeoff_input::Middle(p[0], p[2]);
  auto text = std::make_unique<CDataMoji>();
  text->penColour = 4;
  // ComposeText returns only the string, so the page is read again for its curve number.
  text->curveNumber = ReadAreaPage(true).curveNumber;
  text->flags |= kQuantityFlag;
  text->sizeX = record.SunpouMojihaba1 * 0.5;
  text->sizeY = record.SunpouMojitaka1;
  text->spacing = 0;
  text->fontName = CDataMoji::kDefaultFont;
  text->textKind = kQuantityTextKind;
  // P0 to P3 is the direction of L, so the text turns with the rectangle.
  text->angle = DirectionAngleDeg(p[0].x, p[0].y, p[3].x, p[3].y);
  text->SetText(*composed, 4, false, {}, {}, centre.x, centre.y);
  AddQuantityText(std::move(text));
  return Written::Text;
}
