#pragma once
/// Wiring takeoff: window-select wiring dimensions.

#include "shell/protocol/CommandBaseEditer.h"

class CommandEditSelectSunpouHaisen : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::EditSelectSunpouHaisen;

  CommandEditSelectSunpouHaisen(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Escape: from step 1 back to step 0, at any other step the last
  /// change of the drawing undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
};
