#pragma once
/// Drawing: double line along a polyline.

#include "shell/protocol/CommandBaseEditer.h"

class CommandAddRen2Sen : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddRen2Sen;

  CommandAddRen2Sen(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Escape: from step 1 back to step 0, at any other step the last
  /// change of the drawing undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  /// The offsets of the double line to either side (drawing units).
  double Offset1 = 5.0;
  double Offset2 = 5.0;
};
