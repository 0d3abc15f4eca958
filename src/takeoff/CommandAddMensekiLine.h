#pragma once
/// Quantity and area takeoff: band area (length × width).

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandAddMensekiLine : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddMensekiLine;

  CommandAddMensekiLine(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
