#pragma once
/// Editing: window selection for re-dividing polygons.

#include "shell/protocol/CommandBaseEditer.h"

class CommandParaEditer : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::ParaEditer;

  CommandParaEditer(ViewHost* view, TDPrnCanvas2d* canvas);
};
