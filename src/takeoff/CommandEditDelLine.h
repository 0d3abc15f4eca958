#pragma once
/// Pipe takeoff: cut a piece out of a pipe line; the pieces are measured
/// again as pipe runs of the pipe page and the general record.

#include "takeoff/TakeoffCutCommand.h"

class CommandEditDelLine : public TakeoffCutCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::EditDelLine;

  CommandEditDelLine(ViewHost* view, TDPrnCanvas2d* canvas);
};
