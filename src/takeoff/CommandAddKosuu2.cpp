/*
 * Measures a line, adds it to the drawing with its length text, and lets that text wait for a
 * place of its own. The inherited line steps end in Measured, which calls CreateKosuuText; this
 * adds both entities as held ones and registers the text in Pending. The text step then reads
 * Pending for the preview, the modifier origin and PlaceKosuuText, which moves the text and
 * returns to step 0. OnLeave finishes a text still waiting, and Begin calls it before restarting.
 * EdgeOf and EndWithRules are virtual, so a derived command can change the measured edge and the
 * end point while keeping this flow.
 */
#include "takeoff/CommandAddKosuu2.h"

#include <memory>

#include "commands/DrawingInput.h"
#include "geometry/GeoPrimitives.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/util/Expression.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/Rounding.h"
#include "geometry/util/TextHelpers.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CTORMELINDoc.h"
#include "model/QuantityText.h"
#include "model/TakeoffCodes.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "takeoff/TakeoffInput.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

namespace {

/// Lines shorter than this (squared) measure nothing.
constexpr double kMinSquaredLength = 1e-4;

}  // namespace

CommandAddKosuu2::CommandAddKosuu2(ViewHost* view, TDPrnCanvas2d* canvas) : CommandAddKosuu2(view, canvas, kKind) {}

// The public constructor delegates here, and a derived command passes its own kind. The settings
// in the body belong to the inherited state, so they hold for derived commands too.
CommandAddKosuu2::CommandAddKosuu2(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind)
    : TakeoffLineCommand(view, canvas, kind) {
  CtrlStepDeg = 0.0;
  DragEndShiftOnly = false;
  TextStep = kTextStep;
  TextCentreStep = kTextCentreStep;
  TextStepNeedsText = true;
}

void CommandAddKosuu2::Begin() {
  OnLeave();
  TakeoffLineCommand::Begin();
}

void CommandAddKosuu2::OnLeave() { FinishWaitingText(); }

GeoPoint2 CommandAddKosuu2::EndWithRules(GeoPoint2 end, unsigned flags) const {
  DrawingInput::EndPointRule rule;
  rule.angleStepDeg = StepAngleDeg;
  ToolHost* tools = View ? View->Tools() : nullptr;
  const CTORMELINDoc* doc = ActiveDocument();
  // Without tools or a document the rule keeps just the angle step, and the page's tilt and length
  // stay at their defaults.
  if (tools && doc) {
    const CToolDlgSen& page = tools->Pages().Sen;
    rule.tiltSet = page.AngleSet();
    rule.tiltDeg = page.Angle;
    rule.lengthSet = page.LengthSet();
    rule.lengthMm = DrawingInput::ToDrawingMm(*doc, page.Length);
  }
  // Ctrl alone changes nothing here.
  if ((flags & mouse_flags::kControl) && !(flags & mouse_flags::kShift)) flags &= ~mouse_flags::kControl;
  return DrawingInput::ConstrainEndPoint(StartPoint, end, rule, flags);
}

void CommandAddKosuu2::SamePointPicked(unsigned flags) {
  (void)flags;
  // Nothing measured: the text step holds no text, Escape leaves it.
  Pending.Clear();
  SetStep(kTextStep);
}

void CommandAddKosuu2::Measured(const CDataSen& line, const std::string& riserText, bool riser) {
  (void)riserText, (void)riser;
  // A text the page cannot write leaves nothing to place: measure anew.
  const Written written = CreateKosuuText({line.startX, line.startY}, {line.endX, line.endY});
  // Only a refusal goes back to step 0. A line too short to measure moves on to the text step as
  // well, although this call has then put no text into Pending.
  SetStep(written == Written::Refused ? 0 : kTextStep);
}

std::optional<std::string> CommandAddKosuu2::ComposeText(double drawingLength) const {
  ToolHost* tools = View ? View->Tools() : nullptr;
  const CTORMELINDoc* doc = ActiveDocument();
  // The empty braces make an empty optional, which CreateKosuuText treats as a refusal, not as an
  // empty text.
  if (!tools || !doc) return {};
  const CToolDlgKosuu2& page = tools->Pages().Kosuu2;
  const double divisor = tools->Records().PipeAttributes.UnitDivisor();
  // Scale and unit conversion are folded into one factor: a scale of 50 and a divisor of 1000 give
  // 0.05 for each drawing unit.
  const double value = MeasuredFullSize(drawingLength, DrawingInput::WriteGroupScale(*doc) / divisor);
  const std::string number = FormatFixed3(value);
  const std::string multiplier = TypedCountText(page.Multiplier.Text());
  // Without a multiplier the length itself takes the place of the count. With one, the typed text
  // is the count and the length follows it: "2" and a length of "5" are passed as "2" and "×5".
  if (multiplier.empty()) return ComposeQuantityText(page.Name.Text(), page.Spec.Text(), number);
  return ComposeQuantityText(page.Name.Text(), page.Spec.Text(), multiplier, "×" + number);
}

