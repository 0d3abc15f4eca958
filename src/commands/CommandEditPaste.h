#pragma once
/// Editing: place the pasted entities.

#include "shell/protocol/CommandBaseEditer.h"

class CommandEditPaste : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::EditPaste;

  CommandEditPaste(ViewHost* view, TDPrnCanvas2d* canvas);
};
