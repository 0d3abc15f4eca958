#pragma once
/// Window selection of every takeoff dimension in the window, but a click reaches wiring
/// dimensions only; with Shift any entity.

#include "takeoff/TakeoffSelectCommand.h"

class CommandEditSelectSunpouHaisen : public TakeoffSelectCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::EditSelectSunpouHaisen;

  CommandEditSelectSunpouHaisen(ViewHost* view, TDPrnCanvas2d* canvas);

 protected:
  CodeRange WindowRange() const override { return kAnyCode; }
  CodeRange ClickRange() const override { return kWiringCodes; }
  int SelectWindow(unsigned flags, double x1, double y1, double x2, double y2) override;
  void ToggleAt(bool left, unsigned flags, int x, int y) override;
};
