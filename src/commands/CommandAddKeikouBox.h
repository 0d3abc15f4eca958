#pragma once
/// Drawing: translucent rectangle.

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandAddKeikouBox : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddKeikouBox;

  CommandAddKeikouBox(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
