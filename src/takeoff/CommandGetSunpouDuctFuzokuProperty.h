#pragma once
/// Attribute pick: duct-fitting dimension attributes.
/// Started as a temporary command, it hands control back to the command
/// that was current before it.

#include "shell/protocol/CommandBaseEditer.h"

class CommandGetSunpouDuctFuzokuProperty : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::GetSunpouDuctFuzokuProperty;

  CommandGetSunpouDuctFuzokuProperty(ViewHost* view, TDPrnCanvas2d* canvas);
};
