#pragma once
/// Attribute pick of the wiring tools: the first (left button) or last
/// (right) wiring dimension hit becomes the wiring template and is shown on
/// the wiring page; the left button also puts the "×" count of its text
/// into the count field.

#include "commands/TakeoffPickCommand.h"

class CommandGetSunpouHaisenProperty : public TakeoffPickCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::GetSunpouHaisenProperty;

  CommandGetSunpouHaisenProperty(ViewHost* view, TDPrnCanvas2d* canvas);

 protected:
  void Pick(bool left, unsigned flags, int x, int y) override;
};
