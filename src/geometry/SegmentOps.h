#pragma once
/// Constructive operations on straight segments: trims, cuts, chamfers and
/// fillets, lengthening, double-line offsets, clipping, grid snap, arrow
/// heads and wave lines.
///
/// Results go into the coordinate fields of caller-provided records (labels
/// and attributes are left alone); an out-record may be the same object as
/// an input.  Nothing here throws; only `SampleWaveLine` allocates (it
/// appends to the caller's vector).

#include <vector>

#include "geometry/GeoRecords.h"

/// Trims the segment so that it ends at the foot F of Q = (qx, qy), cutting
/// away the part on R's side of F.  With F beyond P2 the result is (P1, F),
/// before P1 it is (P2, F).  False for a segment shorter than 0.001.
bool TrimLineToFoot(const CGeoLine& line, CGeoLine* out, double rx, double ry, double qx, double qy);

/// Trims (or extends) both lines to their crossing X, keeping on each line
/// the part that holds its pick point: out i = (kept end, X).  False when
/// the lines are parallel or a line is shorter than 0.001; out1 is already
/// written when line 2 makes it fail.
bool TrimLineAtLine(const CGeoLine& line1, const CGeoLine& line2, double pick1x, double pick1y, double pick2x,
                    double pick2y, CGeoLine* out1, CGeoLine* out2);

/// Cuts the segment at the foot C of P into (P1, C − g·e) and (C + g·e, P2),
/// e the segment's direction and g = halfGap.  2 on success; 0 (nothing
/// written) when the foot lies outside the segment.  On a segment shorter
/// than 0.01, C is P1.  A half gap longer than a piece gives that piece
/// reversed, past the segment's end.
int SplitLineWithGap(const CGeoLine& line, CGeoLine* out1, double px, double py, double halfGap, CGeoLine* out2);

/// Removes the stretch between the feet A′ and B′ of A and B: 2 with both
/// remaining pieces; 1 when the stretch reaches the end on B's side (out1 is
/// the remaining piece, out2 a zero-length segment at the removed end); 0
/// when A's foot lies outside the segment.
int CutLineBetweenPoints(const CGeoLine& line, CGeoLine* out1, double ax, double ay, double bx, double by,
                         CGeoLine* out2);

/// Trims both lines at their crossing X (picks keep their parts), then moves
/// each corner end back towards the kept end by d1 and d2; `chamfer` joins
/// the two new ends.  Distances are not limited to the kept lengths.
bool ChamferLines(const CGeoLine& line1, const CGeoLine& line2, double pick1x, double pick1y, double pick2x,
                  double pick2y, double d1, double d2, CGeoLine* out1, CGeoLine* out2, CGeoLine* chamfer);

/// Rounds the corner of the two lines (picks keep their parts) with an arc
/// of `radius`, reduced to half the distance of the second kept end from the
/// first line when it would not fit.  out1 and out2 run from their tangent
/// point to their kept end; `arc` gets centre, radius, flatness 1, start and
/// end in degrees (counter-clockwise) and tilt 0.
bool FilletLines(const CGeoLine& line1, const CGeoLine& line2, double pick1x, double pick1y, double pick2x,
                 double pick2y, double radius, CGeoLine* out1, CGeoLine* out2, CGeoCircle* arc);

/// Moves both ends outwards by `distance`.  False for a segment shorter than
/// 0.01.
bool ExtendSegment(const CGeoLine& line, CGeoLine* out, double distance);

/// The parallels of p0→p1 at distance a on the right and b on the left,
/// each from the p0 side to the p1 side.  False (nothing written) when p0
/// and p1 agree within 1e-6 in x and y.  z is copied from the input points.
bool OffsetSegmentPair(GeoPoint3 p0, GeoPoint3 p1, double a, double b, GeoPoint3 outRight[2], GeoPoint3 outLeft[2]);

/// The mitred corners at `vertex` of the parallels at a (right) and b
/// (left).  Each record rolls on: [0] ← former [1] (or the previous point's
/// offset when [0] is (0, 0)), [1] ← the corner, [2] ← the next point's
/// offset.  False when a neighbour coincides with the vertex or the
/// parallels do not cross; recRight may be updated when the left side fails.
bool OffsetCornerPair(GeoPoint3 previous, GeoPoint3 vertex, GeoPoint3 next, GeoPoint3 recRight[3], GeoPoint3 recLeft[3],
                      double a, double b);

/// The two parallels of a polyline with mitred corners: for point i, slot
/// 3i receives the point itself, 3i+1 its right-side point (offset a) and
/// 3i+2 its left-side point (offset b); `out` has 3·n slots.  Where a
/// corner cannot be mitred (straight or coincident points) the plain offset
/// of the nearest segment is used, so every slot is written.  False when
/// n < 2 or every segment is degenerate.
bool OffsetPolylinePair(const GeoPoint3* points, int n, GeoPoint3* out, double a, double b);

/// Outcode clipping of `segment` to the rectangle held in `rect` as
/// (xmin, ymin, xmax, ymax).  False when the segment lies wholly outside.
bool ClipSegmentToRect(const CGeoLine& rect, const CGeoLine& segment, CGeoLine* out);

/// True when an edge of the four-corner shape reaches into the rectangle
/// (held as in `ClipSegmentToRect`) or the shape holds the whole rectangle.
bool QuadTouchesRect(const CGeoLine& rect, const GeoPoint2 quad[4]);

/// Moves (x, y) onto the nearest node origin + k·pitch when that node lies
/// within maxDistance (plain distance).  False, point unchanged, otherwise
/// or when a pitch is not above 1e-6.
bool SnapPointToGrid(double* x, double* y, double maxDistance, double originX, double originY, double pitchX,
                     double pitchY);

/// Tip and wing points of an arrow head at (x1, y1) on the shaft from
/// (x0, y0): out[0] the tip, out[1] and out[2] the wings at ±angle degrees
/// from the shaft, `length` back along it.  z is not written.  False for a
/// negative angle or a zero-length shaft.
bool ArrowHeadPoints(GeoPoint3 out[3], double x0, double y0, double x1, double y1, double angle, double length);

/// The most apexes one wave may have.
inline constexpr double kMaxWaveApexes = 1e6;

/// Appends the points through which a wave line along the segment is drawn
/// as a smooth curve: P1, apexes at half a pitch alternately right and left
/// of the line, P2.  False when the segment is shorter than the pitch, the
/// pitch is not positive, or the wave would have more than `kMaxWaveApexes`
/// apexes.
bool SampleWaveLine(const CGeoLine& line, std::vector<CGeoPoint>* out, double pitch);
