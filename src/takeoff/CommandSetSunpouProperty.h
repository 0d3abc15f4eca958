#pragma once
/// Attribute pick: paste the current takeoff attributes onto picked dimensions.
/// Started as a temporary command, it hands control back to the command
/// that was current before it.

#include "shell/protocol/CommandBaseEditer.h"

class CommandSetSunpouProperty : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::SetSunpouProperty;

  CommandSetSunpouProperty(ViewHost* view, TDPrnCanvas2d* canvas);
};
