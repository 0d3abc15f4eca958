#pragma once
/// Quantity and area takeoff: count text.

#include "shell/protocol/CommandBaseEditer.h"

class CommandAddKosuu : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddKosuu;

  CommandAddKosuu(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Escape: from step 1 back to step 0, at any other step the last
  /// change of the drawing undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
};
