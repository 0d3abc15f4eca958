#pragma once
/// Window selection of quantity texts and area solids; a click toggles one quantity text.

#include "takeoff/TakeoffSelectCommand.h"

class CommandEditSelectSuuryoumoji : public TakeoffSelectCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::EditSelectSuuryoumoji;

  CommandEditSelectSuuryoumoji(ViewHost* view, TDPrnCanvas2d* canvas);

 protected:
  CodeRange WindowRange() const override { return kAnyCode; }
  int SelectWindow(unsigned flags, double x1, double y1, double x2, double y2) override;
  void ToggleAt(bool left, unsigned flags, int x, int y) override;
  bool TakesRightButton() const override { return false; }
};
