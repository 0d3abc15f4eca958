#pragma once
/// Drawing: rectangle by corners or fixed size.

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandAddSikaku2 : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSikaku2;

  CommandAddSikaku2(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
