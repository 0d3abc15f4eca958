/*
 * Turns a measured line straight into a pipe dimension: Measured hands the line and its riser text
 * to CreatePipeSunpou, which finishes with PipeFinish::Commit, and the command returns to step 0
 * without a text step.
 */
#include "takeoff/CommandAddSunpou.h"

#include "shell/protocol/EscapeHandling.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "takeoff/PipeSunpouBuild.h"
#include "takeoff/TakeoffInput.h"

CommandAddSunpou::CommandAddSunpou(ViewHost* view, TDPrnCanvas2d* canvas) : TakeoffLineCommand(view, canvas, kKind) {}

void CommandAddSunpou::Begin() {
  takeoff_input::SetPipePageMode(*this, 0);
  TakeoffLineCommand::Begin();
}

void CommandAddSunpou::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  ResetOrUndoOnEscape(*this, key, repeat, flags);
  if (key == 'A' && View) View->RunViewCommand(takeoff_input::kTextMoveCommand);
}

CDataSunpou* CommandAddSunpou::CreatePipeSunpou(const CDataSen& line, const std::string& text) {
  // The leading colons are needed: without them the name would find this member and not the free
  // function.
  return ::CreatePipeSunpou(*this, line, text, false, PipeFinish::Commit);
}

void CommandAddSunpou::Measured(const CDataSen& line, const std::string& riserText, bool) {
  CreatePipeSunpou(line, riserText);
  SetStep(0);
}
