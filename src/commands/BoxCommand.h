#pragma once
/// The base of the commands that draw a figure in a box (rectangle,
/// circle and ellipse).  The rectangle page's size flag, read at every
/// click and every preview, chooses the mode:
/// - by corners: the first corner, then the opposite corner measured in
///   the axes turned by the page's angle; Shift makes the box square;
///   steps 2 and 3 ask for point B of either corner;
/// - at the fixed size W × H of the page (full size, divided by the write
///   group's scale): a base point, then a direction point; of the box's
///   nine reference points the one nearest the direction point moves to
///   the base point's place, so the box lies on the direction's side.

#include <vector>

#include "commands/DrawingCommand.h"

class BoxCommand : public DrawingCommand {
 public:
  void Begin() override;
  /// Reads the rectangle page: in the fixed-size mode the box around the
  /// first point and the fixed-size prompts, else the corner prompts; then
  /// the prompt of the current step again.
  void ApplyToolSize() override;

  /// The first corner or the base point.
  GeoPoint2 First;
  /// The fixed-size box around the base point.
  DrawingInput::Box FixedBox;

 protected:
  BoxCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind);

  int PointBStep(int step) const override;
  int StepOfPointB(int step) const override;
  RightDrag RightDragAt(int step) const override;
  void TakePoint(int step, GeoPoint2 point, unsigned flags) override;
  void Preview(unsigned flags, GeoPoint2 cursor) override;

  /// Appends the figure of the box; false when the command should keep
  /// waiting for the second corner (`fixedSize` false only).
  virtual bool AddBoxFigure(const DrawingInput::Box& box, bool fixedSize) = 0;
  /// The band of the box's figure.
  virtual std::vector<std::vector<GeoPoint2>> Outline(const DrawingInput::Box& box) const = 0;
  /// False for the commands without point-B steps: a right drag at the
  /// first point takes a segment midpoint, the second point has no drag.
  virtual bool MidpointSteps() const { return true; }

  /// The outline of the box.
  static std::vector<std::vector<GeoPoint2>> RectangleOutline(const DrawingInput::Box& box);
  /// The outline of the ellipse inscribed in the box, with a small circle
  /// at its centre; nothing for a box of no width.
  std::vector<std::vector<GeoPoint2>> InscribedEllipseOutline(const DrawingInput::Box& box) const;

 private:
  bool FixedMode() const;
  DrawingInput::Box CornerBox(GeoPoint2 second, unsigned flags) const;
  DrawingInput::Box FixedBoxAround(GeoPoint2 centre) const;
};
