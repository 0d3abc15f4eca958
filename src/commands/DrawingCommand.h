#pragma once
/// The base of the drawing and editing commands that take points: how a
/// button release becomes a point, the midpoint steps, the rubber band on
/// the view's overlay, the option pages and one undo step per figure.
///
/// Points:
/// - a left release is the free point under the cursor;
/// - a right release is the nearest existing point within 15 pixels of the
///   release (nothing found: nothing happens);
/// - a right drag (released more than 50 pixels right of the press and
///   less than 50 above or below it) searches at the press point: with
///   `RightDrag::PointAOrCentre` an existing point becomes point A and the
///   command asks for point B, else a circle centre or a segment midpoint
///   is the point; with `RightDrag::Midpoint` only a segment midpoint;
/// - in a point-B step either button gives B (no drag rule), and the point
///   is the midpoint of A and B.
/// The releases of a both-button drag are never points.
///
/// A subclass says which steps ask for point B (`PointBStep`,
/// `StepOfPointB`), takes the points in `TakePoint`, draws its band in
/// `Preview` with `ShowBand`, and appends its figure with `AddFigure`.

#include <cstdint>
#include <memory>
#include <vector>

#include "commands/DrawingInput.h"
#include "model/EntityTypes.h"
#include "shell/protocol/PreviewOverlay.h"
#include "shell/protocol/CommandBaseEditer.h"

class CData;
class CToolDialogbar;

class DrawingCommand : public CommandBaseEditer {
 public:
  void OnRButtonDown(unsigned flags, int x, int y) override;
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;
  /// The navigation keys; Escape from step 1 back to step 0, at any other
  /// step the drawing's last change undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  /// The band at the cursor (not while a both-button drag runs).
  void DrawPreview(unsigned flags, int x, int y) override;

  /// The client point of the last right-button press.
  ClientPoint RightPress;
  /// The client point of the last handled release.
  ClientPoint LastBand;
  /// Point A of a midpoint construction.
  GeoPoint2 PointA;

 protected:
  DrawingCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind);

  enum class RightDrag { PointAOrCentre, Midpoint, None };
  /// What a right drag does at a step.
  virtual RightDrag RightDragAt(int step) const;
  /// The step that asks for point B of the point of `step`; -1 for none.
  /// By default steps 0 and 1 have their B steps 2 and 3.
  virtual int PointBStep(int step) const;
  /// For a point-B step the step whose point it makes; -1 for other steps.
  virtual int StepOfPointB(int step) const;
  /// A point for `step` (drawing coordinates, as entered).
  virtual void TakePoint(int step, GeoPoint2 point, unsigned flags) = 0;
  /// The band with the cursor at `cursor`; nothing by default.
  virtual void Preview(unsigned flags, GeoPoint2 cursor);

  // --- helpers ---------------------------------------------------------------------------
  GeoPoint2 WorldAt(int x, int y) const;
  /// The existing point near the client point.
  bool FoundPointAt(unsigned flags, int x, int y, GeoPoint2& point);
  /// The release is a right drag from the last right press.
  bool IsRightDrag(int x, int y) const;
  CTORMELINDoc* Doc() const { return ActiveDocument(); }
  /// The option pages; null without the main frame's tools.
  CToolDialogbar* Pages() const;
  /// A full-size length in drawing millimetres of the write group (1 to 1
  /// without a document).
  double ToDrawingMm(double fullSizeMm) const;
  /// The end-point rule of the line page (angle and length).
  DrawingInput::EndPointRule LinePageRule() const;
  /// `point` as an end point from `anchor` under the line page's rule,
  /// turned in steps of `angleStepDeg` where the flags ask for it.
  GeoPoint2 ConstrainedByLinePage(GeoPoint2 anchor, GeoPoint2 point, double angleStepDeg, unsigned flags) const;
  /// The end-point rule of the rectangle page's angle.
  DrawingInput::EndPointRule BoxPageAngleRule() const;
  /// Replaces the overlay by the polylines (drawing coordinates) in cyan
  /// or the colour given (0xAARRGGBB).
  void ShowBand(const std::vector<std::vector<GeoPoint2>>& polylines, std::uint32_t argb = 0xFF00FFFF);
  /// The outline of a drawing box in pixels, closed.
  OverlayPolyline BoxOutline(const EntityBox& box, std::uint32_t argb) const;
  /// The outline of a circle, ellipse or elliptic arc (radians).
  static std::vector<GeoPoint2> EllipseOutline(GeoPoint2 centre, double radius, double flatness, double start,
                                               double end, double tilt);
  /// Appends the entities with the current pen on the write layer as one
  /// undo step; returns how many were appended.
  int AddFigure(std::vector<std::unique_ptr<CData>> entities);
  /// Selects the entities inside the window of the two corners (editable
  /// layers) in place of the selection; when anything is selected the edit
  /// origin moves to the window's centre.
  void SelectInWindow(GeoPoint2 a, GeoPoint2 b);
  /// Steps 0 and 1 of a window selection: the first corner, then the
  /// second, which selects in the window and goes on at step 2.
  void TakeWindowCorner(int step, GeoPoint2 point, GeoPoint2& first, GeoPoint2& second);
  /// The colour of new translucent solids: the palette colour of the
  /// current pen colour number (white outside the palette) with the brush
  /// page's alpha in the top byte.
  std::uint32_t SolidColour() const;
  /// Appends the solids with the current pen, in their own colour (pen
  /// colour 10), on the write layer as one undo step; returns the appended
  /// ones.
  std::vector<CData*> AddSolids(std::vector<std::unique_ptr<CData>> solids);
};
