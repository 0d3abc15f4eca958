#pragma once
/// Quantity and area takeoff: area rectangle text.

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandAddSunpouMenseki1 : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpouMenseki1;

  CommandAddSunpouMenseki1(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
