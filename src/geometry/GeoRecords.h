#pragma once
/// The plane-geometry records shared by the whole program.
///
/// Coordinates are doubles in drawing units (paper millimetres, y up);
/// positive angles turn counter-clockwise.  The records fix no angle unit:
/// each operation states whether it reads radians or degrees.

#include <cstdint>
#include <string>

/// π as the drawing format and every stored angle use it (not M_PI).
inline constexpr double kGeoPi = 3.1415926535898;
/// A full turn, 2π with the same rounding.
inline constexpr double kGeoFullTurn = 6.2831853071796;

/// A plain point of two doubles.
struct GeoPoint2 {
  double x = 0.0;
  double y = 0.0;
};

/// A point of three doubles; z is carried along and never read by the
/// geometry operations.
struct GeoPoint3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

/// A labelled point with attributes that callers carry along.  The
/// geometry operations read and write only x and y.
class CGeoPoint {
 public:
  CGeoPoint() = default;
  /// Empty label, the coordinates, every attribute 0.
  CGeoPoint(double px, double py) : x(px), y(py) {}

  std::string label;
  double x = 0.0;
  double y = 0.0;
  std::int32_t attr1 = 0;
  std::int32_t attr2 = 0;
  std::uint8_t byte1 = 0;
  std::uint8_t byte2 = 0;
  /// Eight one-bit flags, bit i holding flag i.
  std::uint8_t flags = 0;
};

/// A segment from (x1, y1) to (x2, y2) with carried attributes.  Results of
/// the segment operations are written into the four coordinates only; the
/// label and the attributes are left as they are.
class CGeoLine {
 public:
  CGeoLine() = default;
  /// Empty label, the two ends, every attribute 0.
  CGeoLine(double ax1, double ay1, double ax2, double ay2) : x1(ax1), y1(ay1), x2(ax2), y2(ay2) {}

  std::string label;
  double x1 = 0.0;
  double y1 = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;
  std::int32_t attr1 = 0;
  std::int32_t attr2 = 0;
  std::int32_t attr3 = 0;
  std::uint8_t byte1 = 0;
  std::uint8_t byte2 = 0;
  /// Sixteen one-bit flags, bit i holding flag i.
  std::uint16_t flags = 0;
};

/// A circle, ellipse or elliptic arc: centre, first semi-axis `radius`,
/// second semi-axis radius × `flatness` (1 for a circle), the parametric
/// angles `start` and `end` of an arc and the `tilt` of the first axis.
/// The point of parametric angle a is
/// (cx, cy) + R(tilt)·(radius·cos a, radius·flatness·sin a).
class CGeoCircle {
 public:
  CGeoCircle() = default;
  /// start and end are 0 until set.
  CGeoCircle(double centreX, double centreY, double r, double flat, double tiltAngle)
      : cx(centreX), cy(centreY), radius(r), flatness(flat), tilt(tiltAngle) {}

  std::string label;
  double cx = 0.0;
  double cy = 0.0;
  double radius = 0.0;
  double flatness = 1.0;
  double start = 0.0;
  double end = 0.0;
  double tilt = 0.0;
};

/// An arc: the fields of `CGeoCircle` and the points at `start` and `end`.
class CGeoArc : public CGeoCircle {
 public:
  CGeoArc() = default;
  /// Stores the seven values unchanged, reading start, end and tilt as
  /// degrees to compute the two end points.
  CGeoArc(double centreX, double centreY, double r, double startDeg, double endDeg, double flat, double tiltDeg);

  /// Stores the seven values unchanged, reading start, end and tilt as
  /// radians to compute the two end points.  Returns *this.
  CGeoArc& SetFromRadians(double centreX, double centreY, double r, double startRad, double endRad, double flat,
                          double tiltRad);

  double startX = 0.0;
  double startY = 0.0;
  double endX = 0.0;
  double endY = 0.0;
};
