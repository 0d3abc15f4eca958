#pragma once
/// Duct takeoff: window-select duct dimensions.

#include "shell/protocol/CommandBaseEditer.h"

class CommandEditSelectSunpouDuct : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::EditSelectSunpouDuct;

  CommandEditSelectSunpouDuct(ViewHost* view, TDPrnCanvas2d* canvas);
};
