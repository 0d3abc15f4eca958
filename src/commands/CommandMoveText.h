#pragma once
/// Drawing: write, move, edit or copy texts.
/// Started as a temporary command, it hands control back to the command
/// that was current before it.

#include "shell/protocol/CommandBaseEditer.h"

class CommandMoveText : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::MoveText;

  CommandMoveText(ViewHost* view, TDPrnCanvas2d* canvas);
};
