#pragma once
/// Drawing: rectangle by two corners.

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandAddSikaku : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSikaku;

  CommandAddSikaku(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
