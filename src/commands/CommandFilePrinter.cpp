/*
 * Shows the drawing's print origin as a small circle, rebuilt from the document at each mouse
 * move. ShowPointMarker builds the circle in pixels for any command that has a view and a canvas,
 * and hands it over as a new overlay. Begin sets step 0, and Escape at step 1 returns there.
 */
#include "commands/CommandFilePrinter.h"

#include <cmath>
#include <numbers>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/ViewHost.h"

namespace {
constexpr unsigned kEscape = 0x1B;
constexpr std::uint32_t kMarkerArgb = 0xFFFFE100;
}  // namespace

void ShowPointMarker(CommandBaseEditer& command, double x, double y, std::uint32_t argb) {
  if (!command.View || !command.Canvas) return;
  // Converts the by-value parameters in place. A device x of 50.2 gives the centre 50.5 and a
  // circle from 47 to 54.
  command.Canvas->WorldToDevice(x, y);
  // From 3 pixels left and above to 4 right and below the point's pixel.
  const double cx = std::floor(x) + 0.5, cy = std::floor(y) + 0.5, r = 3.5;
  OverlayPolyline circle;
  circle.argb = argb;
  // 25 points, the last on the first, so that the circle closes.
  for (int i = 0; i <= 24; ++i) {
    const double a = 2 * std::numbers::pi * i / 24;
    circle.pointsPx.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  PreviewOverlay overlay;
  overlay.polylines.push_back(std::move(circle));
  command.View->SetOverlay(std::move(overlay));
}

CommandFilePrinter::CommandFilePrinter(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}

void CommandFilePrinter::Begin() {
  CommandBaseEditer::Begin();
  SetStep(0);
}

void CommandFilePrinter::OnLButtonDown(unsigned flags, int x, int y) {
  CommandBaseEditer::OnLButtonDown(flags, x, y);
  // Cleared after the base handler, so that a drag begun by this press does not stay active.
  Dragging = false;
}

void CommandFilePrinter::OnRButtonDown(unsigned flags, int x, int y) {
  CommandBaseEditer::OnRButtonDown(flags, x, y);
  Dragging = false;
}

void CommandFilePrinter::OnMouseMove(unsigned flags, int x, int y) {
  CommandBaseEditer::OnMouseMove(flags, x, y);
  if (const CTORMELINDoc* doc = ActiveDocument()) ShowPointMarker(*this, doc->PrintOriginX, doc->PrintOriginY, kMarkerArgb);
}

void CommandFilePrinter::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  CommandBaseEditer::OnKeyDown(key, repeat, flags);
  // The step is read after the base class has handled the key. At other steps Escape does only
  // what the base class does.
  if (key == kEscape && GetStep() == 1) {
    SetStep(0);
    // The marker is shown again at once instead of waiting for the next mouse move.
    if (const CTORMELINDoc* doc = ActiveDocument())
      ShowPointMarker(*this, doc->PrintOriginX, doc->PrintOriginY, kMarkerArgb);
  }
}
