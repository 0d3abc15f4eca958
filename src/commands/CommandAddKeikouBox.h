#pragma once
/// Drawing: translucent rectangle, by two corners or at the rectangle
/// page's fixed size, as one solid in the colour of new solids.  A box
/// with a side shorter than 0.01 adds nothing.

#include "commands/BoxCommand.h"
#include "model/CSunpouZokusei.h"

class CommandAddKeikouBox : public BoxCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddKeikouBox;

  CommandAddKeikouBox(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;

 protected:
  bool AddBoxFigure(const DrawingInput::Box& box, bool fixedSize) override;
  std::vector<std::vector<GeoPoint2>> Outline(const DrawingInput::Box& box) const override;
  bool MidpointSteps() const override { return false; }
};
