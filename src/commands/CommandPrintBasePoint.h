#pragma once
/// Printing: set the print base point.
/// Started as a temporary command, it hands control back to the command
/// that was current before it.

#include "shell/protocol/CommandBaseEditer.h"

class CommandPrintBasePoint : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::PrintBasePoint;

  CommandPrintBasePoint(ViewHost* view, TDPrnCanvas2d* canvas);
};
