#pragma once
/// Circle and ellipse area takeoff: the box given by two corners, or at the
/// rectangle page's fixed size by a base point and a direction, holds a
/// circle or ellipse that becomes a translucent circle solid and a
/// quantity text "name－size－φR×φR·e×3.14" (with the area page's "×"
/// value "…×3.14×%0.3fD") centred in it: R is the semi-axis along the
/// box's own x axis and R·e the other one, in the takeoff unit, so that the
/// product is the area of the ellipse.  The text is then placed by a click
/// with a dot, a leader and an underline.  One undo step per figure.
///
/// Steps: 0 the first corner or base point (a right drag takes a segment
/// midpoint), 1 the opposite corner or the direction, 4 the text point, 6
/// its point B.

#include <optional>
#include <string>

#include "takeoff/TakeoffAreaCommand.h"

class CommandAddSunpouEn : public TakeoffAreaCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpouEn;

  CommandAddSunpouEn(ViewHost* view, TDPrnCanvas2d* canvas);

  /// The circle solid and the waiting text for the box of width `w` and
  /// height `h` (drawing units, signed) with the corners P0 to P3, turned
  /// by `tiltRad`; nothing when |w| is not above 0, or when the area page
  /// makes no text (`Refused`, told in the status bar).
  Written AddCircleArea(double w, double h, const GeoPoint2 (&p)[4], double tiltRad);
  /// The quantity text for the semi-axes `r` and `r·e` in drawing units;
  /// nothing when the area page's × field holds no number, which the
  /// status bar tells (`TakeoffAreaCommand::ReadMultiplierFigure`).
  std::optional<std::string> ComposeText(double r, double flatness) const;

 protected:
  void SetModePrompts(bool fixed) override;
  Written AddArea(const DrawingInput::Box& box, bool fixed) override;
  takeoff_input::DragRule DragRuleAt(int step) const override;
  std::vector<std::vector<GeoPoint2>> Outline(const DrawingInput::Box& box) const override;
};
