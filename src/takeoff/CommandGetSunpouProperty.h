#pragma once
/// Attribute pick of the pipe tools: a takeoff dimension (left button) or
/// any entity (right button) gives the pipe page, the general record, the
/// pen, text and quantity-text templates and the write layer.

#include "commands/TakeoffPickCommand.h"

class CommandGetSunpouProperty : public TakeoffPickCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::GetSunpouProperty;

  CommandGetSunpouProperty(ViewHost* view, TDPrnCanvas2d* canvas);

 protected:
  void Pick(bool left, unsigned flags, int x, int y) override;
};
