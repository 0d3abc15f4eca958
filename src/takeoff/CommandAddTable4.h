#pragma once
/// Summary table: duct and duct-fitting summary table.

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandAddTable4 : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddTable4;

  CommandAddTable4(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
