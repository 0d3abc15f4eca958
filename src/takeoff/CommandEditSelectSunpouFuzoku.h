#pragma once
/// Window selection of pipe fitting and accessory dimensions.

#include "takeoff/TakeoffSelectCommand.h"

class CommandEditSelectSunpouFuzoku : public TakeoffSelectCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::EditSelectSunpouFuzoku;

  CommandEditSelectSunpouFuzoku(ViewHost* view, TDPrnCanvas2d* canvas);

 protected:
  CodeRange WindowRange() const override { return kPipeFittingCodes; }
};
