#pragma once
/// What the four summary table commands share: every click places one
/// table of the bound summary bar, until another command is chosen.
///
/// A left release places at the clicked point, a right release at the
/// existing point found within 15 pixels (nothing when none).  The bar's
/// table operation inserts the table as one edit of the document (undo
/// snapshot, modified flag, views), so a click while the bar has nothing
/// to draw changes nothing and adds no undo step.  Esc undoes the last
/// edit of the drawing, normally the table just placed.

#include <functional>

#include "shell/protocol/CommandBaseEditer.h"

class SummaryTableCommand : public CommandBaseEditer {
 public:
  /// The bar's table operation: (x, y) in drawing coordinates; 1 when a
  /// table was inserted.  The shell binds it when it creates the bars.
  std::function<int(double, double)> PlaceTable;

  void DrawPreview(unsigned flags, int x, int y) override;
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  void Begin() override;

  /// Places the table at a drawing point; the result of the bar's
  /// operation (0 without a document or a bar).
  int PlaceAt(double worldX, double worldY);

 protected:
  SummaryTableCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind);
};
