#pragma once
/// Attribute pick: quantity text attributes.
/// Started as a temporary command, it hands control back to the command
/// that was current before it.

#include "shell/protocol/CommandBaseEditer.h"

class CommandGetSunpouKosuuProperty : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::GetSunpouKosuuProperty;

  CommandGetSunpouKosuuProperty(ViewHost* view, TDPrnCanvas2d* canvas);
};
