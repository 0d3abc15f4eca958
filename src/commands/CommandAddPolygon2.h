#pragma once
/// Drawing: translucent polygon.

#include "shell/protocol/CommandBaseEditer.h"

class CommandAddPolygon2 : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddPolygon2;

  CommandAddPolygon2(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Escape: from step 1 back to step 0, at any other step the last
  /// change of the drawing undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
};
