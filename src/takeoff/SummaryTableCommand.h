#pragma once
/// What the four summary table commands share: one click places one table
/// of the bound summary bar, then the command hands back to the command
/// that was current when it was started (it is a temporary command; with
/// nothing to return to it stays and places again).
///
/// A left release places at the clicked point, a right release at the
/// existing point found within 15 pixels (nothing, and no return, when
/// none).  The bar's table operation inserts the table as one edit of the
/// document (undo snapshot, modified flag, views), so a click while the
/// bar has nothing to draw changes nothing and adds no undo step.  Esc,
/// while the command waits for its click, undoes the last edit of the
/// drawing.

#include "shell/protocol/CommandBaseEditer.h"

class SummaryTableCommand : public CommandBaseEditer {
 public:
  void DrawPreview(unsigned flags, int x, int y) override;
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  void Begin() override;

  /// Places the table of the command's bar (1 to 4, in the order of the
  /// four commands) at a drawing point through the view; the result of the
  /// bar's operation (0 without a document or a bar).
  int PlaceAt(double worldX, double worldY);

 protected:
  SummaryTableCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind);

 private:
  /// Places the table, whatever comes of it, then hands back.
  void PlaceAndReturn(double worldX, double worldY);
};
