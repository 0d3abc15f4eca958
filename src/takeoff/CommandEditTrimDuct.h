#pragma once
/// Duct takeoff: stretch a duct line and measure it again with the duct
/// record.

#include "takeoff/TakeoffStretchCommand.h"

class CommandEditTrimDuct : public TakeoffStretchCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::EditTrimDuct;

  CommandEditTrimDuct(ViewHost* view, TDPrnCanvas2d* canvas);
};
