#pragma once
/// Attribute pick of the quantity tools: the left button takes the name
/// and size text of a quantity text into the page of the command it hands
/// back to (count, length quantity or area); the right button is the
/// general pick (any entity, a takeoff dimension into the pipe tools).

#include "commands/TakeoffPickCommand.h"

class CommandGetSunpouKosuuProperty : public TakeoffPickCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::GetSunpouKosuuProperty;

  CommandGetSunpouKosuuProperty(ViewHost* view, TDPrnCanvas2d* canvas);

 protected:
  void Pick(bool left, unsigned flags, int x, int y) override;
};
