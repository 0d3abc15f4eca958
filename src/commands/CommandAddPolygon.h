#pragma once
/// Drawing: fill the closed region around a point with translucent solids.
///
/// Steps 0 and 1 select the boundary with a window (editable layers; the
/// edit origin moves to the window's centre), step 2 adds or removes single
/// entities (left: lines, circles and points; right: texts) until Enter;
/// at step 3 every click fills the region around the cursor among the
/// selected lines and arcs, as one undo step, and waits for the next point.
/// Escape goes back to step 0, at step 0 it undoes the drawing's last
/// change; either way the selection is cleared.

#include "commands/DrawingCommand.h"

class CommandAddPolygon : public DrawingCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddPolygon;

  CommandAddPolygon(ViewHost* view, TDPrnCanvas2d* canvas);
  void Begin() override;
  void OnLButtonDown(unsigned flags, int x, int y) override;
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  /// The fill cursor at step 3.
  int OnSetCursor() override;

  /// Fills the region around the point (drawing coordinates); returns the
  /// number of solids added.
  int FillRegionWithSolids(GeoPoint2 point);

  GeoPoint2 FirstCorner;
  GeoPoint2 SecondCorner;
  /// The last fill point.
  GeoPoint2 FillPoint;
  /// Set on a left press, cleared by releases and keys.
  bool ButtonDown = false;

 protected:
  void TakePoint(int step, GeoPoint2 point, unsigned flags) override;
  /// The window from the first corner to the cursor, in red.
  void Preview(unsigned flags, GeoPoint2 cursor) override;

 private:
  void AfterRelease(int x, int y);
};
