#pragma once
/// The stretch of a takeoff line: pick the dimension near the end that is
/// to stay, then give the stretch point T; the line is cut or lengthened
/// to the foot of T, its length text measured again
/// (`TakeoffLineEditCommand::MeasuredText`), and the text set on the
/// middle of the new line.  The dimension keeps its codes, pens, layer and
/// text style.  One undo step.
///
/// Steps: 0 the dimension, 1 the stretch point, 2 point B of a centre pick.

#include "geometry/GeoRecords.h"
#include "takeoff/TakeoffLineEdit.h"

class TakeoffStretchCommand : public TakeoffLineEditCommand {
 public:
  static constexpr int kStretchStep = 1;
  static constexpr int kStretchBStep = 2;

  /// Base begin, step 0, nothing picked.
  void Begin() override;
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;

  /// Where the dimension was picked.
  GeoPoint2 PickPoint;
  GeoPoint2 StretchPoint;
  /// Point A of a centre pick.
  GeoPoint2 CentreA;
  /// The picked dimension's line and the stretched line.
  CGeoLine Line;
  CGeoLine NewLine;

 protected:
  TakeoffStretchCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind, TakeoffLineFamily family);

 private:
  void Release(bool left, unsigned flags, int x, int y);
  /// Stretches the held dimension to `StretchPoint`; a line shorter than
  /// 0.001 stays as it is.  Then nothing is held and the step is 0.
  void Stretch();
};
