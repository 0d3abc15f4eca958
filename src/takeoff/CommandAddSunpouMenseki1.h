#pragma once
/// The second rectangle area command (reached from no menu item): the
/// rectangle as the rectangle area takeoff takes it, the same solid, and a
/// text "name;size;X×Y" (with the area page's "×" value "name;size;X×Y×M",
/// M its value in the takeoff unit) in the current text style, marked as a
/// quantity text, centred in it; the solid and the text are an undo step at
/// once, and placing the text with its dot (on the middle of the
/// rectangle's first side), leader and underline is another.
///
/// Steps: 0 the first corner or base point (a right drag takes a segment
/// midpoint), 1 the opposite corner or the direction, 4 the text point, 6
/// its point B.

#include <optional>
#include <string>

#include "takeoff/TakeoffAreaCommand.h"

class CommandAddSunpouMenseki1 : public TakeoffAreaCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpouMenseki1;

  CommandAddSunpouMenseki1(ViewHost* view, TDPrnCanvas2d* canvas);
  /// A waiting text is left where it is (it is an undo step already).
  void Begin() override;
  void OnLeave() override;
  /// As the area commands; Escape at the text step leaves the text where it
  /// is, which is already an undo step.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  /// The solid and the text of the rectangle with the corners P0 to P3,
  /// one undo step, the text waiting; nothing when a side is shorter than
  /// 0.01, or when the area page makes no text (`Refused`, told in the
  /// status bar).
  Written AddRectangleArea(const GeoPoint2 (&p)[4]);
  /// The text for the sides X (P1P2) and Y (P0P1) in drawing units;
  /// nothing when the area page's × field holds no number, which the
  /// status bar tells (`TakeoffAreaCommand::ReadMultiplierFigure`).
  std::optional<std::string> ComposeText(double x, double y) const;

 protected:
  void SetModePrompts(bool fixed) override;
  Written AddArea(const DrawingInput::Box& box, bool fixed) override;
  takeoff_input::DragRule DragRuleAt(int step) const override;
  /// The middle of the rectangle's first side (P0P1).
  GeoPoint2 DotPoint(const CDataMoji& waiting) const override;
};
