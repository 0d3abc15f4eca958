/*
 * Builds an area figure from two clicks and lets its quantity text wait for a third. Measured and
 * SamePointPicked both lead to BuildArea, which makes the box by corners or at the page's fixed
 * size and hands it to the subclass's AddArea. The helpers here append solids and text without an
 * undo step, and Pending holds the text until PlaceTextWithLeader moves it or FinishWaitingText
 * leaves it in place. The pages are read again at each use, so a changed size or angle counts from
 * the next click or preview.
 */
#include "takeoff/TakeoffAreaCommand.h"

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/palette/TDPalette.h"
#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/TextHelpers.h"
#include "model/CDataMoji.h"
#include "model/CDataSolid.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "takeoff/TakeoffInput.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

namespace {
constexpr double kDegToRad = 3.1415926535898 / 180.0;
}  // namespace

TakeoffAreaCommand::TakeoffAreaCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind)
    : TakeoffLineCommand(view, canvas, kind) {
  DragEndShiftOnly = false;
  TextStep = kTextStep;
  TextCentreStep = kTextCentreStep;
  TextStepNeedsText = true;
}

void TakeoffAreaCommand::Begin() {
  FinishWaitingText();
  TakeoffLineCommand::Begin();
}

void TakeoffAreaCommand::OnLeave() { FinishWaitingText(); }

void TakeoffAreaCommand::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) { TextStepKey(key, repeat, flags); }

// Without a view or tools the answer is false, so the callers fall back to the box by corners.
bool TakeoffAreaCommand::FixedMode() const {
  ToolHost* tools = View ? View->Tools() : nullptr;
  return tools && tools->Pages().Sikaku.SizeSet();
}

DrawingInput::Box TakeoffAreaCommand::FixedBoxAround(GeoPoint2 base) const {
  ToolHost* tools = View ? View->Tools() : nullptr;
  const CTORMELINDoc* doc = ActiveDocument();
  if (!tools || !doc) return {};
  const CToolDlgSikaku& page = tools->Pages().Sikaku;
  // The angle field counts only while its flag is set; otherwise the box stays level whatever the
  // field still shows. 90 degrees becomes about 1.5708 radians here.
  const double tilt = page.AngleSet() ? page.Angle * kDegToRad : 0.0;
  return DrawingInput::BoxAroundCentre(base, DrawingInput::ToDrawingMm(*doc, page.SizeW),
                                       DrawingInput::ToDrawingMm(*doc, page.SizeH), tilt);
}

DrawingInput::Box TakeoffAreaCommand::CornerBox(GeoPoint2 end, unsigned flags) const {
  ToolHost* tools = View ? View->Tools() : nullptr;
  const bool tiltSet = tools && tools->Pages().Sikaku.AngleSet();
  return DrawingInput::BoxByCorners(StartPoint, end, tiltSet, tiltSet ? tools->Pages().Sikaku.Angle : 0.0,
                                    (flags & mouse_flags::kShift) != 0);
}

void TakeoffAreaCommand::SetFixedRect() {
  const bool fixed = FixedMode();
  if (fixed) FixedBox = FixedBoxAround(StartPoint);
  SetModePrompts(fixed);
  SetStep(GetStep());
}

GeoPoint2 TakeoffAreaCommand::EndWithRules(GeoPoint2 end, unsigned flags) const {
  // The page's angle and Shift act on the box, not on the point.
  (void)flags;
  return end;
}

void TakeoffAreaCommand::Measured(const CDataSen& line, const std::string& riserText, bool riser) {
  (void)line, (void)riserText, (void)riser;
  BuildArea();
}

// A second click on the first point still builds. At the fixed size the box does not depend on the
// distance between the points, and in corner mode the box without area is left to AddArea to
// judge.
void TakeoffAreaCommand::SamePointPicked(unsigned flags) {
  (void)flags;
  BuildArea();
}

void TakeoffAreaCommand::BuildArea() {
  // Cleared before anything is added, so that a text held for an earlier figure cannot be taken
  // for this one's.
  Pending.Clear();
  Written written = Written::NothingMeasured;
  if (FixedMode()) {
    // Computes FixedBox anew from the page as it stands now. The next line reads that member, so
    // the two must keep this order.
    SetFixedRect();
    written = AddArea(DrawingInput::PlaceByNearestReference(FixedBox, EndPoint), true);
  } else {
    // ReleaseFlags stands in for the flags parameter of the preview: Shift held at the release
    // gives the square here as it does there.
    written = AddArea(CornerBox(EndPoint, ReleaseFlags), false);
  }
  // Also when no area was added: Escape leaves the text step.  A page
  // that makes no text leaves nothing to place: the box is given anew.
  if (written == Written::Refused) NoteRefusalShown();
  SetStep(written == Written::Refused ? 0 : kTextStep);
}

