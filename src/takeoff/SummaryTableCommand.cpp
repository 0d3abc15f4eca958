/*
 * Turns a mouse release into one call of the view's PlaceSummaryTable. Both release handlers run
 * the base handler first, drop a release that ended a drag, work out a drawing point and meet in
 * PlaceAndReturn. The bar comes from the catalogue entry, so the same code serves the four
 * commands.
 */
#include "takeoff/SummaryTableCommand.h"

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/ViewHost.h"

SummaryTableCommand::SummaryTableCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind)
    : CommandBaseEditer(view, canvas, kind) {}

void SummaryTableCommand::DrawPreview(unsigned /*flags*/, int x, int y) {
  if (DragActive || !View) return;
  // A small red square around the cursor.
  OverlayPolyline square;
  square.argb = 0xFFFF0000;
  const double px = x, py = y;
  // The fifth point repeats the first to close the square. The offsets are in pixels, so it stays
  // 10 pixels wide at every zoom.
  square.pointsPx = {{px - 5, py - 5}, {px + 5, py - 5}, {px + 5, py + 5}, {px - 5, py + 5}, {px - 5, py - 5}};
  PreviewOverlay overlay;
  overlay.polylines.push_back(std::move(square));
  View->SetOverlay(std::move(overlay));
}

int SummaryTableCommand::PlaceAt(double worldX, double worldY) {
  if (!View || !View->Document() || !CatalogueEntry()) return 0;
  // The bar is the kind's distance from AddTable1 plus one: AddTable1 gives 0 + 1 = 1, the kind
  // three after it gives 4. The four kinds must stay consecutive in CommandKind.
  const int bar = static_cast<int>(CatalogueEntry()->kind) - static_cast<int>(CommandKind::AddTable1) + 1;
  const int placed = View->PlaceSummaryTable(bar, worldX, worldY);
  InvalidateView();
  return placed;
}

void SummaryTableCommand::OnLButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnLButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag() || !Canvas) return;
  double worldX = x, worldY = y;
  Canvas->DeviceToWorld(worldX, worldY);
  PlaceAndReturn(worldX, worldY);
}

void SummaryTableCommand::OnRButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnRButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag()) return;
  double worldX = 0, worldY = 0;
  bool found = false;
  SnapToPoint(flags, x, y, worldX, worldY, found);
  if (found) PlaceAndReturn(worldX, worldY);
}

void SummaryTableCommand::PlaceAndReturn(double worldX, double worldY) {
  PlaceAt(worldX, worldY);
  HandBackToReturnCommand();
}

void SummaryTableCommand::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  CommandBaseEditer::OnKeyDown(key, repeat, flags);
  // 0x1B is the key code of Escape.
  if (key != 0x1B || !View) return;
  if (CTORMELINDoc* doc = View->Document()) {
    doc->Undo();
    InvalidateView();
  }
}

void SummaryTableCommand::Begin() {
  CommandBaseEditer::Begin();
  SetStep(0);
}
