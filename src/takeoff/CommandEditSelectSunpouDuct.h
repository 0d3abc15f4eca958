#pragma once
/// Window selection of duct dimensions; duct fittings while the duct-fitting page is shown.

#include "takeoff/TakeoffSelectCommand.h"

class CommandEditSelectSunpouDuct : public TakeoffSelectCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::EditSelectSunpouDuct;

  CommandEditSelectSunpouDuct(ViewHost* view, TDPrnCanvas2d* canvas);

 protected:
  CodeRange WindowRange() const override;
};