TakeoffAreaCommand::AreaPage TakeoffAreaCommand::ReadAreaPage(bool trim) const {
  ToolHost* tools = View ? View->Tools() : nullptr;
  const CTORMELINDoc* doc = ActiveDocument();
  if (!tools || !doc) return {};
  return ReadAreaPage(*tools, *doc, trim);
}

TakeoffAreaCommand::AreaPage TakeoffAreaCommand::ReadAreaPage(ToolHost& tools, const CTORMELINDoc& doc,
                                                              bool trim) {
  AreaPage read;
  const CToolDlgSunpouMenseki& page = tools.Pages().SunpouMenseki;
  read.name = page.Name.Text();
  read.spec = page.Spec.Text();
  read.multiplier = page.Multiplier.Text();
  if (trim) {
    TrimTrailingBlanks(read.name);
    TrimTrailingBlanks(read.spec);
  }
  read.curveNumber = static_cast<std::uint32_t>(page.Spec.SelectedData(-1));
  read.unitFactor = tools.Records().PipeAttributes.UnitDivisor();
  // The remainder keeps the index below 16: group 3 reads entry 3, group 18 reads entry 2.
  read.scale = doc.GroupDrawScale[doc.WriteLayerGroup() % 16];
  return read;
}

std::string TakeoffAreaCommand::AreaPage::Head() const { return name + "－" + spec + "－"; }

// An empty string and no value mean different things: a blank field is accepted and gives an empty
// figure, while a text that is no number gives nullopt and stops the writing. With the unit factor
// 1000, "2500" gives 2500 / 1000, so "2.500"; with the factor 1 it gives "2500.000".
std::optional<std::string> TakeoffAreaCommand::AreaPage::MultiplierFigure() const {
  if (TypedCountText(multiplier).empty()) return std::string();
  double typed = 0.0;
  if (!ReadTypedNumber(multiplier, &typed)) return std::nullopt;
  return FormatFixed3(typed / unitFactor);
}

std::optional<std::string> TakeoffAreaCommand::ReadMultiplierFigure(const AreaPage& page) {
  std::optional<std::string> figure = page.MultiplierFigure();
  if (!figure) StatusPrintf("<<×の「%s」を数値として読めません>>", page.multiplier.c_str());
  return figure;
}

// The document takes ownership of the entity; the returned pointer is only for further changes by
// the caller. Null comes back when tools, document or entity are missing.
CData* TakeoffAreaCommand::AddWithCurrentPen(std::unique_ptr<CData> entity) {
  ToolHost* tools = View ? View->Tools() : nullptr;
  CTORMELINDoc* doc = ActiveDocument();
  if (!tools || !doc || !entity) return nullptr;
  entity->CopyAttributes(tools->Records().PenTemplate());
  // Layer group and layer are set after the template's attributes, so that the write layer holds
  // whatever the template carries.
  entity->layerGroup = doc->WriteLayerGroup();
  entity->layer = doc->WriteLayer();
  entity->ComputeExtent(doc->blocks, nullptr);
  return doc->AddEntityHeld(std::move(entity));
}

CDataSolid* TakeoffAreaCommand::AddFillSolid(const GeoPoint2 (&corners)[4]) {
  ToolHost* tools = View ? View->Tools() : nullptr;
  if (!tools || !Canvas) return nullptr;
  const MainFrameRecords& records = tools->Records();
  auto solid = std::make_unique<CDataSolid>();
  solid->corners = {corners[0], corners[1], corners[2], corners[3]};
  // The mask drops the top byte of the palette colour and SolidAlpha fills it: 0xFF112233 becomes
  // 0x00112233, and with 0x80000000 the result is 0x80112233. SolidAlpha must have its low 24 bits
  // clear, or it would change the colour.
  solid->rgb = (Canvas->Palette().GetColor(records.PenTemplate().penColour) & 0x00FFFFFFu) | records.SolidAlpha;
  CData* added = AddWithCurrentPen(std::move(solid));
  // Has to follow AddWithCurrentPen, which lays the pen template over the solid and would replace
  // an earlier value.
  if (added) added->penColour = 10;
  return static_cast<CDataSolid*>(added);
}

