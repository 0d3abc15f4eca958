#pragma once
/// Ear-clipping triangulation of a simple polygon: a filled region of any
/// shape becomes triangles, each of which can be a solid entity.  Corners
/// stay doubles throughout, so triangles of site coordinates keep the
/// corners and areas given.

#include <vector>

#include "geometry/GeoRecords.h"

/// Shoelace area of the contour (closing edge implied), positive for a
/// counter-clockwise contour.
double SignedPolygonArea(const std::vector<GeoPoint2>& contour);

/// True when the corner V[u], V[v], V[w] of the contour is an ear: a convex
/// corner (cross product at least 1e-10) whose triangle holds none of the
/// other nv − 3 remaining points, on its sides included.
bool SnipEar(const std::vector<GeoPoint2>& contour, int u, int v, int w, int nv, const int* V);

/// Appends n − 2 counter-clockwise triangles (three points each, corners of
/// the contour as given) for a simple contour of n points in order around
/// it (either sense, no repeated closing point).  False for fewer than three
/// points.  When no ear is found in 2·nv tries in a row (a self-intersecting
/// or otherwise non-simple contour) the status line says so, nothing is
/// appended and the result is false.
bool TriangulatePolygon(const std::vector<GeoPoint2>& contour, std::vector<GeoPoint2>* result);
