#pragma once
/// Drawing: a text moved with a leader.  The pick chooses the anchor on
/// the text's box (left: bottom centre, with Shift bottom left, with
/// Shift+Ctrl bottom right; right: centre, middle left, middle right); the
/// next point takes the text's bottom left corner, and a leader from the
/// anchor (from the middle of a dimension's line) and a line under the
/// moved text are drawn with the current pen.  A circle centre or segment
/// midpoint of a right drag, or a midpoint of two points, only gets a
/// leader from the anchor; the text stays.  The point follows the line
/// page's angle and length, Shift and Ctrl+Shift.  Lines shorter than 0.01
/// are never made.

#include "commands/TextPickCommand.h"

class CommandAddHikidashiSen : public TextPickCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddHikidashiSen;

  CommandAddHikidashiSen(ViewHost* view, TDPrnCanvas2d* canvas);
  void Begin() override;

  /// The anchor on the picked text's box.
  GeoPoint2 Anchor;
  double AngleStep = 15.0;

 protected:
  void Pick(unsigned flags, int x, int y, bool right) override;
  void TakePoint(int step, GeoPoint2 point, unsigned flags) override;
  void Preview(unsigned flags, GeoPoint2 cursor) override;

 private:
  /// False when the page's string was refused (the step stays).
  bool MoveWithLeader(GeoPoint2 destination);
  void LeaderOnly(GeoPoint2 destination);
  GeoPoint2 Constrained(GeoPoint2 point, unsigned flags) const;
};
