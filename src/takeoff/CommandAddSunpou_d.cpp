/*
 * Turns a measured line into a duct dimension and goes back to step 0 for the next one.
 */
#include "takeoff/CommandAddSunpou_d.h"

#include "shell/protocol/EscapeHandling.h"
#include "shell/protocol/ViewHost.h"
#include "takeoff/TakeoffInput.h"
#include "toolbars/MainFrameRecords.h"

CommandAddSunpou_d::CommandAddSunpou_d(ViewHost* view, TDPrnCanvas2d* canvas) : TakeoffLineCommand(view, canvas, kKind) {}

void CommandAddSunpou_d::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  // Both tests see each key, and TakeoffLineCommand::OnKeyDown is not called from here.
  ResetOrUndoOnEscape(*this, key, repeat, flags);
  if (key == 'A' && View) View->RunViewCommand(takeoff_input::kTextMoveCommand);
}

CDataSunpou* CommandAddSunpou_d::CreateDuctSunpou(const CDataSen& line, const std::string& text) {
  return AddDuctSunpouFromLine(line, text);
}

void CommandAddSunpou_d::Measured(const CDataSen& line, const std::string& riserText, bool) {
  // A null result keeps the step, so the start point need not be picked again.
  if (CreateDuctSunpou(line, riserText)) SetStep(0);
}

const CSunpouZokusei& CommandAddSunpou_d::BuiltRecord(const MainFrameRecords& records) const {
  return records.DuctAttributes;
}
