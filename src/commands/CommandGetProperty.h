#pragma once
/// Attribute pick: pen, line type and layer of an entity.
/// Started as a temporary command, it hands control back to the command
/// that was current before it.

#include "shell/protocol/CommandBaseEditer.h"

class CommandGetProperty : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::GetProperty;

  CommandGetProperty(ViewHost* view, TDPrnCanvas2d* canvas);
};
