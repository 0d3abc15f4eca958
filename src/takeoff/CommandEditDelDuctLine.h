#pragma once
/// Duct takeoff: cut a piece out of a duct line.

#include "model/CDataSunpou.h"
#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandEditDelDuctLine : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::EditDelDuctLine;

  CommandEditDelDuctLine(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;

  /// The working copy of the dimension being cut.
  CDataSunpou WorkDimension;
};
