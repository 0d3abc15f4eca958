#pragma once
/// Attribute pick: duct dimension attributes.
/// Started as a temporary command, it hands control back to the command
/// that was current before it.

#include "shell/protocol/CommandBaseEditer.h"

class CommandGetSunpouDuctProperty : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::GetSunpouDuctProperty;

  CommandGetSunpouDuctProperty(ViewHost* view, TDPrnCanvas2d* canvas);
};
