#pragma once
/// Pipe takeoff: length along successive picked lines.

#include "shell/protocol/CommandBaseEditer.h"

class CommandAddSunpou4 : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpou4;

  CommandAddSunpou4(ViewHost* view, TDPrnCanvas2d* canvas);
};
