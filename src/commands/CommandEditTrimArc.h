#pragma once
/// Editing: stretch an arc.

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandEditTrimArc : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::EditTrimArc;

  CommandEditTrimArc(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
