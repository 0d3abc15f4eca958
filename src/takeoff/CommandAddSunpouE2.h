#pragma once
/// Wiring takeoff: length with a separate text placement point.

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandAddSunpouE2 : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpouE2;

  CommandAddSunpouE2(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Escape: from step 1 back to step 0, at any other step the last
  /// change of the drawing undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
