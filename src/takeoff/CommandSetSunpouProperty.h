#pragma once
/// Takes a picked dimension's attributes into the pipe tools (the first
/// dimension hit with the left button, the last with the right); the
/// drawing is not changed.

#include "commands/TakeoffPickCommand.h"

class CommandSetSunpouProperty : public TakeoffPickCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::SetSunpouProperty;

  CommandSetSunpouProperty(ViewHost* view, TDPrnCanvas2d* canvas);

 protected:
  void Pick(bool left, unsigned flags, int x, int y) override;
  int FallbackCommand(bool) const override { return kWindowSelection; }
};
