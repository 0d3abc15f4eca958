#pragma once
/// The base of every concrete command: button tracking and the navigation
/// every command offers without a line of its own.
///
/// - Both-button drag: it starts when the second button goes down, shows a
///   rectangle while the pointer moves with both buttons held (only in the
///   directions that end in a zoom to it), and ends when the second button
///   is released.  Up to `DragThreshold` pixels it recentres the window on
///   the release point; longer: right and up fits the paper, left and up
///   zooms out by 2 about the last pointer position, left and down goes
///   back to the window before the last zoom to a rectangle or fit, any
///   other direction zooms to the dragged rectangle.  The commands' own
///   step handling does not run for any of its events.
/// - Wheel: a negative delta zooms in by 2, any other out, about the last
///   pointer position; wheel events within 500 ms of the last accepted one
///   are ignored.
/// - Page Up / Page Down zoom in / out by 2 about the last pointer
///   position; the arrow keys move the window by a quarter of its size.
///
/// Pans (the arrow keys, the recentring) move the window by whole device
/// pixels, rounding the shift to the nearest pixel, so that the view can
/// move its last picture; every window change is reported to the view as
/// `ViewHost::WindowChanged`.
///
/// Convention of every command's button-up handler: call the base first;
/// then, when `DragActive` or `DragEnded` is set, clear `DragEnded` and take
/// no step (see `ReleaseBelongsToDrag`).

#include <cstdint>

#include "geometry/GeoRecords.h"
#include "shell/protocol/CommandCatalogue.h"
#include "shell/protocol/MouseListener.h"

/// A client position in pixels.
struct ClientPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const ClientPoint&) const = default;
};

class CommandBaseEditer : public MouseListener {
 public:
  /// Title "【編集待ち】ｺﾏﾝﾄﾞを選択してください " and one empty prompt.
  CommandBaseEditer(ViewHost* view, TDPrnCanvas2d* canvas);

  void OnMouseMove(unsigned flags, int x, int y) override;
  void OnLButtonDown(unsigned flags, int x, int y) override;
  void OnRButtonDown(unsigned flags, int x, int y) override;
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;
  /// Page and arrow keys; nothing for any other key.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  /// Wheel zoom; returns 1.  The position is not used: the zoom centre is
  /// the last mouse-move position.
  int OnMouseWheel(unsigned flags, std::int16_t delta, int x, int y) override;
  /// The root's restart, then the four drawing points zero, the wheel's
  /// rate limit armed, no drag.
  void Begin() override;

  /// Zooms so that the drawing rectangle fills the window: the larger of
  /// its half extents stays, the other follows from the window's aspect;
  /// the present window becomes the previous window.  Nothing for a
  /// rectangle without width and height.
  void ShowAreaScreen(double x1, double y1, double x2, double y2);

  enum class StepKind { PanLeft, PanRight, PanDown, PanUp, Zoom };
  /// Pans by `fraction` of the window or zooms by `factor` about the
  /// drawing point of `LastMove` (0.5 in, 2.0 out).  A step that takes an
  /// edge beyond the navigation limit is refused, unless it shrinks the
  /// window.  The previous window is left alone.  True when the window
  /// changed.
  bool ShowAreaByStep(double fraction, double factor, StepKind kind);

  /// The navigation limit in drawing units: 6000, or more on papers whose
  /// long side exceeds that of A0 (in proportion), so that large papers can
  /// be zoomed and panned after a fit.
  double NavigationLimitMm() const;

  /// The button-up convention: true when this release belongs to a
  /// both-button drag (then `DragEnded` is cleared and the command takes no
  /// step).
  bool ReleaseBelongsToDrag();

  // --- prompt builders (the title and the step stay) ------------------------------------
  /// x · u · a · a: corners of a rectangle, circle or ellipse.
  void SetCornerPrompts();
  /// i · f · f · f: the same without the midpoint search.
  void SetCornerPromptsNoMidpoint();
  /// i · f · f · f · c · a · a: area corners with a text placement.
  void SetAreaCornerPrompts();

  // --- state ----------------------------------------------------------------------------
  /// Drawing point of the last button press (z = 0).
  GeoPoint3 PressWorld;
  /// Drawing point set at each press and at the end of a long drag.
  GeoPoint3 CurrentWorld;
  GeoPoint3 WorkPoint1;
  GeoPoint3 WorkPoint2;
  /// Client position of the last mouse move: the zoom centre.
  ClientPoint LastMove;
  ClientPoint PressPos;
  /// The drag rectangle's moving corner, and the last button release.
  ClientPoint DragPos;
  /// Clock of the last accepted wheel event (ms).
  std::uint32_t LastWheelTick = 0;
  /// With it set, wheel events are rate-limited.
  bool WheelArmed = false;
  /// A both-button drag is being shown.
  bool DragActive = false;
  /// A both-button drag has just ended: the next button-up takes no step.
  bool DragEnded = false;

 protected:
  /// For the catalogue's classes: the base state, then the entry's title
  /// and prompts.
  CommandBaseEditer(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind);

  /// Replaces the prompts by the shared texts named by their keys.
  void SetSharedPrompts(const char* keys);

 private:
  void PressButton(bool& thisDown, bool otherDown, int x, int y);
  void ReleaseButton(bool& thisDown, bool otherDown, int x, int y);
  void EndBothButtonDrag();
  void ShowDragRectangle();
  /// Sets the window; false when the canvas refused it.
  bool SetWindow(double x1, double y1, double x2, double y2);
  /// Tells the view that only the window changed.
  void WindowChanged();
};
