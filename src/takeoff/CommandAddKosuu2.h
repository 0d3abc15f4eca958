#pragma once
/// Quantity and area takeoff: length quantity text.

#include "shell/protocol/CommandBaseEditer.h"

class CommandAddKosuu2 : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddKosuu2;

  CommandAddKosuu2(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Escape: from step 1 back to step 0, at any other step the last
  /// change of the drawing undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
};
