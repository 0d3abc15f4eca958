#pragma once
/// Quantity and area takeoff: polygon area.

#include "shell/protocol/CommandBaseEditer.h"

class CommandAddSunpouPolygon : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpouPolygon;

  CommandAddSunpouPolygon(ViewHost* view, TDPrnCanvas2d* canvas);
};
