#pragma once
/// Pipe takeoff: length along successive picked lines.

#include "shell/protocol/CommandBaseEditer.h"

class CommandAddSunpou4 : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpou4;

  CommandAddSunpou4(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Escape: from step 1 back to step 0, at any other step the last
  /// change of the drawing undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
};
