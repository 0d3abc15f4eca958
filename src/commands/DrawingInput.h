#pragma once
/// The point arithmetic that the drawing commands share, without a view:
/// the end-point constraint (fixed angle with fixed length, fixed angle,
/// fixed length, Shift, Ctrl+Shift), midpoints, sizes typed at full size,
/// boxes by two corners and boxes of a fixed size placed by the nearest of
/// their nine reference points.

#include "geometry/GeoRecords.h"

class CJwwDoc;

namespace DrawingInput {

/// What constrains a second point against the first.  `lengthMm` is in
/// drawing millimetres (already divided by the group scale).
struct EndPointRule {
  bool tiltSet = false;
  double tiltDeg = 0.0;
  bool lengthSet = false;
  double lengthMm = 0.0;
  /// The angle step of Ctrl+Shift.
  double angleStepDeg = 15.0;
};

/// The end point as the rule and the modifier keys (mouse_flags) make it,
/// in this order of precedence: angle and length set (the direction
/// rounded to whole multiples of the angle, the point at the length);
/// angle set (rounded direction, the distance projected onto it); length
/// set (the direction kept, the point at the length); Shift alone
/// (horizontal or vertical, a tie horizontal); Ctrl+Shift (as an angle of
/// `angleStepDeg`); otherwise the point as given.
GeoPoint2 ConstrainEndPoint(GeoPoint2 start, GeoPoint2 end, const EndPointRule& rule, unsigned flags);

GeoPoint2 Midpoint(GeoPoint2 a, GeoPoint2 b);

/// The scale of the drawing's write layer group; 1 when it is not positive.
double WriteGroupScale(const CJwwDoc& doc);
/// A size typed at full size in drawing millimetres of the write group.
double ToDrawingMm(const CJwwDoc& doc, double fullSizeMm);

/// A box in its own tilted axes: corners first corner, + (0, dy),
/// + (dx, dy), + (dx, 0), turned by `tiltRad` about the first corner.
struct Box {
  GeoPoint2 corners[4];
  double dx = 0.0;
  double dy = 0.0;
  double tiltRad = 0.0;
  GeoPoint2 Centre() const;
};

/// The box with the corners S and E: E measured in the axes turned by the
/// tilt (when set) about S; with `square` the shorter side takes the
/// longer side's length, keeping its sign.
Box BoxByCorners(GeoPoint2 s, GeoPoint2 e, bool tiltSet, double tiltDeg, bool square);

/// The W × H box centred on `centre`, turned by `tiltRad`.
Box BoxAroundCentre(GeoPoint2 centre, double width, double height, double tiltRad);

/// The box moved so that the reference point nearest to `direction`
/// (corners, edge midpoints and centre, in their fixed order; a later one
/// wins only when strictly nearer) comes to where the centre was; returns
/// the moved box.  The centre of the moved box is that reference point.
Box PlaceByNearestReference(const Box& centred, GeoPoint2 direction);

}  // namespace DrawingInput
