#pragma once
/// Attribute pick (F3): the layer, pen and, of a text or dimension, the
/// text style of one picked entity become the current ones (left button:
/// the first hit, and a solid's colour; right button: the last hit).
/// Started as a temporary command, it hands control back to the command
/// that was current before it, at its step; with none, the window
/// selection takes over.

#include "commands/TakeoffPickCommand.h"

class CommandGetProperty : public TakeoffPickCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::GetProperty;

  CommandGetProperty(ViewHost* view, TDPrnCanvas2d* canvas);

 protected:
  void Pick(bool left, unsigned flags, int x, int y) override;
  int FallbackCommand(bool) const override { return kWindowSelection; }
};
