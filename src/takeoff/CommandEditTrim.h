#pragma once
/// Pipe takeoff: stretch a pipe line and measure it again with the general
/// record.

#include "takeoff/TakeoffStretchCommand.h"

class CommandEditTrim : public TakeoffStretchCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::EditTrim;

  CommandEditTrim(ViewHost* view, TDPrnCanvas2d* canvas);
};
