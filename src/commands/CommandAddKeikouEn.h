#pragma once
/// Drawing: translucent circle or ellipse inscribed in a box by corners or
/// of the rectangle page's fixed size, as one elliptical solid (pen style
/// 101): centre, (radius, flatness), (tilt, 0), (6.3, 100).  A box of no
/// width adds nothing.

#include "commands/BoxCommand.h"
#include "model/CSunpouZokusei.h"

class CommandAddKeikouEn : public BoxCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddKeikouEn;

  CommandAddKeikouEn(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;

 protected:
  bool AddBoxFigure(const DrawingInput::Box& box, bool fixedSize) override;
  std::vector<std::vector<GeoPoint2>> Outline(const DrawingInput::Box& box) const override;
  bool MidpointSteps() const override { return false; }
};
