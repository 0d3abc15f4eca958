#include "takeoff/CommandAddSunpou_dm.h"

#include "takeoff/TakeoffInput.h"
#include "toolbars/MainFrameRecords.h"

CommandAddSunpou_dm::CommandAddSunpou_dm(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandAddSunpouAndLine(view, canvas, kKind) {
  // Ctrl alone rounds the text point to 45 degrees, as on the end point.
  TextCtrlStepDeg = takeoff_input::kCtrlAngleStepDeg;
  // A size the duct page refuses asks for the end again, as
  // CommandAddSunpou_d does.
  RefusedRunStartsOver = false;
}

CDataSunpou* CommandAddSunpou_dm::CreateDuctSunpou(const CDataSen& line, const std::string& text) {
  return Build(line, text, text.empty() ? PipeFinish::HoldForText : PipeFinish::Commit);
}

CDataSunpou* CommandAddSunpou_dm::BuildDimension(const CDataSen& line, const std::string& text, PipeFinish finish) {
  return AddDuctSunpouFromLine(line, text, true, finish == PipeFinish::HoldForText);
}

const CSunpouZokusei& CommandAddSunpou_dm::BuiltRecord(const MainFrameRecords& records) const {
  return records.DuctAttributes;
}
