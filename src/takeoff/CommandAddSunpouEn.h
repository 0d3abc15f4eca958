#pragma once
/// Quantity and area takeoff: circle area.

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandAddSunpouEn : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpouEn;

  CommandAddSunpouEn(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
