#pragma once
/// Window selection of duct-fitting dimensions while the duct-fitting page is shown, else ducts.

#include "takeoff/TakeoffSelectCommand.h"

class CommandEditSelectSunpouDFuzoku : public TakeoffSelectCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::EditSelectSunpouDFuzoku;

  CommandEditSelectSunpouDFuzoku(ViewHost* view, TDPrnCanvas2d* canvas);

 protected:
  CodeRange WindowRange() const override;
};
