#pragma once
/// Editing: stretch an arc.

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandEditTrimArc : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::EditTrimArc;

  CommandEditTrimArc(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Escape: from step 1 back to step 0, at any other step the last
  /// change of the drawing undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
