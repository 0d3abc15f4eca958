// The edit origin set by a point.
#include "commands/CommandEditBasePoint.h"

#include <cmath>
#include <numbers>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/EscapeHandling.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/ToolHost.h"

namespace {
constexpr int kRangeSelect = 118;
/// Red 255, green 225, blue 0.
constexpr std::uint32_t kMarkerArgb = 0xFFFFE100;
}  // namespace

CommandEditBasePoint::CommandEditBasePoint(ViewHost* view, TDPrnCanvas2d* canvas)
    : DrawingCommand(view, canvas, kKind) {}

DrawingCommand::RightDrag CommandEditBasePoint::RightDragAt(int) const { return RightDrag::PointAOrCentre; }
// Steps 0 and 2 are the two ends of a point pair. This lookup and StepOfPointB must stay inverse
// to each other: 0 leads to 2, 2 leads back to 0, and any other step gives -1.
int CommandEditBasePoint::PointBStep(int step) const { return step == 0 ? 2 : -1; }
int CommandEditBasePoint::StepOfPointB(int step) const { return step == 2 ? 0 : -1; }

void CommandEditBasePoint::OnLButtonDown(unsigned flags, int x, int y) {
  DrawingCommand::OnLButtonDown(flags, x, y);
  // Cleared after the base handler, so that drag state set by the press does not survive it;
  // clearing first could be overwritten.
  Dragging = false;
  DragActive = false;
}

void CommandEditBasePoint::OnRButtonDown(unsigned flags, int x, int y) {
  DrawingCommand::OnRButtonDown(flags, x, y);
  Dragging = false;
  DragActive = false;
}

OverlayPolyline CommandEditBasePoint::OriginMarker(const TDPrnCanvas2d& canvas, double x, double y,
                                                   std::uint32_t argb) {
  // x and y are copies, so converting them in place leaves the caller's drawing coordinates alone.
  // A device x of 100.7 gives the centre 100.5 and a circle from 97 to 104.
  canvas.WorldToDevice(x, y);
  // The box from 3 pixels left and above to 4 right and below the pixel.
  const double cx = std::floor(x) + 0.5;
  const double cy = std::floor(y) + 0.5;
  OverlayPolyline marker;
  marker.argb = argb;
  constexpr int kSegments = 24;
  // The loop runs to kSegments inclusive: 25 points, the last one on the first, which closes the
  // circle.
  for (int i = 0; i <= kSegments; ++i) {
    const double a = 2.0 * std::numbers::pi * i / kSegments;
    marker.pointsPx.push_back({cx + 3.5 * std::cos(a), cy + 3.5 * std::sin(a)});
  }
  return marker;
}

void CommandEditBasePoint::TakePoint(int, GeoPoint2 point, unsigned) {
  CTORMELINDoc* doc = Doc();
  if (!doc) return;
  doc->editBaseX = point.x;
  doc->editBaseY = point.y;
  InvalidateView();
  if (View && View->Tools()) View->Tools()->SetRedrawCountdown(0);
  // Range selection is only the fallback for when no earlier command takes control back. This
  // comes last, after the new origin is stored and the view invalidated, because control leaves
  // this command here.
  if (!HandBackToReturnCommand() && View) View->RunViewCommand(kRangeSelect);
}

// The cursor is ignored: the marker shows the origin stored in the document, not the point about
// to be taken.
void CommandEditBasePoint::Preview(unsigned, GeoPoint2) {
  const CTORMELINDoc* doc = Doc();
  if (!doc || !View || !Canvas) return;
  PreviewOverlay overlay;
  overlay.polylines.push_back(OriginMarker(*Canvas, doc->editBaseX, doc->editBaseY, kMarkerArgb));
  View->SetOverlay(std::move(overlay));
}

void CommandEditBasePoint::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  if (key == vkey::kEscape) {
    // Escape goes straight to CommandBaseEditer and returns below, so neither DrawingCommand's key
    // handling nor the helper at the end runs for it and the undo happens once. Step 0 also drops
    // a half-entered point pair.
    CommandBaseEditer::OnKeyDown(key, repeat, flags);
    if (CTORMELINDoc* doc = Doc()) doc->Undo();
    SetStep(0);
    InvalidateView();
    return;
  }
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}
