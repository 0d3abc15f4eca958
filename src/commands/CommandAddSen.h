#pragma once
/// Drawing: line by two points.  The end point follows the line page's
/// fixed angle and length, Shift (horizontal or vertical) and Ctrl+Shift
/// (steps of 15°); a line shorter than 0.01 is dropped.

#include "commands/DrawingCommand.h"
#include "model/CSunpouZokusei.h"

class CommandAddSen : public DrawingCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSen;

  CommandAddSen(ViewHost* view, TDPrnCanvas2d* canvas);
  void Begin() override;

  GeoPoint2 Start;
  GeoPoint2 End;
  /// The angle step of Ctrl+Shift.
  double AngleStep = 15.0;

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;

 protected:
  void TakePoint(int step, GeoPoint2 point, unsigned flags) override;
  void Preview(unsigned flags, GeoPoint2 cursor) override;

 private:
  GeoPoint2 Constrained(GeoPoint2 end, unsigned flags) const;
};
