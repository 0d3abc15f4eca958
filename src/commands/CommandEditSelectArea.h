#pragma once
/// Editing: window selection and edit origin; the view's first current
/// command.
///
/// Step 0 takes the first corner, step 1 the second: the entities inside
/// the window (editable layers) become the selection and, when anything is
/// selected, the edit origin moves to the window's centre.  Step 2 adds or
/// removes single entities: a left click lines, circles and points, a right
/// click texts; a right drag upwards makes the existing point at the press
/// the edit origin, a right drag to the right the segment midpoint there.

#include "commands/DrawingCommand.h"

class CommandEditSelectArea : public DrawingCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::EditSelectArea;

  CommandEditSelectArea(ViewHost* view, TDPrnCanvas2d* canvas);
  void Begin() override;
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;
  /// Escape: from any later step back to step 0 (the selection stays), at
  /// step 0 the last change of the drawing undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  GeoPoint2 FirstCorner;
  GeoPoint2 SecondCorner;

 protected:
  void TakePoint(int step, GeoPoint2 point, unsigned flags) override;
  /// The window from the first corner to the cursor (a square with Shift).
  void Preview(unsigned flags, GeoPoint2 cursor) override;

 private:
  /// Selects inside the window of the two corners and moves the origin.
  void SelectWindow();
  /// A right drag at step 2: the origin moved (true) or nothing found.
  bool MoveOriginByDrag(unsigned flags, int x, int y, bool& dragged);
  void AfterRelease();
};
