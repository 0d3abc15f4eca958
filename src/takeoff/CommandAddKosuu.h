#pragma once
/// Quantity and area takeoff: count text.

#include "shell/protocol/CommandBaseEditer.h"

class CommandAddKosuu : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddKosuu;

  CommandAddKosuu(ViewHost* view, TDPrnCanvas2d* canvas);
};
