#pragma once
/// Duct-fitting takeoff: window-select fitting dimensions.

#include "shell/protocol/CommandBaseEditer.h"

class CommandEditSelectSunpouDFuzoku : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::EditSelectSunpouDFuzoku;

  CommandEditSelectSunpouDFuzoku(ViewHost* view, TDPrnCanvas2d* canvas);
};
