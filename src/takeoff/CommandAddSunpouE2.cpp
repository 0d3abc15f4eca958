#include "takeoff/CommandAddSunpouE2.h"

#include "geometry/util/Messages.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

CommandAddSunpouE2::CommandAddSunpouE2(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandAddSunpouAndLine(view, canvas, kKind) {
  PointDragRule = takeoff_input::DragRule::Midpoint;
  CtrlStepDeg = 0.0;
  TextCentreStep = kWiringTextCentreStep;
}

void CommandAddSunpouE2::Begin() {
  OnLeave();
  TakeoffLineCommand::Begin();
}

void CommandAddSunpouE2::DrawPreview(unsigned flags, int x, int y) {
  if (!DragActive && GetStep() == kTextStep) {
    if (!Pending.Text(ActiveDocument())) return;
    if (View && View->Tools()) {
      const CSunpouZokusei& general = View->Tools()->Records().PipeAttributes;
      StatusPrintf("%g-%g-%g", general.Mojihaba, general.Mojitaka, general.Mojikankaku);
    }
  }
  CommandAddSunpouAndLine::DrawPreview(flags, x, y);
}

void CommandAddSunpouE2::Measured(const CDataSen& line, const std::string& riserText, bool) {
  // The wiring dimension is its own undo step already; its text waits for
  // the placement (none waits when nothing was built, no circuit being
  // flagged).  A run refused (a "＆" that is no count) starts over at its
  // start point, as CommandAddSunpouE1 does.
  const unsigned long long refusals = RefusalsNoted();
  CDataSunpou* dim = AddWiringSunpouFromLine(line, riserText);
  if (CTORMELINDoc* doc = ActiveDocument(); dim && doc) {
    Pending.HoldDimension(*doc, *dim);
  } else {
    Pending.Clear();
  }
  SetStep(!dim && RefusalsNoted() != refusals ? 0 : kTextStep);
}

const CSunpouZokusei& CommandAddSunpouE2::BuiltRecord(const MainFrameRecords& records) const {
  return records.WiringAttributes;
}

TextPlacementRules CommandAddSunpouE2::PlacementRules() const {
  TextPlacementRules rules;
  rules.companionsTakeDimensionNumber = false;
  if (View && View->Tools()) rules.dotRadius = View->Tools()->Records().PipeAttributes.TachiagariBairitsu;
  return rules;
}
