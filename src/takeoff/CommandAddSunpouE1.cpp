/*
 * Turns a measured line or a riser into wiring dimensions, leaving the point picking to the line
 * command it derives from.
 */
#include "takeoff/CommandAddSunpouE1.h"

#include "shell/protocol/EscapeHandling.h"
#include "shell/protocol/ViewHost.h"
#include "takeoff/TakeoffInput.h"
#include "toolbars/MainFrameRecords.h"

CommandAddSunpouE1::CommandAddSunpouE1(ViewHost* view, TDPrnCanvas2d* canvas)
    : TakeoffLineCommand(view, canvas, kKind) {
  PointDragRule = takeoff_input::DragRule::Midpoint;
  CtrlStepDeg = 0.0;
}

void CommandAddSunpouE1::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  ResetOrUndoOnEscape(*this, key, repeat, flags);
  if (key == 'A' && View) View->RunViewCommand(takeoff_input::kTextMoveCommand);
}

// The riser flag is not needed, since the text already carries the typed value. The step returns
// to 0 whatever was built.
void CommandAddSunpouE1::Measured(const CDataSen& line, const std::string& riserText, bool) {
  AddWiringSunpouFromLine(line, riserText);
  SetStep(0);
}

const CSunpouZokusei& CommandAddSunpouE1::BuiltRecord(const MainFrameRecords& records) const {
  return records.WiringAttributes;
}
