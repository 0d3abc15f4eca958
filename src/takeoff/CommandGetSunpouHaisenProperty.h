#pragma once
/// Attribute pick: wiring dimension attributes.
/// Started as a temporary command, it hands control back to the command
/// that was current before it.

#include "shell/protocol/CommandBaseEditer.h"

class CommandGetSunpouHaisenProperty : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::GetSunpouHaisenProperty;

  CommandGetSunpouHaisenProperty(ViewHost* view, TDPrnCanvas2d* canvas);
};
