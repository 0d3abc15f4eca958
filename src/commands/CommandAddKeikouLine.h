#pragma once
/// Drawing: translucent band of the brush page's width along a segment,
/// as one solid in the colour of new solids.  The end point follows the
/// line page's fixed angle and length, Shift and Ctrl+Shift as a line's
/// does; a right drag at either point takes a segment midpoint.

#include "commands/DrawingCommand.h"

class CommandAddKeikouLine : public DrawingCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddKeikouLine;

  CommandAddKeikouLine(ViewHost* view, TDPrnCanvas2d* canvas);
  void Begin() override;
  void OnRButtonUp(unsigned flags, int x, int y) override;

  GeoPoint2 Start;
  GeoPoint2 End;
  /// The corners of the last band.
  GeoPoint2 Corners[4];
  /// The angle step of Ctrl+Shift.
  double AngleStep = 15.0;

 protected:
  RightDrag RightDragAt(int step) const override;
  int PointBStep(int) const override { return -1; }
  int StepOfPointB(int) const override { return -1; }
  void TakePoint(int step, GeoPoint2 point, unsigned flags) override;
  void Preview(unsigned flags, GeoPoint2 cursor) override;

 private:
  GeoPoint2 Constrained(GeoPoint2 end, unsigned flags) const;
  // The point being taken came from a right drag.
  bool fromDrag_ = false;
};
