#pragma once
/// Editing: window selection and edit origin; the view's first current command.

#include "shell/protocol/CommandBaseEditer.h"

class CommandEditSelectArea : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::EditSelectArea;

  CommandEditSelectArea(ViewHost* view, TDPrnCanvas2d* canvas);
};
