#pragma once
/// Summary table: wiring summary table.

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandAddTable3 : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddTable3;

  CommandAddTable3(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
