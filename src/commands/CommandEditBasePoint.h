#pragma once
/// Editing: set the edit base point.
/// Started as a temporary command, it hands control back to the command
/// that was current before it.

#include "shell/protocol/CommandBaseEditer.h"

class CommandEditBasePoint : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::EditBasePoint;

  CommandEditBasePoint(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Escape: from step 1 back to step 0, at any other step the last
  /// change of the drawing undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
};
