#pragma once
/// What the point searches read of the view's canvas: the device-to-world
/// mapping, the world window, the grid and the reserved rectangle.  A plain
/// value, so that searches run and are tested without a canvas; the view
/// fills it from its `TDPrnCanvas2d` (`PickViewOf` in CanvasPickView.h).
///
/// Screen tolerances are pixels divided by |scale y|; the caller converts
/// once (`ToleranceMm`) and runs no search when the scale is within 1e-6
/// of zero.

#include <array>

/// Pixels around the cursor in which each search looks.
inline constexpr double kSearchPointTolerancePx = 15.0;  ///< `FindSearchPoint`
inline constexpr double kNearestPointTolerancePx = 10.0;  ///< midpoints and centres
inline constexpr double kPickTolerancePx = 6.0;           ///< picking one entity
inline constexpr double kCommandHitTolerancePx = 4.0;     ///< commands collecting hits themselves

struct PickView {
  /// Device units per millimetre (scale y is negative on screen: y down).
  double scaleX = 1.0;
  double scaleY = -1.0;
  /// World window, millimetres.
  double windowLeft = -320.0;
  double windowTop = 200.0;
  double windowRight = 320.0;
  double windowBottom = -200.0;
  /// Device position of the window's top left corner.
  double deviceLeft = 0.0;
  double deviceTop = 0.0;

  /// The search tries the grid only when set (the view passes its grid
  /// shown flag).
  bool gridShown = false;
  double gridOriginX = 0.0;
  double gridOriginY = 0.0;
  /// Distance of the major grid lines, millimetres.
  double gridPitchX = 10.0;
  double gridPitchY = 10.0;
  /// Grid lines per major pitch.
  int gridSubdivision = 5;

  /// The first four reserved values of the canvas: x, y, height, width of
  /// the rectangle whose corners are snap points.
  std::array<double, 4> reservedRect{0.0, 0.0, 400.0, 640.0};

  /// A device position (a mouse position) in world coordinates, in place.
  void DeviceToWorld(double& x, double& y) const {
    x = (x - deviceLeft) / scaleX + windowLeft;
    y = (y - deviceTop) / scaleY + windowTop;
  }

  /// `pixels` / |scale y| in *mm; false (nothing written) when |scale y| is
  /// within 1e-6 of zero or not a number: then no search runs.
  bool ToleranceMm(double pixels, double* mm) const;
};
