#pragma once
/// The numbers behind canvas drawing, computed apart from painting so that
/// they can be checked directly: dash patterns, arc segment counts, grid
/// lines, cardinal splines as Bézier points, the rubber-band ellipse and
/// the source rectangle of a picture.

#include <array>
#include <span>
#include <vector>

#include "geometry/GeoRecords.h"

/// Dash pattern of a line type in dash units (dash, gap, dash, gap, ...);
/// empty for a solid type (0, 1, the wave types 10 to 15, 20 to 31, 46 and
/// above, and negative numbers).
std::span<const double> LineTypePattern(int lineType);

/// Segments per half turn of an arc drawn as a line, from its radius on the
/// output h; 0 when nothing is drawn (h below 1).
int ArcLineSegments(double h);
/// The same for the filled shapes (sector, segment, bands).
int ArcFillSegments(double h);
/// The fixed count of the tangent-area fill.
inline constexpr int kTangentAreaSegments = 55;

/// One grid line in world coordinates.
struct GridLine {
  enum class Kind { Minor, Major, Axis };
  double x1, y1, x2, y2;
  Kind kind;
};

/// Grid lines over a world window: vertical lines every pitchX / subdivision
/// from the origin, then horizontal ones, every subdivision-th (counted from
/// the origin in each of the four directions) a major line, then the two
/// axes through the origin (horizontal first).  Only lines that can show in
/// the window are listed, so an origin far from the window costs nothing.
/// Empty when a pitch is below 0.001; a subdivision below 1 counts as 5.
std::vector<GridLine> ComputeGridLines(double originX, double originY, double pitchX, double pitchY, int subdivision,
                                       double left, double top, double right, double bottom);

/// The Bézier form of a cardinal spline through `points` with the tension
/// of the graphics library's curves (0.5 by default, 0 gives straight
/// chords): point 0, then three points (two controls and the next node)
/// per segment.  A control point lies 0.3 × tension × (next − previous
/// node) from its node; at the ends the neighbour stands for the missing
/// node.  Empty for fewer than two points.
std::vector<GeoPoint2> CardinalSplineBezier(std::span<const GeoPoint2> points, double tension = 0.5);

/// The 13 Bézier points of an ellipse outline (four cubic quarter arcs)
/// centred on (cx, cy) with radii rx, ry, turned by `rotationRad` (clockwise
/// on a y-down device for a positive angle), truncated to integers.
struct DevicePoint {
  int x, y;
};
std::array<DevicePoint, 13> EllipseBezierPoints(double cx, double cy, double rx, double ry, double rotationRad);

/// Which part of a picture an image text shows and where, in picture
/// pixels and destination units (x from 0 to the destination width, y from
/// minus the destination height to 0: the picture stands above its
/// insertion point).
struct ImageRect {
  double x = 0, y = 0, w = 0, h = 0;
};
struct ImageDrawPlan {
  bool visible = false;
  ImageRect source;       ///< as asked, possibly reaching outside the picture
  ImageRect clippedSource;  ///< the part inside the picture
  ImageRect destination;    ///< where the clipped part goes
};
/// Plans drawing a picture of iw × ih pixels into a destination of
/// destW × destH output units: scale is the share of the picture's width
/// shown (not above 0 means 1), crop x and crop y offsets in picture widths
/// (crop y measured from the bottom; not above 0 shows the top).  The
/// source keeps the destination's aspect ratio; any part of it outside the
/// picture is cut off together with the matching part of the destination,
/// so no pixel outside the picture is ever read.
ImageDrawPlan PlanImageDraw(int iw, int ih, double destW, double destH, double cropX, double cropY, double scale);
