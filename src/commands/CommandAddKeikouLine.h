#pragma once
/// Drawing: translucent band.

#include "shell/protocol/CommandBaseEditer.h"

class CommandAddKeikouLine : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddKeikouLine;

  CommandAddKeikouLine(ViewHost* view, TDPrnCanvas2d* canvas);
};
