#pragma once
/// Ear-clipping triangulation of a polygon whose sides do not cross: a
/// filled region of any shape becomes triangles, each of which can be a
/// solid entity.  Corners stay doubles throughout, so triangles of site
/// coordinates keep the corners and areas given.
///
/// Corners are compared with a tolerance relative to the contour's largest
/// coordinate (see `TriangulatePolygon`), so a corner that lies on the line
/// between two others as an exact decimal counts as on it whichever side
/// of the line its double falls.

#include <vector>

#include "geometry/GeoRecords.h"

/// Shoelace area of the contour (closing edge implied), positive for a
/// counter-clockwise contour.  Taken from the first point, so corners far
/// from the origin keep their digits.
double SignedPolygonArea(const std::vector<GeoPoint2>& contour);

/// True when the corner V[u], V[v], V[w] of the contour is an ear: a
/// convex corner, whose height above the longest side of its triangle is
/// more than `tolerance`, and whose triangle the rest of the remaining
/// outline (the nv points V[0] … V[nv − 1]) does not enter.  Another
/// remaining point inside the triangle, or on the side from V[w] to V[u]
/// that cutting the ear adds (within `tolerance` of it), is in the way.  A
/// point on one of the other two sides, which are sides of the outline, or
/// at one of the ear's corners (within `tolerance` along both axes), where
/// an outline touching itself passes again, is in the way only when a side
/// from it to a neighbour in V leads into the triangle: so an ear at a
/// corner that two parts share, reaching across from one part to the
/// other, is refused.  Where such a point lies beside the triangle, the
/// triangle is an ear only when it lies inside the remaining outline (the
/// outline winds round its centre): sides walked out and back along the
/// triangle's, as rooms meeting at corners leave once cut down to their
/// diagonals, may bound it from outside.  A straight or degenerate corner
/// is never an ear.
bool SnipEar(const std::vector<GeoPoint2>& contour, int u, int v, int w, int nv, const int* V, double tolerance);

/// Appends counter-clockwise triangles (three points each, corners of the
/// contour as given) for a contour of n points in order around it (either
/// sense, no repeated closing point needed) whose sides do not cross: n − 2
/// of them for a simple contour (its sides meeting only at their ends),
/// corners on a line with others included.  Points count as on a line
/// within 10^-12 of the largest coordinate's size.  Sides may touch,
/// whichever corner the contour starts at and in either sense: a corner
/// shared by two parts, a cut walked out and back (through the same
/// corners both ways or through others), a corner lying on another side.
///
/// A point given twice in a row and the tip of a spike go without a
/// triangle as soon as they show.  When no ear is found in 2·nv tries in a
/// row, a corner on the line between its neighbours is dropped without a
/// triangle and the walk goes on, so a remainder without area ends the
/// split.  False, with nothing appended, for fewer than three points; and,
/// the status line saying so, when two sides cross (also at a corner: a
/// figure eight whose crossing point is given as a corner of both loops, or
/// a corner lying on another side that the walk passes through), when the
/// walk goes round a part a second time along a cut (a column walked round
/// the wrong way), when neither an ear nor a corner without area is left,
/// or when the contour has no area at all.
bool TriangulatePolygon(const std::vector<GeoPoint2>& contour, std::vector<GeoPoint2>* result);
