#pragma once
/// Drawing: place the chosen block.

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandAddMark : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddMark;

  CommandAddMark(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
