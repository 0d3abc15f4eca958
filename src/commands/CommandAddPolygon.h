#pragma once
/// Drawing: fill the region around a point with translucent solids.

#include "shell/protocol/CommandBaseEditer.h"

class CommandAddPolygon : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddPolygon;

  CommandAddPolygon(ViewHost* view, TDPrnCanvas2d* canvas);
};
