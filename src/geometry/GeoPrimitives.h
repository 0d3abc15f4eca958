#pragma once
/// Measuring, intersecting, classifying and rotating in drawing coordinates.
///
/// Every function is stateless and re-entrant, allocates nothing and writes
/// only the out-parameters it is given (pointers), and those only on
/// success unless stated otherwise.  Tolerances are fixed per operation:
/// two points coincide when their squared distance is below 1e-4 (closer
/// than 0.01); infinite lines are parallel when the determinant is below
/// 1e-6, segments when it is below 1e-4; a crossing lies on a segment when
/// its parameter is within [-1e-4, 1.0001].

#include "geometry/GeoRecords.h"

/// Distance between two points; 0 when they are closer than 0.01.
double PointDistance(double x1, double y1, double x2, double y2);

/// Direction of P1→P2 in degrees, [0, 360); 0 when the points are closer
/// than 1e-4.
double DirectionAngleDeg(double x1, double y1, double x2, double y2);

/// Direction of P1→P2 in radians, [0, 2π); 0 when the points are closer
/// than 1e-4.
double DirectionAngleRad(double x1, double y1, double x2, double y2);

/// Signed angle at V between V→A and V→B in degrees, in [-180, 180].
/// Negative when B lies clockwise of the ray V→A.  0 when A, B or V
/// coincide, and 0 when A and B lie in the same direction from V.
double AngleAtVertex(double vx, double vy, double ax, double ay, double bx, double by);

/// Counter-clockwise turn from the direction of `from` to that of `to` in
/// [0, 360), on directions quantised to whole coordinate units (a diamond
/// angle, monotone in the true angle).  Used by the outline trace.
double PseudoTurnAngle(const CGeoLine& from, const CGeoLine& to);

/// 1 when (px, py) lies left of the direction P1→P2, -1 right, 0 on the
/// line (cross product below 1e-5).
int SideOfLine(const CGeoLine& line, double px, double py);

/// Crossing of the two infinite lines; false when parallel.
bool IntersectLines(double* x, double* y, const CGeoLine& a, const CGeoLine& b);

/// Crossing within both segments (the segment window); false otherwise.
bool IntersectSegments(double* x, double* y, const CGeoLine& a, const CGeoLine& b);

/// A shared end (b's end point is written, t = 0 or 1) or else a crossing
/// within both segments (the point on a and its parameter t on a).
bool SegmentJunction(double* x, double* y, double* t, const CGeoLine& a, const CGeoLine& b);

/// True when the segments p0p1 and q0q1 cross or touch (collinear overlap
/// included).  A zero-length segment crosses a segment it lies on.
bool SegmentsCross(GeoPoint3 p0, GeoPoint3 p1, GeoPoint3 q0, GeoPoint3 q1);

/// -2 when the segments have the same ends, -1 when they have the same ends
/// reversed, 0 otherwise.
int CompareSegments(const CGeoLine& a, const CGeoLine& b);

/// Foot of the perpendicular from (px, py) on the line through the segment;
/// returns its parameter t (unclamped).  The foot is always written; on a
/// segment shorter than 0.01 it is the segment's first point and t is 0.
double FootOfPerpendicular(const CGeoLine& line, double px, double py, double* fx, double* fy);

/// 1 when P is within tol of P1, else 2 when within tol of P2, else 3 when
/// within tol beside the interior of the segment, else -1.
int ClassifyPointOnSegment(double px, double py, double x1, double y1, double x2, double y2, double tol);

/// Rotates (x, y) in place about (cx, cy) by `angle` radians.
void RotatePointRad(double* x, double* y, double cx, double cy, double angle);

/// Rotates (x, y) in place about (cx, cy) by `angle` degrees.
void RotatePointDeg(double* x, double* y, double cx, double cy, double angle);

/// 1 when p lies inside the four-corner shape (half-open crossing rule:
/// bottom edges inside, top edges outside), else 0.
int PointInQuad(GeoPoint2 p, const GeoPoint2 quad[4]);

/// 1 when p lies inside the shape whose corners are pts[1] to pts[4], else
/// 0.  Uses pts[0] and pts[5] as work slots (overwritten).
int PointInQuadByRay(GeoPoint3 pts[6], GeoPoint3 p);

/// Corners of a W×H box placed on P by base-point code 0 to 8 (rows from
/// the bottom left; other codes act as 0), shifted by (dx, dy) in the box's
/// frame and rotated by `angle` radians about P.  Order: bottom left, top
/// left, top right, bottom right (for angle 0).  Returns `corners`.
GeoPoint2* RectCornersByBasePoint(GeoPoint2 corners[4], int code, double px, double py, double width, double height,
                                  double angle, double dx, double dy);

/// As `RectCornersByBasePoint` without the shift, the box moved back by the
/// text base-point shifts of its column (shiftX[0..2]: left, centre, right)
/// and row (shiftY[0..2]: bottom, middle, top).  Writes the reference point
/// of the code to (refX, refY).  Returns `corners`.
GeoPoint2* TextBoxCornersByBasePoint(GeoPoint2 corners[4], int code, const double shiftX[3], double px, double py,
                                     double width, double height, double angle, const double shiftY[3], double* refX,
                                     double* refY);

/// Corners of a W×H box placed on P by the second numbering (2 bottom left,
/// 3 bottom centre, 4 bottom right, 1 middle left, 8 centre, 5 middle right,
/// 7 top centre, 6 top right, any other value top left), rotated by `angle`
/// radians about P, in the order of `RectCornersByBasePoint`.
GeoPoint2* BoxCornersByBasePoint(GeoPoint2 corners[4], int code, double px, double py, double width, double height,
                                 double angle);

/// The corner, edge midpoint or centre of code 0 to 8 (rows from the bottom
/// left; other codes give corner 0) of corners in the order written above.
void BoxReferencePoint(const GeoPoint2 corners[4], int code, double* x, double* y);
