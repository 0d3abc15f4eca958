#pragma once
/// Summary table: quantity-text summary table.

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandAddTable2 : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddTable2;

  CommandAddTable2(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
