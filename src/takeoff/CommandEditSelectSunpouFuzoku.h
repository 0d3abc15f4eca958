#pragma once
/// Pipe takeoff: window-select pipe accessory dimensions.

#include "shell/protocol/CommandBaseEditer.h"

class CommandEditSelectSunpouFuzoku : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::EditSelectSunpouFuzoku;

  CommandEditSelectSunpouFuzoku(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Escape: from step 1 back to step 0, at any other step the last
  /// change of the drawing undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
};
