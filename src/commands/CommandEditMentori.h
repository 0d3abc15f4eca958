#pragma once
/// Editing: chamfer two lines.

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandEditMentori : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::EditMentori;

  CommandEditMentori(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
