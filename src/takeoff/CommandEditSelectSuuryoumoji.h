#pragma once
/// Quantity and area takeoff: window-select quantity and area texts.

#include "shell/protocol/CommandBaseEditer.h"

class CommandEditSelectSuuryoumoji : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::EditSelectSuuryoumoji;

  CommandEditSelectSuuryoumoji(ViewHost* view, TDPrnCanvas2d* canvas);
};
