/*
 * Measures a rectangle and writes its two side lengths as a text centred in a fill. AddArea passes
 * the box's corners to AddRectangleArea, which measures the sides, has ComposeText build the
 * string from the area page, and adds solid and text in one edit. The text is then held in Pending
 * until it is placed, and DotPoint relies on the StartPoint and EndPoint stored here. Begin,
 * OnLeave and Escape after step 0 clear Pending before the base class acts.
 */
#include "takeoff/CommandAddSunpouMenseki1.h"

#include <memory>
#include <optional>
#include <string>

#include "geometry/GeoPrimitives.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/Rounding.h"
#include "model/CDataMoji.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/ToolHost.h"

CommandAddSunpouMenseki1::CommandAddSunpouMenseki1(ViewHost* view, TDPrnCanvas2d* canvas)
    : TakeoffAreaCommand(view, canvas, kKind) {
  SetAreaCornerPrompts();
}

void CommandAddSunpouMenseki1::SetModePrompts(bool fixed) {
  if (!fixed) {
    SetAreaCornerPrompts();
    return;
  }
  // Prompts are indexed by step, 0 to 6: the direction prompt is repeated for steps 1 to 3 so that
  // the text prompt lands on step 4.
  const std::string direction = "配置位置方向を指定してください <L><R>方向点";
  Prompts = {"基準点を指定してください <L>任意点 <R>検索点",   direction, direction, direction,
             std::string(SharedPrompt('c')), std::string(SharedPrompt('a')), std::string(SharedPrompt('a'))};
}

takeoff_input::DragRule CommandAddSunpouMenseki1::DragRuleAt(int step) const {
  return step == 0 ? takeoff_input::DragRule::Midpoint : takeoff_input::DragRule::None;
}

void CommandAddSunpouMenseki1::Begin() {
  Pending.Clear();
  TakeoffAreaCommand::Begin();
}

void CommandAddSunpouMenseki1::OnLeave() {
  Pending.Clear();
  TakeoffAreaCommand::OnLeave();
}

void CommandAddSunpouMenseki1::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  // The text is in the undo history since it was written.
  if (key == vkey::kEscape && GetStep() != 0) Pending.Clear();
  TakeoffAreaCommand::OnKeyDown(key, repeat, flags);
}

TakeoffLineCommand::Written CommandAddSunpouMenseki1::AddArea(const DrawingInput::Box& box, bool fixed) {
  (void)fixed;
  return AddRectangleArea(box.corners);
}

GeoPoint2 CommandAddSunpouMenseki1::DotPoint(const CDataMoji& waiting) const {
  (void)waiting;
  return takeoff_input::Middle(StartPoint, EndPoint);
}

std::optional<std::string> CommandAddSunpouMenseki1::ComposeText(double x, double y) const {
  const AreaPage page = ReadAreaPage(false);
  // There are two kinds of nothing here: no value means no text can be made, while an empty string
  // only leaves the third factor out.
  const std::optional<std::string> height = ReadMultiplierFigure(page);
  if (!height) return std::nullopt;
  const double k = page.scale / page.unitFactor;
  std::string text = page.name + ";" + page.spec + ";" + FormatFixed3(MeasuredFullSize(x, k)) + "×" +
                     FormatFixed3(MeasuredFullSize(y, k));
  // The third factor as a number in the takeoff unit.
  if (!height->empty()) text += "×" + *height;
  return text;
}

TakeoffLineCommand::Written CommandAddSunpouMenseki1::AddRectangleArea(const GeoPoint2 (&p)[4]) {
  CTORMELINDoc* doc = ActiveDocument();
  if (!doc) return Written::NothingMeasured;
  double side[4];
  for (int i = 0; i < 4; ++i) {
    side[i] = PointDistance(p[i].x, p[i].y, p[(i + 1) % 4].x, p[(i + 1) % 4].y);
    if (!(side[i] > 0)) return Written::NothingMeasured;
  }
  // X is P1P2 and Y is P0P1, so a box with P0P1 = 3 and P1P2 = 5 puts the 5 first.
  const std::optional<std::string> composed = ComposeText(side[1], side[0]);
  if (!composed) return Written::Refused;
  // The text step refers to the first side.
  StartPoint = p[0];
  EndPoint = p[1];
  PointA = p[2];
  const GeoPoint2 centre = takeoff_input::Middle(p[0], p[2]);

  // Opened only after the checks above, so a refusal leaves the drawing unchanged.
  CTORMELINDoc::EditScope edit(*doc, ViewUpdate::ShowCached);
  AddFillSolid({p[0], p[3], p[2], p[1]});
  auto text = std::make_unique<CDataMoji>();
  text->text = *composed;
  text->startX = centre.x;
  text->startY = centre.y;
  CDataMoji* written = doc->AddTextWithCurrentStyle(std::move(text), 0, 0, 0);
  if (written) {
    // Set on the added entity, after the current style was applied; the text is then laid out
    // again around the centre, and its extent must follow that layout.
    written->flags = kQuantityFlag;
    written->SetText(*composed, 4, false, {}, {}, centre.x, centre.y);
    written->ComputeExtent(doc->blocks, nullptr);
  }
  edit.MarkChanged();
  edit.Commit();
  if (written) Pending.HoldText(*doc, *written);
  SkipEraseCount = 1;
  return written ? Written::Text : Written::NothingMeasured;
}
