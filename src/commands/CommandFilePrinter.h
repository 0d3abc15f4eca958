#pragma once
/// Printing: print frame and print.
/// Started as a temporary command, it hands control back to the command
/// that was current before it.

#include "shell/protocol/CommandBaseEditer.h"

class CommandFilePrinter : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::FilePrinter;

  CommandFilePrinter(ViewHost* view, TDPrnCanvas2d* canvas);
};
