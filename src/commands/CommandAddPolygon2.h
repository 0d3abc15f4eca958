#pragma once
/// Drawing: translucent polygon.

#include "shell/protocol/CommandBaseEditer.h"

class CommandAddPolygon2 : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddPolygon2;

  CommandAddPolygon2(ViewHost* view, TDPrnCanvas2d* canvas);
};
