// Button tracking and navigation shared by every command: the both-button
// drag, the wheel, the page and arrow keys.
#include "shell/protocol/CommandBaseEditer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/util/Messages.h"
#include "model/CTORMELINDoc.h"
#include "model/PaperSize.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"

namespace {

constexpr const char* kEditerTitle = "【編集待ち】ｺﾏﾝﾄﾞを選択してください ";

/// The drag rectangle: colour 0x4080C8 (red C8, green 80, blue 40), 2 px.
constexpr std::uint32_t kDragRectArgb = 0xFFC88040;
constexpr double kDragRectWidthPx = 2.0;

/// Wheel events closer together than this are one notch.
constexpr std::uint32_t kWheelRateLimitMs = 500;

/// The navigation limit of the papers up to A0, and the long side of A0.
constexpr double kBaseLimitMm = 6000.0;
constexpr double kA0LongSideMm = 1189.0;

GeoPoint3 ToWorld(const TDPrnCanvas2d& canvas, int x, int y) {
  double wx = x, wy = y;
  canvas.DeviceToWorld(wx, wy);
  return {wx, wy, 0.0};
}

/// A pan moves the picture by whole device pixels, so that the view can
/// move its last picture instead of rendering it anew: the length in
/// drawing units rounded to the nearest whole number of pixels.
double WholePixels(double lengthMm, double pxPerMm) {
  if (!(pxPerMm > 0.0) || !std::isfinite(pxPerMm)) return lengthMm;
  return std::round(lengthMm * pxPerMm) / pxPerMm;
}

}  // namespace

CommandBaseEditer::CommandBaseEditer(ViewHost* view, TDPrnCanvas2d* canvas) : MouseListener(view, canvas) {
  Title = kEditerTitle;
  Prompts.assign(1, std::string());
}

CommandBaseEditer::CommandBaseEditer(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind)
    : CommandBaseEditer(view, canvas) {
  ApplyCatalogueEntry(GetCatalogueEntry(kind));
}

void CommandBaseEditer::Begin() {
  MouseListener::Begin();
  PressWorld = CurrentWorld = WorkPoint1 = WorkPoint2 = GeoPoint3{};
  WheelArmed = true;
  DragActive = false;
  DragEnded = false;
}

// --- buttons ------------------------------------------------------------------------

void CommandBaseEditer::PressButton(bool& thisDown, bool otherDown, int x, int y) {
  if (!Canvas) return;
  thisDown = true;
  if (otherDown) {
    Dragging = true;
    DragActive = true;
    DragEnded = false;
  }
  DragPos = PressPos = ClientPoint{x, y};
  PressWorld = CurrentWorld = ToWorld(*Canvas, x, y);
}

void CommandBaseEditer::ReleaseButton(bool& thisDown, bool otherDown, int x, int y) {
  if (!Canvas) return;
  DragPos = ClientPoint{x, y};
  // The drag ends with the release of the second of the two buttons.
  if (Dragging && !otherDown) {
    Dragging = false;
    EndBothButtonDrag();
    DragActive = false;
    DragEnded = true;
  }
  thisDown = false;
}

void CommandBaseEditer::OnLButtonDown(unsigned, int x, int y) { PressButton(LeftDown, RightDown, x, y); }
void CommandBaseEditer::OnRButtonDown(unsigned, int x, int y) { PressButton(RightDown, LeftDown, x, y); }
void CommandBaseEditer::OnLButtonUp(unsigned, int x, int y) { ReleaseButton(LeftDown, RightDown, x, y); }
void CommandBaseEditer::OnRButtonUp(unsigned, int x, int y) { ReleaseButton(RightDown, LeftDown, x, y); }

bool CommandBaseEditer::ReleaseBelongsToDrag() {
  if (!DragActive && !DragEnded) return false;
  DragEnded = false;
  return true;
}

void CommandBaseEditer::OnMouseMove(unsigned flags, int x, int y) {
  if (!Canvas) return;
  const ClientPoint at{x, y};
  if (at == LastMove) return;
  LastMove = at;
  if (!Dragging) return;
  DragActive = true;
  // The rectangle shows only in the directions that end in a zoom to it.
  const int dx = x - PressPos.x;
  const int dy = y - PressPos.y;
  const bool bothButtons = (flags & mouse_flags::kLButton) && (flags & mouse_flags::kRButton);
  const bool zoomDirection = (dx > 0 && dy >= 0) || dx == 0 || (dx < 0 && dy == 0);
  if (!bothButtons || !zoomDirection) {
    if (View) View->ClearOverlay();
    return;
  }
  DragPos = at;
  ShowDragRectangle();
}

