#pragma once
/// Duct takeoff: length with a separate text placement point.

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandAddSunpou_dm : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpou_dm;

  CommandAddSunpou_dm(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
