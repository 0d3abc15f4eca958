#pragma once
/// Editing: place the copy buffer at a point (free, found, or the midpoint
/// of two), scaled and rotated by the edit page and with the paste mode's
/// switches; every placement is one undo level, and the command stays
/// current so that the same contents can be placed again.

#include "commands/DrawingCommand.h"

struct PasteOptions;

class CommandEditPaste : public DrawingCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::EditPaste;

  CommandEditPaste(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Escape: the last change of the drawing undone; the step stays.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  /// The edit page's scale and rotation with the paste mode (1, 1 and 0
  /// without the main frame).
  PasteOptions Options() const;

 protected:
  RightDrag RightDragAt(int step) const override;
  int PointBStep(int step) const override;
  int StepOfPointB(int step) const override;
  void TakePoint(int step, GeoPoint2 point, unsigned flags) override;
  /// The origin marker, and the outlines of the buffer's entities placed
  /// at the cursor.
  void Preview(unsigned flags, GeoPoint2 cursor) override;
};