void CommandBaseEditer::ShowDragRectangle() {
  if (!View) return;
  OverlayPolyline rect;
  const double px = PressPos.x, py = PressPos.y, qx = DragPos.x, qy = DragPos.y;
  rect.pointsPx = {{px, py}, {px, qy}, {qx, qy}, {qx, py}, {px, py}};
  rect.argb = kDragRectArgb;
  rect.widthPx = kDragRectWidthPx;
  PreviewOverlay overlay;
  overlay.polylines.push_back(std::move(rect));
  View->SetOverlay(std::move(overlay));
}

void CommandBaseEditer::EndBothButtonDrag() {
  if (View) View->ClearOverlay();
  const double ddx = DragPos.x - PressPos.x;
  const double ddy = DragPos.y - PressPos.y;
  const double square = ddx * ddx + ddy * ddy;
  const double length = square < 0.0001 ? 0.0 : std::sqrt(square);
  bool hadDocument = true;
  if (length <= DragThreshold) {
    // Recentre on the release point at the same scale, moving by whole
    // pixels: to the nearest point of the pixel grid of the window's
    // centre.
    const double halfW = (Canvas->WindowRight() - Canvas->WindowLeft()) / 2;
    const double halfH = (Canvas->WindowTop() - Canvas->WindowBottom()) / 2;
    const double scale = std::abs(Canvas->ScaleX());
    const double shiftX = WholePixels((DragPos.x - Canvas->DeviceWidth() / 2.0) / scale, scale);
    const double shiftY = WholePixels((Canvas->DeviceHeight() / 2.0 - DragPos.y) / scale, scale);
    const double cx = Canvas->WindowLeft() + halfW + shiftX, cy = Canvas->WindowBottom() + halfH + shiftY;
    if (SetWindow(cx - halfW, cy - halfH, cx + halfW, cy + halfH)) {
      WindowChanged();
    } else {
      InvalidateView();
    }
  } else {
    CurrentWorld = ToWorld(*Canvas, DragPos.x, DragPos.y);
    // dy < 0 is upwards on the screen.
    if (ddx > 0 && ddy < 0) {
      hadDocument = ActiveDocument() != nullptr;
      if (hadDocument) View->UpdateAllViews(1);
    } else if (ddx < 0 && ddy < 0) {
      ShowAreaByStep(0.0, 2.0, StepKind::Zoom);
    } else if (ddx < 0 && ddy > 0) {
      const double* previous = Canvas->savedWindowB;
      ShowAreaScreen(previous[0], previous[1], previous[2], previous[3]);
    } else {
      ShowAreaScreen(PressWorld.x, PressWorld.y, CurrentWorld.x, CurrentWorld.y);
    }
  }
  if (hadDocument) SkipEraseCount = 3;
}

// --- zoom and pan ---------------------------------------------------------------------

bool CommandBaseEditer::SetWindow(double x1, double y1, double x2, double y2) {
  return Canvas && Canvas->SetWorldWindow(x1, y1, x2, y2);
}

void CommandBaseEditer::WindowChanged() {
  if (View) View->WindowChanged();
}

void CommandBaseEditer::ShowAreaScreen(double x1, double y1, double x2, double y2) {
  if (!Canvas) return;
  if (std::abs(x1 - x2) <= 0.000001 && std::abs(y1 - y2) <= 0.000001) return;
  const double oldWindow[4] = {Canvas->WindowLeft(), Canvas->WindowBottom(), Canvas->WindowRight(),
                               Canvas->WindowTop()};
  const double width = Canvas->WindowRight() - Canvas->WindowLeft();
  const double height = Canvas->WindowTop() - Canvas->WindowBottom();
  double ratio = height < 0.000001 ? 1.0 : width / height;
  if (ratio < 0.000001) ratio = 1.0;
  const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  double hw = std::abs(x1 - x2) / 2, hh = std::abs(y1 - y2) / 2;
  // The larger half extent stays; the other follows from the window.
  if (hw > hh) {
    hh = hw / ratio;
  } else {
    hw = hh * ratio;
  }
  if (SetWindow(cx - hw, cy - hh, cx + hw, cy + hh)) {
    // The window before this zoom is the target of the left-and-down drag;
    // a refused zoom keeps the earlier one.
    std::copy(std::begin(oldWindow), std::end(oldWindow), Canvas->savedWindowB);
    WindowChanged();
  } else {
    MessagePrintf("ShowAreaScreen:sx %f, sy  %f, ex  %f, ey  %f", cx - hw, cy - hh, cx + hw, cy + hh);
    InvalidateView();
  }
}

