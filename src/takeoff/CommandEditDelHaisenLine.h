#pragma once
/// Wiring takeoff: cut a piece out of a wiring line; the pieces are measured
/// again as wiring runs of the wiring page and the wiring record.

#include "takeoff/TakeoffCutCommand.h"

class CommandEditDelHaisenLine : public TakeoffCutCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::EditDelHaisenLine;

  CommandEditDelHaisenLine(ViewHost* view, TDPrnCanvas2d* canvas);
};
