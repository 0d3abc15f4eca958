#pragma once
/// Places the duct summary bar's table at a clicked point.

#include "model/CSunpouZokusei.h"
#include "takeoff/SummaryTableCommand.h"

class CommandAddTable4 : public SummaryTableCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddTable4;

  CommandAddTable4(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
