#pragma once
/// Editing: window selection and edit origin; the view's first current command.

#include "shell/protocol/CommandBaseEditer.h"

class CommandEditSelectArea : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::EditSelectArea;

  CommandEditSelectArea(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Escape: from any later step back to step 0, at step 0 the last
  /// change of the drawing undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
};
