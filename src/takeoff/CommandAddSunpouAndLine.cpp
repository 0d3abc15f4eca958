/*
 * Builds a pipe dimension from two points and then lets a further click place its text. A measured
 * line is built but held without an undo step, Pending remembers it, and the command moves to the
 * text step; placing the text finishes both as one step. A riser skips all this and is committed
 * at once. Restarting or leaving the command has to finish a waiting text first, or its dimension
 * would stay without an undo step.
 */
#include "takeoff/CommandAddSunpouAndLine.h"

#include "geometry/GeoPrimitives.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CDataMoji.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "takeoff/PipeSunpouBuild.h"
#include "takeoff/TakeoffInput.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

CommandAddSunpouAndLine::CommandAddSunpouAndLine(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandAddSunpouAndLine(view, canvas, kKind) {}

CommandAddSunpouAndLine::CommandAddSunpouAndLine(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind)
    : TakeoffLineCommand(view, canvas, kind) {
  // Tells the shared line command which step numbers stand for the text point and its centre pick;
  // a derived command can set others.
  TextStep = kTextStep;
  TextCentreStep = kTextCentreStep;
}

CDataSunpou* CommandAddSunpouAndLine::BuildDimension(const CDataSen& line, const std::string& text,
                                                     PipeFinish finish) {
  // The leading :: is needed, as the member of the same name would hide the free function. The
  // `true` asks for the next link number, which the text's companions share.
  return ::CreatePipeSunpou(*this, line, text, true, finish);
}

void CommandAddSunpouAndLine::Begin() {
  takeoff_input::SetPipePageMode(*this, 0);
  // Must come before the base restart, while the waiting text and its dimension are still known.
  OnLeave();
  TakeoffLineCommand::Begin();
}

void CommandAddSunpouAndLine::OnLeave() { FinishWaitingText(); }

CDataSunpou* CommandAddSunpouAndLine::CreatePipeSunpou(const CDataSen& line, const std::string& text) {
  return Build(line, text, text.empty() ? PipeFinish::HoldForText : PipeFinish::Commit);
}

CDataSunpou* CommandAddSunpouAndLine::Build(const CDataSen& line, const std::string& text, PipeFinish finish) {
  CDataSunpou* dim = BuildDimension(line, text, finish);
  if (dim && finish == PipeFinish::HoldForText) {
    Pending.HoldDimension(*ActiveDocument(), *dim);
  } else {
    // Reached after a commit and after a failed build alike, so Pending never points to an older
    // dimension.
    Pending.Clear();
  }
  SkipEraseCount = 1;
  return dim;
}

void CommandAddSunpouAndLine::Measured(const CDataSen& line, const std::string& riserText, bool riser) {
  // A riser is finished at once: no text step follows.
  if (riser) {
    Build(line, riserText, PipeFinish::Commit);
    SetStep(0);
    return;
  }
  if (CreatePipeSunpou(line, "")) {
    SetStep(kTextStep);
  } else if (RefusedRunStartsOver) {
    SetStep(0);
  }
}

bool CommandAddSunpouAndLine::PlaceSunpouText(GeoPoint2 point, GeoPoint2 start, GeoPoint2 end) {
  CTORMELINDoc* doc = ActiveDocument();
  if (!doc || !View->Tools()) return false;
  // On false the step is kept and nothing is repainted.
  if (!::PlaceSunpouText(*doc, Pending, point, start, end, View->IsKeyDown(vkey::kSpace), PlacementRules())) return false;
  SetStep(0);
  RepaintFromCache();
  return true;
}

bool CommandAddSunpouAndLine::PlaceTextAt(GeoPoint2 point) { return PlaceSunpouText(point, StartPoint, EndPoint); }

void CommandAddSunpouAndLine::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  TextStepKey(key, repeat, flags);
}

void CommandAddSunpouAndLine::DrawPreview(unsigned flags, int x, int y) {
  if (DragActive) return;
  if (GetStep() != kTextStep) {
    TakeoffLineCommand::DrawPreview(flags, x, y);
    return;
  }
  if (!View || !Canvas) return;
  const GeoPoint2 middle = TextStepOrigin();
  // Modifier keys work from the origin of the text step, not from the start point of the line.
  const GeoPoint2 at = takeoff_input::ApplyModifierKeys(middle, takeoff_input::FreePoint(*this, x, y), flags,
                                                        StepAngleDeg, TextCtrlStepDeg);
  // The text's box as it would land, measured as the text will be.
  CDataMoji box;
  if (const CDataMoji* waiting = Pending.Text(ActiveDocument())) {
    box = *waiting;
  } else {
    box.text = "123";
  }
  if (ToolHost* tools = View->Tools()) {
    const CSunpouZokusei& record = BuiltRecord(tools->Records());
    box.sizeX = record.Mojihaba;
    box.sizeY = record.Mojitaka;
    box.spacing = record.Mojikankaku;
  }
  // The box follows the direction of the measured line: from (0,0) to (100,100) it is turned by 45
  // degrees.
  box.angle = DirectionAngleDeg(StartPoint.x, StartPoint.y, EndPoint.x, EndPoint.y);
  if (const CTORMELINDoc* doc = ActiveDocument())
    box.SetText(box.text, 0, doc->BaseOffsetFlag != 0, doc->BaseOffsetX, doc->BaseOffsetY, at.x, at.y);

  ShowPlacementPreview(StartPoint, EndPoint, middle, at, box);
}
