#pragma once
/// Editing: set the edit origin, the base point of copy and paste, by a
/// point (free, found, or the midpoint of two), then hand control back to
/// the command that was current before.  Started as a temporary command;
/// no both-button zoom drag starts in it.

#include <cstdint>

#include "commands/DrawingCommand.h"
#include "shell/protocol/PreviewOverlay.h"

class CommandEditBasePoint : public DrawingCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::EditBasePoint;

  CommandEditBasePoint(ViewHost* view, TDPrnCanvas2d* canvas);
  void OnLButtonDown(unsigned flags, int x, int y) override;
  void OnRButtonDown(unsigned flags, int x, int y) override;
  /// Escape: the last change of the drawing undone, step 0.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  /// The marker of the edit origin: a circle of 7 pixels diameter.
  static OverlayPolyline OriginMarker(const TDPrnCanvas2d& canvas, double x, double y, std::uint32_t argb);

 protected:
  RightDrag RightDragAt(int step) const override;
  int PointBStep(int step) const override;
  int StepOfPointB(int step) const override;
  void TakePoint(int step, GeoPoint2 point, unsigned flags) override;
  void Preview(unsigned flags, GeoPoint2 cursor) override;
};
