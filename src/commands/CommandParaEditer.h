#pragma once
/// Editing: lengthening loose lines so that they close a region for the
/// fill.  Steps 0 and 1 select with a window (editable layers; the edit
/// origin moves to the window's centre); at step 2 every left click
/// lengthens each selected line by a drawing millimetre at both ends, and
/// a right click adds or removes the texts under the cursor.  Escape
/// undoes the drawing's last change and goes back to step 0.

#include "commands/DrawingCommand.h"

class CommandParaEditer : public DrawingCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::ParaEditer;

  CommandParaEditer(ViewHost* view, TDPrnCanvas2d* canvas);
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  GeoPoint2 FirstCorner;
  GeoPoint2 SecondCorner;

 protected:
  void TakePoint(int step, GeoPoint2 point, unsigned flags) override;
  /// The window from the first corner to the cursor, in red.
  void Preview(unsigned flags, GeoPoint2 cursor) override;
};
