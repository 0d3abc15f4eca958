#pragma once
/// Wiring takeoff: stretch a wiring line and measure it again with the wiring
/// record.

#include "takeoff/TakeoffStretchCommand.h"

class CommandEditTrimHaisen : public TakeoffStretchCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::EditTrimHaisen;

  CommandEditTrimHaisen(ViewHost* view, TDPrnCanvas2d* canvas);
};
