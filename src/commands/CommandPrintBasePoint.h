#pragma once
/// Printing: sets the print base point, the centre of the printed range,
/// and hands control back to the print command.
///
/// Left release: the free point.  Right release: the point found near
/// it; nothing when none is found.  A right drag (more than 50 pixels to
/// the right, less than 50 up or down) from a found point takes it as
/// point A and asks for point B (left: free, right: found); the base point
/// is then the midpoint of A and B.  A right drag that finds no point
/// takes a circle centre, else a midpoint, near the press point.

#include "shell/protocol/CommandBaseEditer.h"

class CommandPrintBasePoint : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::PrintBasePoint;

  CommandPrintBasePoint(ViewHost* view, TDPrnCanvas2d* canvas);
  void Begin() override;
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonDown(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;
  /// Navigation keys; Escape at step 1 or 2 goes back to step 0.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  /// Point A of a right drag.
  double PointAX = 0.0;
  double PointAY = 0.0;
  /// Client position of the last right-button press.
  ClientPoint RightPress;

 private:
  /// The point becomes the print base point (one undo step); the print
  /// command becomes current again.
  void Take(double x, double y);
  void HandBack();
};
