#pragma once
/// Drawing: translucent polygon.  Points are clicked one by one (each
/// later point constrained against the one before as a line's end point);
/// Enter, or a right click on the first point, splits the polygon into
/// triangles and adds one solid per triangle as one undo step.  At most
/// 199 points: one more empties the list and starts again.  Escape drops
/// the last point; with none left it undoes the drawing's last change.

#include <vector>

#include "commands/DrawingCommand.h"

class CommandAddPolygon2 : public DrawingCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddPolygon2;
  static constexpr int kMaxPoints = 199;

  CommandAddPolygon2(ViewHost* view, TDPrnCanvas2d* canvas);
  void Begin() override;
  /// Step 0 also empties the point list.
  void SetStep(int step) override;
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  /// Fills the polygon of the points (three or more) and starts again.
  void Finish();

  std::vector<GeoPoint2> Points;
  /// The angle step of Ctrl+Shift.
  double AngleStep = 15.0;

 protected:
  RightDrag RightDragAt(int) const override { return RightDrag::Midpoint; }
  int PointBStep(int) const override { return -1; }
  int StepOfPointB(int) const override { return -1; }
  void TakePoint(int step, GeoPoint2 point, unsigned flags) override;
  void Preview(unsigned flags, GeoPoint2 cursor) override;

 private:
  GeoPoint2 Constrained(GeoPoint2 point, unsigned flags) const;
  // The point being taken came from a right release.
  bool rightRelease_ = false;
};
