#pragma once
/// Quantity and area takeoff: length quantity text.

#include "shell/protocol/CommandBaseEditer.h"

class CommandAddKosuu2 : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddKosuu2;

  CommandAddKosuu2(ViewHost* view, TDPrnCanvas2d* canvas);
};
