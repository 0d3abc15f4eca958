#pragma once
/// Pipe takeoff: window-select pipe takeoff dimensions.

#include "shell/protocol/CommandBaseEditer.h"

class CommandEditSelectSunpou : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::EditSelectSunpou;

  CommandEditSelectSunpou(ViewHost* view, TDPrnCanvas2d* canvas);
};
