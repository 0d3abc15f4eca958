#pragma once
/// Summary table: length summary table.

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandAddTable1 : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddTable1;

  CommandAddTable1(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
