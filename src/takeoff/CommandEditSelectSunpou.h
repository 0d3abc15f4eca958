#pragma once
/// Window selection of pipe takeoff dimensions (pipe codes).

#include "takeoff/TakeoffSelectCommand.h"

class CommandEditSelectSunpou : public TakeoffSelectCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::EditSelectSunpou;

  CommandEditSelectSunpou(ViewHost* view, TDPrnCanvas2d* canvas);

 protected:
  CodeRange WindowRange() const override { return kPipeCodes; }
};
