#pragma once
/// The polyline by which commands draw an elliptic arc as a rubber band
/// while the mouse moves: straight lines through points π/20 apart.

#include <vector>

#include "geometry/GeoRecords.h"

/// The points of the rubber band of the arc (angles and tilt in radians):
/// the point at the start angle, then those at start + k·π/20 below the end
/// angle, then the point exactly at the end angle.  An end below the start
/// gains a full turn; a sweep of more than a full turn is drawn as one
/// turn.  Empty for non-finite values.  The point at angle t is
/// (r·cos t, r·flatness·sin t) turned by the tilt and moved to the centre.
std::vector<GeoPoint2> EllipticArcPolylinePoints(double radius, double flatness, double start, double end,
                                                 double tilt, double centreX, double centreY);