CommandAddKosuu2::Written CommandAddKosuu2::CreateKosuuText(GeoPoint2 start, GeoPoint2 end) {
  ToolHost* tools = View ? View->Tools() : nullptr;
  CTORMELINDoc* doc = ActiveDocument();
  if (!tools || !doc) return Written::Refused;
  const std::optional<std::string> composed = ComposeText(PointDistance(start.x, start.y, end.x, end.y));
  const double dx = end.x - start.x, dy = end.y - start.y;
  // The text is composed before this test so that a short line still reports Refused when the page
  // makes no text. The comparison is on squares and needs no root: dx 0.003 and dy 0.004 give
  // 0.000025, below 0.0001, so nothing is written.
  if (dx * dx + dy * dy < kMinSquaredLength) return composed ? Written::NothingMeasured : Written::Refused;
  if (!composed) {
    const CToolDlgKosuu2& page = tools->Pages().Kosuu2;
    takeoff_input::TellUnwritableQuantityText(page.Name.Text(), page.Spec.Text(), page.Multiplier.Text());
    return Written::Refused;
  }
  MainFrameRecords& records = tools->Records();
  const CSunpouZokusei& record = records.PipeAttributes;
  const GeoPoint2 middle = takeoff_input::Middle(start, end);

  auto text = std::make_unique<CDataMoji>();
  text->layerGroup = doc->WriteLayerGroup();
  text->layer = doc->WriteLayer();
  text->penColour = 4;
  text->sizeX = record.Mojihaba;
  text->sizeY = record.Mojitaka;
  text->curveNumber = static_cast<std::uint32_t>(tools->Pages().Kosuu2.Spec.SelectedData(-1));
  text->flags |= kQuantityFlag;
  text->textKind = kQuantityTextKind;
  text->angle = DirectionAngleDeg(start.x, start.y, end.x, end.y);
  text->SetText(*composed, 1, doc->BaseOffsetFlag != 0, doc->BaseOffsetX, doc->BaseOffsetY, middle.x, middle.y);
  // The extent is computed after size, angle and text are set, and before the document takes
  // ownership.
  text->ComputeExtent(doc->blocks, nullptr);
  auto* written = static_cast<CDataMoji*>(doc->AddEntityHeld(std::move(text)));

  auto line = std::make_unique<CDataSen>(start.x, start.y, end.x, end.y);
  // The template's attributes come first; layer, style, colour and width are set afterwards so
  // that the copy cannot overwrite them.
  line->CopyAttributes(records.PenTemplate());
  line->layerGroup = doc->WriteLayerGroup();
  line->layer = doc->WriteLayer();
  line->penStyle = 1;
  line->penColour = 1;
  line->penWidth = 1;
  doc->AddEntityHeld(std::move(line));

  records.QuantityTextTemplate = *written;
  // Registering the text here is what lets the later steps find it; without this PlaceKosuuText
  // would return false.
  Pending.HoldText(*doc, *written);
  SkipEraseCount = 1;
  return Written::Text;
}

CommandAddKosuu2::MeasuredEdge CommandAddKosuu2::EdgeOf(const CDataMoji& waiting) const {
  return {waiting.corners[0], waiting.corners[3]};
}

GeoPoint2 CommandAddKosuu2::TextStepOrigin() {
  const CDataMoji* text = Pending.Text(ActiveDocument());
  // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre of the box: (0, 0)
  // and (6, 2) give (3, 1). With no text waiting the result is a default point.
  return text ? takeoff_input::Middle(text->corners[0], text->corners[2]) : GeoPoint2{};
}

bool CommandAddKosuu2::PlaceKosuuText(GeoPoint2 point) {
  CTORMELINDoc* doc = ActiveDocument();
  if (!doc || !View || !View->Tools()) return false;
  const CDataMoji* text = Pending.Text(doc);
  if (!text) return false;
  // The edge is read before the placement moves the text, because in this class it comes from the
  // text's own corners.
  const MeasuredEdge edge = EdgeOf(*text);
  const GeoPoint2 middle = takeoff_input::Middle(edge.from, edge.to);
  TextPlacementRules rules;
  rules.spaceMovesTextOnly = false;
  rules.companionsTakeDimensionNumber = false;
  rules.needsDimension = false;
  rules.update = ViewUpdate::ShowCached;
  // A failed placement leaves the step unchanged, so the command stays at the text step. The
  // leading colons select the free function.
  if (!::PlaceSunpouText(*doc, Pending, point, middle, middle, false, rules)) return false;
  SetStep(0);
  RepaintFromCache();
  return true;
}

void CommandAddKosuu2::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) { TextStepKey(key, repeat, flags); }

void CommandAddKosuu2::DrawPreview(unsigned flags, int x, int y) {
  if (DragActive) return;
  if (GetStep() != kTextStep) {
    TakeoffLineCommand::DrawPreview(flags, x, y);
    return;
  }
  const CDataMoji* waiting = Pending.Text(ActiveDocument());
  if (!waiting || !View || !View->Tools()) return;
  // The preview works on a copy, so the size and position set below do not touch the waiting text
  // in the drawing.
  CDataMoji box = *waiting;
  const CSunpouZokusei& record = View->Tools()->Records().PipeAttributes;
  box.sizeX = record.Mojihaba;
  box.sizeY = record.Mojitaka;
  box.spacing = record.Mojikankaku;
  const GeoPoint2 at = takeoff_input::FreePoint(*this, x, y);
  if (const CTORMELINDoc* doc = ActiveDocument())
    box.SetText(box.text, 0, doc->BaseOffsetFlag != 0, doc->BaseOffsetX, doc->BaseOffsetY, at.x, at.y);
  // The edge comes from the waiting text and not from `box`, which has just been moved to the
  // cursor.
  const MeasuredEdge edge = EdgeOf(*waiting);
  ShowPlacementPreview(edge.from, edge.to, takeoff_input::Middle(edge.from, edge.to), at, box);
}
