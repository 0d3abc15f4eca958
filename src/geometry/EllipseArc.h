#pragma once
/// Circles, ellipses and elliptic arcs: points and outlines, nearness,
/// intersections, the tangent apex of an arc, mirror and affine transforms.
///
/// An ellipse has centre C, first semi-axis `radius`, second semi-axis
/// radius × `flatness` and `tilt`, the rotation of its first axis; its point
/// of parametric angle a is C + R(tilt)·(radius·cos a, radius·flatness·sin a).
/// An arc runs counter-clockwise in the parameter from `start` to `end`; an
/// end below the start gains a full turn.  Each operation reads the angle
/// fields in a fixed unit, given with it.  Nothing here throws; only
/// `SampleEllipticArc` allocates.

#include <vector>

#include "geometry/GeoRecords.h"

/// The point of parametric angle `angle` (radians; tilt in radians).
void PointOnEllipse(double* x, double* y, double cx, double cy, double radius, double flatness, double angle,
                    double tilt);

/// Appends the outline of the arc from start to end (radians) in steps of
/// π/n, the end point always last.  ySign is +1 in drawing coordinates and
/// -1 for y-down device coordinates.  Nothing for a radius below 1e-4 or
/// non-finite angles.  A sweep above a full turn is sampled as one turn.
void SampleEllipticArc(int n, std::vector<GeoPoint2>* out, double cx, double cy, double radius, double flatness,
                       double start, double end, double tilt, double ySign);

/// True when p lies within tol of the arc (start, end and tilt in radians),
/// tested on chords of π/144.  False for a radius below 1e-6.
bool PointNearArc(const CGeoPoint& p, const CGeoCircle& arc, double tol);

/// The control point for filling an arc segment: the crossing of the
/// tangents at the arc's ends on the auxiliary circle, then flattened and
/// tilted (radians).  The two end points on the auxiliary circle and the
/// apex are written on success.  False for a radius below 1e-6 or parallel
/// tangents (a sweep of a half turn).
bool ArcTangentApex(GeoPoint2* startPoint, GeoPoint2* endPoint, GeoPoint2* apex, double cx, double cy, double radius,
                    double flatness, double start, double end, double tilt, double ySign);

/// The crossing of the infinite line with the circle or ellipse (tilt in
/// degrees) nearest to the reference point passed in (x, y).  A tangent
/// counts for a circle, not for an ellipse.  (x, y) is left untouched when
/// the result is false.
bool IntersectLineArc(double* x, double* y, const CGeoLine& line, const CGeoCircle& ellipse);

/// Crossings of the line through (x1, y1) and (x2, y2) with the axis-aligned
/// ellipse (cx + a·cos θ, cy + b·sin θ): 0, 1 (tangent, exact) or 2.
int IntersectLineAxisEllipse(double* outX1, double* outY1, double* outX2, double* outY2, double a, double b, double cx,
                             double cy, double x1, double y1, double x2, double y2);

/// The crossing of two circles (flatness and tilt not read) nearest to the
/// reference point passed in (x, y).
bool IntersectCircles(double* x, double* y, const CGeoCircle& c1, const CGeoCircle& c2);

/// The crossings of the segment with the circle or ellipse (tilt in
/// degrees) that lie on the segment (parameter within [-1e-4, 1.0001]):
/// 0, 1 or 2, written in order of decreasing parameter.
int IntersectSegmentEllipse(double* x1, double* y1, double* x2, double* y2, const CGeoLine& segment,
                            const CGeoCircle& ellipse);

/// A crossing of the two ellipses (tilts in degrees) within tol of the
/// reference point passed in (x, y), found by walking `walked` in steps of
/// about one drawing unit; the first one found along the walk wins.
bool IntersectArcs(double* x, double* y, const CGeoCircle& fixed, const CGeoCircle& walked, double tol);

/// Reflects the arc (radians) about the axis line into `out`, reversing its
/// sense; a full circle stays the full circle 0 to 2π.  An axis shorter than
/// 0.01 has no direction: the arc is copied unchanged.  The label of `out`
/// is not touched.  Returns `out`.
CGeoArc* MirrorArc(const CGeoArc& arc, const CGeoLine& axis, CGeoArc* out);

/// The ellipse (radius, second semi-axis b, angles and tilt in radians)
/// after the scale (sx, sy): new semi-axes, parametric range and tilt.  The
/// new second semi-axis is negative for a mirrored ellipse.
void TransformEllipseAxes(double* outRadius, double* outSecond, double* outStart, double* outEnd, double* outTilt,
                          double radius, double second, double start, double end, double tilt, double sx, double sy);

/// An arc entity (radians) scaled by (sx, sy) about the base point, rotated
/// by `rotation` about it and moved by (dx, dy).  A negative factor mirrors
/// the arc; the mirrored arc keeps a non-negative sweep, and a whole
/// ellipse (a sweep of a full turn) stays whole.
void TransformArc(double* outCx, double* outCy, double* outRadius, double* outStart, double* outSweep, double* outTilt,
                  double* outFlatness, double cx, double cy, double radius, double start, double sweep, double tilt,
                  double flatness, double baseX, double baseY, double dx, double dy, double sx, double sy,
                  double rotation);
