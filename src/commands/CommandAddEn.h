#pragma once
/// Drawing: circle or ellipse in a box.

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandAddEn : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddEn;

  CommandAddEn(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
