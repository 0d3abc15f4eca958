#pragma once
/// Duct takeoff: cut a piece out of a duct line; the pieces are measured
/// again as duct runs of the duct page and the duct record.

#include "takeoff/TakeoffCutCommand.h"

class CommandEditDelDuctLine : public TakeoffCutCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::EditDelDuctLine;

  CommandEditDelDuctLine(ViewHost* view, TDPrnCanvas2d* canvas);
};
