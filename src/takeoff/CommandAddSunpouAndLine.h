#pragma once
/// Pipe takeoff: length with a separate text placement point and leader.

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandAddSunpouAndLine : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpouAndLine;

  CommandAddSunpouAndLine(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
