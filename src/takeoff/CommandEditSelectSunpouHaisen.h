#pragma once
/// Wiring takeoff: window-select wiring dimensions.

#include "shell/protocol/CommandBaseEditer.h"

class CommandEditSelectSunpouHaisen : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::EditSelectSunpouHaisen;

  CommandEditSelectSunpouHaisen(ViewHost* view, TDPrnCanvas2d* canvas);
};
