#pragma once
/// Wiring takeoff: stretch a wiring line.

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandEditTrimHaisen : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::EditTrimHaisen;

  CommandEditTrimHaisen(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
