#pragma once
/// Drawing: fill the region around a point with translucent solids.

#include "shell/protocol/CommandBaseEditer.h"

class CommandAddPolygon : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddPolygon;

  CommandAddPolygon(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Escape: from step 1 back to step 0, at any other step the last
  /// change of the drawing undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
};
