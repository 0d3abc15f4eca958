#pragma once
/// Attribute pick of the duct tools: a takeoff dimension (left button) or
/// any entity (right button) gives the duct page, the duct record, the
/// duct line, text and quantity-text templates and the write layer.

#include "commands/TakeoffPickCommand.h"

class CommandGetSunpouDuctProperty : public TakeoffPickCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::GetSunpouDuctProperty;

  CommandGetSunpouDuctProperty(ViewHost* view, TDPrnCanvas2d* canvas);

 protected:
  void Pick(bool left, unsigned flags, int x, int y) override;
  int FallbackCommand(bool left) const override { return left ? kDuctSelection : kPipeSelection; }
};
