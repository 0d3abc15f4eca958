#pragma once
/// The base of the commands that collect the points of a polyline and
/// build their figure on Enter (the double line).
///
/// Every point after the first is constrained against the previous one by
/// the rectangle page's angle, Shift (horizontal or vertical) and
/// Ctrl+Shift (steps of 15°); a point within 0.01 of the previous one is
/// not taken, nor one beyond `kMaxPoints` ("ポイント数は、199までです").
/// A right drag finds a segment midpoint.  Escape drops the last point;
/// with no point it undoes the drawing's last change.

#include <vector>

#include "commands/DrawingCommand.h"

class PolylineCommand : public DrawingCommand {
 public:
  static constexpr int kMaxPoints = 199;

  void Begin() override;
  /// Step 0 also empties the point list.
  void SetStep(int step) override;
  /// Enter from step 1 on builds the figure; Escape as above.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  std::vector<GeoPoint2> Points;
  /// The angle step of Ctrl+Shift.
  double AngleStep = 15.0;

 protected:
  PolylineCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind);

  RightDrag RightDragAt(int step) const override;
  int PointBStep(int step) const override;
  int StepOfPointB(int step) const override;
  void TakePoint(int step, GeoPoint2 point, unsigned flags) override;
  void Preview(unsigned flags, GeoPoint2 cursor) override;

  /// Builds the figure of `Points` (Enter); the list is emptied afterwards.
  virtual void Finish() = 0;

 private:
  GeoPoint2 Constrained(GeoPoint2 point, unsigned flags) const;
};
