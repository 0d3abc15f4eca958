/*
 * Draws a filled band around a measured centre line and writes its width and length as a text,
 * reusing the waiting-text flow of CommandAddKosuu2. Measured takes the half width from the brush
 * page; CreateMensekiText offsets the centre line to both sides, composes the text, adds two
 * solids and the text as held entities and registers the text in Pending, from where the inherited
 * PlaceKosuuText takes it. The overrides of EdgeOf and TextStepOrigin read StartPoint and
 * EndPoint, so both must keep their values until the text is placed.
 */
#include "takeoff/CommandAddMensekiLine.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "commands/DrawingInput.h"
#include "geometry/GeoPrimitives.h"
#include "geometry/SegmentOps.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/palette/TDPalette.h"
#include "geometry/util/Messages.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/Rounding.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "takeoff/TakeoffAreaCommand.h"
#include "takeoff/TakeoffInput.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

CommandAddMensekiLine::CommandAddMensekiLine(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandAddKosuu2(view, canvas, kKind) {}

// Works as the inherited version does but takes the fixed angle and length from the Sikaku page.
GeoPoint2 CommandAddMensekiLine::EndWithRules(GeoPoint2 end, unsigned flags) const {
  DrawingInput::EndPointRule rule;
  rule.angleStepDeg = StepAngleDeg;
  ToolHost* tools = View ? View->Tools() : nullptr;
  const CTORMELINDoc* doc = ActiveDocument();
  if (tools && doc) {
    const CToolDlgSikaku& page = tools->Pages().Sikaku;
    rule.tiltSet = page.AngleSet();
    rule.tiltDeg = page.Angle;
    // The page's first size serves as the line length, and only when it is above zero; otherwise
    // the length stays free.
    rule.lengthSet = page.SizeSet() && page.SizeW > 0;
    rule.lengthMm = DrawingInput::ToDrawingMm(*doc, page.SizeW);
  }
  if ((flags & mouse_flags::kControl) && !(flags & mouse_flags::kShift)) flags &= ~mouse_flags::kControl;
  return DrawingInput::ConstrainEndPoint(StartPoint, end, rule, flags);
}

// Uses the centre line and not the text's box, so it needs no waiting text: a line from (0, 0) to
// (10, 4) gives (5, 2).
GeoPoint2 CommandAddMensekiLine::TextStepOrigin() { return takeoff_input::Middle(StartPoint, EndPoint); }

CommandAddKosuu2::MeasuredEdge CommandAddMensekiLine::EdgeOf(const CDataMoji& waiting) const {
  (void)waiting;
  // The inherited preview and placement both call this, so the leader starts from the middle of
  // the centre line, wherever the text's corners lie.
  return {StartPoint, EndPoint};
}

void CommandAddMensekiLine::Measured(const CDataSen& line, const std::string& riserText, bool riser) {
  (void)riserText, (void)riser;
  ToolHost* tools = View ? View->Tools() : nullptr;
  if (!tools) return;
  const double half = tools->Pages().Brush.BrushWidth * 0.5;
  // The negated comparison catches zero, negative and NaN widths alike.
  if (!(half > 0)) {
    // The end point is asked for again.
    MessagePrintf("幅を指定してください");
    return;
  }
  // A band the page cannot write leaves nothing to place: measure anew.
  const Written written = CreateMensekiText({line.startX, line.startY}, {line.endX, line.endY}, half);
  if (written == Written::Refused) NoteRefusalShown();
  SetStep(written == Written::Refused ? 0 : kTextStep);
}

std::optional<std::string> CommandAddMensekiLine::ComposeBandText(double width, double length) const {
  ToolHost* tools = View ? View->Tools() : nullptr;
  const CTORMELINDoc* doc = ActiveDocument();
  // This is an optional that holds an empty string, not an empty optional, so a caller does not
  // take it for a refusal.
  if (!tools || !doc) return std::string();
  const TakeoffAreaCommand::AreaPage page = TakeoffAreaCommand::ReadAreaPage(*tools, *doc, true);
  // Three outcomes are kept apart: no value ends the composition, an empty string leaves the
  // height out, and a figure is written between width and length.
  const std::optional<std::string> height = TakeoffAreaCommand::ReadMultiplierFigure(page);
  if (!height) return std::nullopt;
  const double k = DrawingInput::WriteGroupScale(*doc) / page.unitFactor;
  std::string text = page.Head() + FormatFixed3(MeasuredFullSize(width, k)) + "W×";
  // The height brings its own separator, so figures of 1.5, 2 and 10 read as W×H×L with it and as
  // W×L without it, with no doubled "×".
  if (!height->empty()) text += *height + "H×";
  return text + FormatFixed3(MeasuredFullSize(length, k)) + "L";
}

TakeoffLineCommand::Written CommandAddMensekiLine::CreateMensekiText(GeoPoint2 start, GeoPoint2 end, double half) {
  ToolHost* tools = View ? View->Tools() : nullptr;
  CTORMELINDoc* doc = ActiveDocument();
  if (!tools || !doc || !Canvas) return Written::NothingMeasured;
  // The half width comes in full size and is brought to drawing units here: 150 at a scale of 50
  // gives 3 on each side.
  const double offset = half / DrawingInput::WriteGroupScale(*doc);
  GeoPoint3 right[2], left[2];
  if (!OffsetSegmentPair({start.x, start.y, 0}, {end.x, end.y, 0}, offset, offset, right, left))
    return Written::NothingMeasured;
  // The width is measured between the two parallels at the start point. An offset of 3 gives 6
  // drawing units, which ComposeBandText scales back by 50 to 300 before the unit factor applies.
  const double width = std::hypot(right[0].x - left[0].x, right[0].y - left[0].y);
  const std::optional<std::string> composed = ComposeBandText(width, PointDistance(start.x, start.y, end.x, end.y));
  // This test comes before the first solid is added, so a refused text leaves no band behind.
  if (!composed) return Written::Refused;
  MainFrameRecords& records = tools->Records();

  // Corners going round the quadrilateral, so that it is filled whole.
  const std::uint32_t colour =
      (Canvas->Palette().GetColor(records.PenTemplate().penColour) & 0x00FFFFFFu) | records.SolidAlpha;
  // Builds one half of the band and hands it to the document. The pen colour is replaced after the
  // attribute copy, while `rgb` keeps the colour derived from the template's own pen.
  const auto addSolid = [&](GeoPoint2 a, GeoPoint2 b, GeoPoint2 c, GeoPoint2 d) {
    auto solid = std::make_unique<CDataSolid>();
    solid->CopyAttributes(records.PenTemplate());
    solid->penColour = 10;
    solid->layerGroup = doc->WriteLayerGroup();
    solid->layer = doc->WriteLayer();
    solid->corners = {a, b, c, d};
    solid->rgb = colour;
    solid->ComputeExtent(doc->blocks, nullptr);
    doc->AddEntityHeld(std::move(solid));
  };
  const GeoPoint2 r0{right[0].x, right[0].y}, r1{right[1].x, right[1].y};
  const GeoPoint2 l0{left[0].x, left[0].y}, l1{left[1].x, left[1].y};
  // The halves share the centre line as a common edge and cover one side each, so together they
  // fill the whole width.
  addSolid(start, end, r1, r0);
  addSolid(l0, l1, end, start);

  const GeoPoint2 middle = takeoff_input::Middle(start, end);
  auto text = std::make_unique<CDataMoji>();
  text->layerGroup = doc->WriteLayerGroup();
  text->layer = doc->WriteLayer();
  text->penColour = 4;
  text->curveNumber = static_cast<std::uint32_t>(tools->Pages().SunpouMenseki.Spec.SelectedData(-1));
  text->sizeX = 2.0;
  text->sizeY = 4.0;
  text->textKind = kQuantityTextKind;
  text->flags = kQuantityFlag;
  text->angle = DirectionAngleDeg(start.x, start.y, end.x, end.y);
  // The base offset is switched off for this text, unlike the length quantity's, so the middle
  // point is passed on without one.
  text->SetText(*composed, 4, false, {}, {}, middle.x, middle.y);
  text->ComputeExtent(doc->blocks, nullptr);
  auto* written = static_cast<CDataMoji*>(doc->AddEntityHeld(std::move(text)));
  records.QuantityTextTemplate = *written;
  Pending.HoldText(*doc, *written);
  SkipEraseCount = 1;
  return Written::Text;
}