// Unlike AddWithCurrentPen this applies no pen template: the text keeps the pen its caller gave
// it, and only the layer is set here.
CDataMoji* TakeoffAreaCommand::AddQuantityText(std::unique_ptr<CDataMoji> text) {
  ToolHost* tools = View ? View->Tools() : nullptr;
  CTORMELINDoc* doc = ActiveDocument();
  if (!tools || !doc) return nullptr;
  text->layerGroup = doc->WriteLayerGroup();
  text->layer = doc->WriteLayer();
  text->ComputeExtent(doc->blocks, nullptr);
  auto* written = static_cast<CDataMoji*>(doc->AddEntityHeld(std::move(text)));
  tools->Records().QuantityTextTemplate = *written;
  Pending.HoldText(*doc, *written);
  SkipEraseCount = 1;
  return written;
}

GeoPoint2 TakeoffAreaCommand::DotPoint(const CDataMoji& waiting) const {
  // Corners 0 and 2 lie opposite each other, so their middle is the centre of the text's box: (0,
  // 0) and (40, 10) give (20, 5).
  return takeoff_input::Middle(waiting.corners[0], waiting.corners[2]);
}

bool TakeoffAreaCommand::PlaceTextWithLeader(GeoPoint2 point) {
  CTORMELINDoc* doc = ActiveDocument();
  if (!doc || !View || !View->Tools()) return false;
  const CDataMoji* text = Pending.Text(doc);
  if (!text) return false;
  // Taken before the placement, because DotPoint reads the corners of the text, which are about to
  // move.
  const GeoPoint2 dot = DotPoint(*text);
  TextPlacementRules rules;
  rules.spaceMovesTextOnly = false;
  rules.companionsTakeDimensionNumber = false;
  rules.needsDimension = false;
  rules.update = ViewUpdate::ShowCached;
  // A failed placement returns before SetStep, so the command stays at its text step.
  if (!::PlaceSunpouText(*doc, Pending, point, dot, dot, false, rules)) return false;
  SetStep(0);
  RepaintFromCache();
  return true;
}

std::vector<std::vector<GeoPoint2>> TakeoffAreaCommand::Outline(const DrawingInput::Box& box) const {
  const auto& c = box.corners;
  // The first corner is repeated to close the outline. The outer list leaves room for an override
  // whose figure needs several lines.
  return {{c[0], c[1], c[2], c[3], c[0]}};
}

void TakeoffAreaCommand::PreviewEdge(const CDataMoji& waiting, GeoPoint2& from, GeoPoint2& to) const {
  (void)waiting;
  from = StartPoint;
  to = EndPoint;
}

void TakeoffAreaCommand::DrawPreview(unsigned flags, int x, int y) {
  if (DragActive || !View || !Canvas || !ActiveDocument()) return;
  const GeoPoint2 cursor = takeoff_input::FreePoint(*this, x, y);
  const int step = GetStep();
  if (step == kTextStep) {
    const CDataMoji* waiting = Pending.Text(ActiveDocument());
    // The text step can be reached with no text, since BuildArea goes there after a box without
    // area too; there is then nothing to draw.
    if (!waiting) return;
    // Works on a copy: the size, spacing and position set below must not reach the text that
    // stands in the drawing.
    CDataMoji box = *waiting;
    const CSunpouZokusei& record = View->Tools()->Records().PipeAttributes;
    box.sizeX = record.Mojihaba;
    box.sizeY = record.Mojitaka;
    box.spacing = record.Mojikankaku;
    const GeoPoint2 origin = TextStepOrigin();
    const GeoPoint2 at = takeoff_input::ApplyModifierKeys(origin, cursor, flags, StepAngleDeg, TextCtrlStepDeg);
    const CTORMELINDoc* doc = ActiveDocument();
    box.SetText(box.text, 0, doc->BaseOffsetFlag != 0, doc->BaseOffsetX, doc->BaseOffsetY, at.x, at.y);
    GeoPoint2 from, to;
    PreviewEdge(*waiting, from, to);
    ShowPlacementPreview(from, to, origin, at, box);
    return;
  }
  if (FixedMode()) {
    if (step == 0) {
      ShowPolylines(Outline(FixedBoxAround(cursor)));
    } else if (step == 1) {
      // Built from the page again and not from FixedBox, so a size or angle changed after the
      // first click shows at once.
      ShowPolylines(Outline(DrawingInput::PlaceByNearestReference(FixedBoxAround(StartPoint), cursor)));
    }
    return;
  }
  if (step == 1) ShowPolylines(Outline(CornerBox(cursor, flags)));
}
