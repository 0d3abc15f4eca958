#pragma once
/// Attribute pick: pipe dimension attributes.
/// Started as a temporary command, it hands control back to the command
/// that was current before it.

#include "shell/protocol/CommandBaseEditer.h"

class CommandGetSunpouProperty : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::GetSunpouProperty;

  CommandGetSunpouProperty(ViewHost* view, TDPrnCanvas2d* canvas);
};
