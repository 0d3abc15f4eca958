#pragma once
/// Drawing: move a text and draw a leader to it.
/// Started as a temporary command, it hands control back to the command
/// that was current before it.

#include "shell/protocol/CommandBaseEditer.h"

class CommandAddHikidashiSen : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddHikidashiSen;

  CommandAddHikidashiSen(ViewHost* view, TDPrnCanvas2d* canvas);
};
