#pragma once
/// Attribute pick of the duct-fitting tools: as the duct pick, shown on
/// the duct-fitting page.

#include "commands/TakeoffPickCommand.h"

class CommandGetSunpouDuctFuzokuProperty : public TakeoffPickCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::GetSunpouDuctFuzokuProperty;

  CommandGetSunpouDuctFuzokuProperty(ViewHost* view, TDPrnCanvas2d* canvas);

 protected:
  void Pick(bool left, unsigned flags, int x, int y) override;
  int FallbackCommand(bool left) const override { return left ? kDuctSelection : kPipeSelection; }
};
