#pragma once
/// Printing: the command that holds the mouse while the print page is
/// shown.  It stays at step 0 and marks the print base point with a small
/// circle at every mouse move; both-button drags do not start here.

#include "shell/protocol/CommandBaseEditer.h"

class CommandFilePrinter : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::FilePrinter;

  CommandFilePrinter(ViewHost* view, TDPrnCanvas2d* canvas);
  void Begin() override;
  void OnLButtonDown(unsigned flags, int x, int y) override;
  void OnRButtonDown(unsigned flags, int x, int y) override;
  void OnMouseMove(unsigned flags, int x, int y) override;
  /// Navigation keys; Escape at step 1 goes back to step 0.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
};

/// A circle of 7 pixels across around the drawing point (`x`, `y`) as the
/// view's overlay, in `argb`.
void ShowPointMarker(CommandBaseEditer& command, double x, double y, std::uint32_t argb);