double CommandBaseEditer::NavigationLimitMm() const {
  const CTORMELINDoc* doc = ActiveDocument();
  if (!doc) return kBaseLimitMm;
  std::string name;
  double shortSide = 0, longSide = 0;
  GetPaperSize(doc->PaperSize, name, shortSide, longSide);
  return kBaseLimitMm * std::max(1.0, std::max(shortSide, longSide) / kA0LongSideMm);
}

bool CommandBaseEditer::ShowAreaByStep(double fraction, double factor, StepKind kind) {
  if (!Canvas) return false;
  double left = Canvas->WindowLeft(), right = Canvas->WindowRight();
  double bottom = Canvas->WindowBottom(), top = Canvas->WindowTop();
  const double width = right - left, height = top - bottom;
  const double panX = WholePixels(fraction * width, std::abs(Canvas->ScaleX()));
  const double panY = WholePixels(fraction * height, std::abs(Canvas->ScaleY()));
  bool shrinks = false;
  switch (kind) {
    case StepKind::PanLeft:
      left -= panX;
      right -= panX;
      break;
    case StepKind::PanRight:
      left += panX;
      right += panX;
      break;
    case StepKind::PanDown:
      bottom -= panY;
      top -= panY;
      break;
    case StepKind::PanUp:
      bottom += panY;
      top += panY;
      break;
    case StepKind::Zoom: {
      const GeoPoint3 p = ToWorld(*Canvas, LastMove.x, LastMove.y);
      left = left * factor + (1 - factor) * p.x;
      right = right * factor + (1 - factor) * p.x;
      bottom = bottom * factor + (1 - factor) * p.y;
      top = top * factor + (1 - factor) * p.y;
      shrinks = factor < 1.0;
      break;
    }
  }
  // Zooming in is always allowed: after a fit of a large paper the window
  // may already reach beyond the limit.
  const double limit = NavigationLimitMm();
  if (!shrinks && (left < -limit || right > limit || bottom < -limit || top > limit)) return false;
  if (!SetWindow(left, bottom, right, top)) {
    InvalidateView();
    return false;
  }
  WindowChanged();
  return true;
}

// --- wheel and keys -------------------------------------------------------------------

int CommandBaseEditer::OnMouseWheel(unsigned, std::int16_t delta, int, int) {
  const std::uint32_t now = View ? View->TickCountMs() : 0;
  // Unsigned difference: correct across the clock's wrap-around.
  if (WheelArmed && now - LastWheelTick < kWheelRateLimitMs) return 1;
  WheelArmed = true;
  LastWheelTick = now;
  ShowAreaByStep(0.0, delta < 0 ? 0.5 : 2.0, StepKind::Zoom);
  SkipEraseCount = 0;
  return 1;
}

void CommandBaseEditer::OnKeyDown(unsigned key, unsigned, unsigned) {
  switch (key) {
    case vkey::kPrior:
      ShowAreaByStep(0.0, 0.5, StepKind::Zoom);
      break;
    case vkey::kNext:
      ShowAreaByStep(0.0, 2.0, StepKind::Zoom);
      break;
    case vkey::kLeft:
      ShowAreaByStep(0.25, 1.0, StepKind::PanLeft);
      break;
    case vkey::kUp:
      ShowAreaByStep(0.25, 1.0, StepKind::PanUp);
      break;
    case vkey::kRight:
      ShowAreaByStep(0.25, 1.0, StepKind::PanRight);
      break;
    case vkey::kDown:
      ShowAreaByStep(0.25, 1.0, StepKind::PanDown);
      break;
    default:
      break;
  }
}

// --- prompt builders ------------------------------------------------------------------

void CommandBaseEditer::SetSharedPrompts(const char* keys) {
  Prompts.clear();
  for (const char* k = keys; *k; ++k) Prompts.emplace_back(SharedPrompt(*k));
}

void CommandBaseEditer::SetCornerPrompts() { SetSharedPrompts("xuaa"); }
void CommandBaseEditer::SetCornerPromptsNoMidpoint() { SetSharedPrompts("ifff"); }
void CommandBaseEditer::SetAreaCornerPrompts() { SetSharedPrompts("ifffcaa"); }
