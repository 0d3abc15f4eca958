#pragma once
/// Wiring takeoff: cut a piece out of a wiring line.

#include "model/CDataSunpou.h"
#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandEditDelHaisenLine : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::EditDelHaisenLine;

  CommandEditDelHaisenLine(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Escape: from step 1 back to step 0, at any other step the last
  /// change of the drawing undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;

  /// The working copy of the dimension being cut.
  CDataSunpou WorkDimension;
};
