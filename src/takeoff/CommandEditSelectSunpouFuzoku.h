#pragma once
/// Pipe takeoff: window-select pipe accessory dimensions.

#include "shell/protocol/CommandBaseEditer.h"

class CommandEditSelectSunpouFuzoku : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::EditSelectSunpouFuzoku;

  CommandEditSelectSunpouFuzoku(ViewHost* view, TDPrnCanvas2d* canvas);
};
