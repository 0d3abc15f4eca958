#pragma once
/// Drawing: text at a point.
/// Started as a temporary command, it hands control back to the command
/// that was current before it.

#include "shell/protocol/CommandBaseEditer.h"

class CommandAddText : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddText;

  CommandAddText(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Escape: from step 1 back to step 0, at any other step the last
  /// change of the drawing undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
};
