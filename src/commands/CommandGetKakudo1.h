#pragma once
/// Attribute pick: angle of a line.
/// Started as a temporary command, it hands control back to the command
/// that was current before it.

#include "shell/protocol/CommandBaseEditer.h"

class CommandGetKakudo1 : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::GetKakudo1;

  CommandGetKakudo1(ViewHost* view, TDPrnCanvas2d* canvas);
};
