#pragma once
/// Drawing: circle or ellipse inscribed in a box by corners or of a fixed
/// size; Shift makes a circle.  A box of no width adds nothing.

#include "commands/BoxCommand.h"
#include "model/CSunpouZokusei.h"

class CommandAddEn : public BoxCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddEn;

  CommandAddEn(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;

 protected:
  bool AddBoxFigure(const DrawingInput::Box& box, bool fixedSize) override;
  std::vector<std::vector<GeoPoint2>> Outline(const DrawingInput::Box& box) const override;
};
