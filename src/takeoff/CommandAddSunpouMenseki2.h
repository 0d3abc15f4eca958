#pragma once
/// Rectangle area takeoff: a rectangle by two corners, or at the
/// rectangle page's fixed size by a base point and a direction, becomes a
/// translucent solid and a quantity text "name－size－W×L" (with the area
/// page's "×" value "name－size－W×H×L") centred in it, W the side along
/// the rectangle's own y axis and L along its x axis; the text is then
/// placed by a click with a dot, a leader and an underline.  One undo step
/// per rectangle.
///
/// Steps: 0 the first corner or base point, 1 the opposite corner or the
/// direction, 2 and 3 point B of a centre pick for them (corner mode; the
/// base point also in the fixed-size mode), 4 the text point, 6 its point
/// B.  The rectangle page runs `ApplyToolSize` when its values change.

#include <optional>
#include <string>

#include "takeoff/TakeoffAreaCommand.h"

class CommandAddSunpouMenseki2 : public TakeoffAreaCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpouMenseki2;

  CommandAddSunpouMenseki2(ViewHost* view, TDPrnCanvas2d* canvas);

  /// The rectangle page's values: the fixed box and the prompts of the
  /// mode (`SetFixedRect`).
  void ApplyToolSize() override { SetFixedRect(); }
  /// The corner prompts with a text placement (x · u · a · a · c · a · a).
  void SetCornerPrompts();
  /// The fixed-size prompts with a text placement.
  void SetFixedPrompts();

  /// The solid and the waiting text of the rectangle with the corners P0 to
  /// P3 (lower left, upper left, upper right, lower right in its own axes);
  /// nothing when a side is shorter than 0.01, or when the area page makes
  /// no text (`Refused`, told in the status bar).
  Written AddRectangleArea(const GeoPoint2 (&p)[4]);
  /// The quantity text for the sides W (P0P1) and L (P1P2) in drawing units;
  /// nothing when the area page's × field holds no number, which the
  /// status bar tells (`TakeoffAreaCommand::ReadMultiplierFigure`).
  std::optional<std::string> ComposeText(double w, double l) const;

 protected:
  void SetModePrompts(bool fixed) override;
  Written AddArea(const DrawingInput::Box& box, bool fixed) override;
  takeoff_input::DragRule DragRuleAt(int step) const override;
};
