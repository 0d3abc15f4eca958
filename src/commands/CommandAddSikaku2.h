#pragma once
/// Drawing: rectangle by corners or at a fixed size, as four lines (a side
/// of no length is left out).

#include "commands/BoxCommand.h"
#include "model/CSunpouZokusei.h"

class CommandAddSikaku2 : public BoxCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSikaku2;

  CommandAddSikaku2(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;

 protected:
  bool AddBoxFigure(const DrawingInput::Box& box, bool fixedSize) override;
  std::vector<std::vector<GeoPoint2>> Outline(const DrawingInput::Box& box) const override;
};
