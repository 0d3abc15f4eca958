// Snapping and the point searches: the search point of every command, the
// midpoint search and the centre search.
//
// Candidates come from the shown entities near the cursor (through the
// spatial index, in list order), then the grid, the reserved rectangle, the
// command's points and the intersections of what was collected.  Among
// equally near points the one added first wins; an intersection found where
// a stored point lies gives that point as it is stored.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/EllipseArc.h"
#include "geometry/GeoPrimitives.h"
#include "geometry/GeoRecords.h"
#include "geometry/SegmentOps.h"
#include "model/CData.h"
#include "model/CJwwDoc.h"
#include "model/PickCandidates.h"
#include "model/PickLayerRules.h"
#include "model/PickView.h"

namespace {

/// At most this many grid lines per run near the cursor; a grid finer than
/// that within the tolerance offers nothing usable and takes no part (every
/// pair of lines is intersected).
constexpr int kMaxGridLinesPerRun = 64;

double Distance(const CGeoPoint& p, double x, double y) { return PointDistance(p.x, p.y, x, y); }

/// How far from the cursor a grid line may lie and still carry a candidate
/// within the tolerance (coincidence below 0.01, rounding on top).
double GridReach(double tolerance, double x, double y) {
  const double reach = tolerance > 0.01 ? tolerance : 0.01;
  return reach * (1.0 + 1e-9) + (std::fabs(x) + std::fabs(y)) * 1e-12 + 1e-9;
}

/// One run of grid coordinates origin + sign·k·step, k = 0, 1, 2, ..., while
/// `inRun` holds, giving only those within `reach` of `cursor` to `add`.
/// Coordinates are computed as a plain walk from k = 0 would compute them;
/// the walk starts at the first k that can come near the cursor.
template <typename InRun, typename Add>
void GridRun(double origin, double step, double sign, double cursor, double reach, InRun inRun, Add add) {
  // k where the run reaches the near side of the cursor's band.
  const double toBand = sign > 0 ? (cursor - reach - origin) / step : (origin - (cursor + reach)) / step;
  double k = std::max(0.0, std::floor(toBand) - 1.0);
  if (!std::isfinite(k)) return;
  // Bounded in steps as well: far from the origin k + 1 may equal k.
  for (int walked = 0; walked < kMaxGridLinesPerRun + 4; ++walked, k += 1.0) {
    const double v = origin + sign * k * step;
    if (!inRun(v)) return;
    if (std::fabs(v - cursor) > reach) {
      // Still short of the band: go on; past it: nothing more can come near.
      if ((sign > 0 && v > cursor) || (sign < 0 && v < cursor)) return;
      continue;
    }
    add(v);
  }
}

/// The grid step of the search: pitch over subdivision, both positive and
/// finite; false when the grid has no usable step.
bool GridSteps(const PickView& view, double* stepX, double* stepY) {
  const double px = view.gridPitchX, py = view.gridPitchY;
  if (!(px > 0.0) || !(py > 0.0) || !std::isfinite(px) || !std::isfinite(py)) return false;
  *stepX = px / view.gridSubdivision;
  *stepY = py / view.gridSubdivision;
  return *stepX > 0.0 && *stepY > 0.0 && std::isfinite(*stepX) && std::isfinite(*stepY);
}

/// Adds the grid lines over the view's window that pass near the cursor,
/// vertical then horizontal, each run from the origin outwards (the origin
/// lines thus twice).
void AddGridLines(CPickCandidates& c, const PickView& view, double stepX, double stepY, double x, double y,
                  double tolerance) {
  const double reach = GridReach(tolerance, x, y);
  if (2.0 * reach / stepX > kMaxGridLinesPerRun || 2.0 * reach / stepY > kMaxGridLinesPerRun) return;
  const double left = view.windowLeft, right = view.windowRight, top = view.windowTop, bottom = view.windowBottom;
  auto vertical = [&](double v) { c.segments.emplace_back(v, bottom, v, top); };
  auto horizontal = [&](double v) { c.segments.emplace_back(left, v, right, v); };
  GridRun(view.gridOriginX, stepX, +1.0, x, reach, [&](double v) { return v < right; }, vertical);
  GridRun(view.gridOriginX, stepX, -1.0, x, reach, [&](double v) { return v >= left; }, vertical);
  GridRun(view.gridOriginY, stepY, +1.0, y, reach, [&](double v) { return v < top; }, horizontal);
  GridRun(view.gridOriginY, stepY, -1.0, y, reach, [&](double v) { return v >= bottom; }, horizontal);
}

/// Intersection of two arc records (tilts in degrees) near the cursor.
bool IntersectArcRecords(const CGeoCircle& first, const CGeoCircle& second, double x, double y, double tolerance,
                         double* outX, double* outY) {
  double ix = x, iy = y;
  const bool firstRound = first.flatness == 1.0, secondRound = second.flatness == 1.0;
  bool found = false;
  if (firstRound && secondRound) {
    found = IntersectCircles(&ix, &iy, first, second);
  } else if (firstRound != secondRound) {
    // The elliptic one is held, the circle walked.
    found = firstRound ? IntersectArcs(&ix, &iy, second, first, tolerance)
                       : IntersectArcs(&ix, &iy, first, second, tolerance);
  } else if (second.tilt == 0.0) {
    found = IntersectArcs(&ix, &iy, first, second, tolerance);
  } else {
    // Both elliptic: work in the second's axes, then turn the point back.
    CGeoCircle a = first, b = second;
    RotatePointDeg(&a.cx, &a.cy, b.cx, b.cy, -b.tilt);
    RotatePointDeg(&ix, &iy, b.cx, b.cy, -b.tilt);
    a.tilt = first.tilt - second.tilt;
    b.tilt = 0.0;
    found = IntersectArcs(&ix, &iy, a, b, tolerance);
    if (found) RotatePointDeg(&ix, &iy, b.cx, b.cy, second.tilt);
  }
  if (!found) return false;
  *outX = ix;
  *outY = iy;
  return true;
}

/// The index of the point of `points` strictly nearest to (x, y) when
/// nearer than `best`; the first of equally near ones; the size of
/// `points` when none is.
std::size_t NearestIndex(const std::vector<CGeoPoint>& points, double x, double y, double best) {
  std::size_t nearest = points.size();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double d = Distance(points[i], x, y);
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

/// The index of the point among the first `storedCount` of `points` that
/// lies at the place of `crossing` (closer than 0.01, the coincidence of
/// the geometry) nearest to (x, y), the first of equally near ones;
/// `storedCount` when none lies there.
std::size_t StoredPointAt(const std::vector<CGeoPoint>& points, std::size_t storedCount, const CGeoPoint& crossing,
                          double x, double y) {
  std::size_t found = storedCount;
  double closest = 0.0;
  for (std::size_t i = 0; i < storedCount; ++i) {
    const CGeoPoint& p = points[i];
    if (PointDistance(p.x, p.y, crossing.x, crossing.y) > 0.0) continue;
    const double d = Distance(p, x, y);
    if (found == storedCount || d < closest) {
      found = i;
      closest = d;
    }
  }
  return found;
}

/// The point of `points` strictly nearest to (x, y) when nearer than
/// `best`; the first of equally near ones.
bool NearestOf(const std::vector<CGeoPoint>& points, double x, double y, double best, double* outX, double* outY) {
  const std::size_t nearest = NearestIndex(points, x, y, best);
  if (nearest == points.size()) return false;
  *outX = points[nearest].x;
  *outY = points[nearest].y;
  return true;
}

}  // namespace

CData* CJwwDoc::CollectSnapCandidates(CPickCandidates& candidates, double x, double y, double tolerance) {
  for (const std::uint32_t p : PickCandidatesAt(x, y, tolerance)) {
    CData& e = *entities[p];
    if (!pickrules::IsShown(*this, e)) continue;
    if (CData* result = e.CollectSnapCandidates(candidates, x, y, tolerance, blocks)) return result;
  }
  return nullptr;
}

bool CJwwDoc::FindSearchPoint(CPickCandidates& c, const PickView& view, double x, double y, double tolerance,
                              const std::vector<CGeoPoint>& extraPoints, double* outX, double* outY) {
  try {
    double best = tolerance;
    for (const std::uint32_t p : PickCandidatesAt(x, y, tolerance)) {
      CData& e = *entities[p];
      if (pickrules::IsShown(*this, e)) e.CollectSnapCandidates(c, x, y, tolerance, blocks);
    }
    // Point entities win over everything else.
    if (NearestOf(c.pointEntityPoints, x, y, best, outX, outY)) return true;

    // The grid: a node within a third of the pitch, else its lines take part
    // in the intersections.  Only positive pitches make a grid.
    double stepX = 0.0, stepY = 0.0;
    if (view.gridSubdivision > 0 && view.gridShown &&
        std::fabs(view.scaleY * std::min(view.gridPitchX, view.gridPitchY) * 25.4 / 72.0) >= 8.0 &&
        GridSteps(view, &stepX, &stepY)) {
      double gx = x, gy = y;
      const double snap = std::min({tolerance, view.gridPitchX / 3.0, view.gridPitchY / 3.0});
      if (SnapPointToGrid(&gx, &gy, snap, view.gridOriginX, view.gridOriginY, stepX, stepY)) {
        *outX = gx;
        *outY = gy;
        return true;
      }
      AddGridLines(c, view, stepX, stepY, x, y, tolerance);
    }

    // The corners of the reserved rectangle (x, y, height, width).
    const auto& r = view.reservedRect;
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        const double cx = r[0] + i * std::fabs(r[3]), cy = r[1] + j * std::fabs(r[2]);
        if (PointDistance(cx, cy, x, y) < tolerance) c.points.emplace_back(cx, cy);
      }
    }
    // The command's own points, near or not.
    c.points.insert(c.points.end(), extraPoints.begin(), extraPoints.end());
    // The points so far are stored ones; the intersections after them are
    // computed and carry the rounding of the computation.
    const std::size_t storedCount = c.points.size();

    // Intersections; only the points array grows meanwhile.
    const std::size_t segmentCount = c.segments.size(), arcCount = c.arcs.size();
    for (std::size_t i = 0; i < segmentCount; ++i) {
      for (std::size_t j = i + 1; j < segmentCount; ++j) {
        double ix = 0.0, iy = 0.0;
        if (IntersectSegments(&ix, &iy, c.segments[i], c.segments[j]) && PointDistance(ix, iy, x, y) < tolerance)
          c.points.emplace_back(ix, iy);
      }
    }
    for (std::size_t i = 0; i < segmentCount; ++i) {
      for (std::size_t j = 0; j < arcCount; ++j) {
        double ix = x, iy = y;
        if (IntersectLineArc(&ix, &iy, c.segments[i], c.arcs[j]) && PointDistance(ix, iy, x, y) <= tolerance)
          c.points.emplace_back(ix, iy);
      }
    }
    for (std::size_t i = 0; i < arcCount; ++i) {
      for (std::size_t j = 0; j < arcCount; ++j) {
        if (i == j) continue;
        double ix = 0.0, iy = 0.0;
        if (IntersectArcRecords(c.arcs[i], c.arcs[j], x, y, tolerance, &ix, &iy) &&
            PointDistance(ix, iy, x, y) <= tolerance)
          c.points.emplace_back(ix, iy);
      }
    }
    std::size_t nearest = NearestIndex(c.points, x, y, best);
    if (nearest == c.points.size()) return false;
    if (nearest >= storedCount) {
      // An intersection carries the rounding of its computation: a stored
      // point at its place is given as it is stored.
      const std::size_t stored = StoredPointAt(c.points, storedCount, c.points[nearest], x, y);
      if (stored < storedCount) nearest = stored;
    }
    *outX = c.points[nearest].x;
    *outY = c.points[nearest].y;
    return true;
  } catch (...) {
    // No point found; the holder keeps what was added until the caller
    // clears it.
    return false;
  }
}

namespace {

/// The midpoint and centre searches: the nearest point of the holder after
/// the command's points, the segment midpoints (when asked) and the arc
/// centres were added, however far.
bool NearestWithConstructions(CPickCandidates& c, double x, double y, const std::vector<CGeoPoint>& extraPoints,
                              bool midpoints, double* outX, double* outY) {
  c.points.insert(c.points.end(), extraPoints.begin(), extraPoints.end());
  if (midpoints) {
    for (const CGeoLine& s : c.segments) c.points.emplace_back((s.x1 + s.x2) * 0.5, (s.y1 + s.y2) * 0.5);
  }
  for (const CGeoCircle& a : c.arcs) c.points.emplace_back(a.cx, a.cy);
  return NearestOf(c.points, x, y, 999999999999999.0, outX, outY);
}

}  // namespace

bool CJwwDoc::FindNearestCandidate(CPickCandidates& c, double x, double y, double tolerance,
                                   const std::vector<CGeoPoint>& extraPoints, double* outX, double* outY) {
  try {
    for (const std::uint32_t p : PickCandidatesAt(x, y, tolerance)) {
      CData& e = *entities[p];
      if (pickrules::IsShown(*this, e)) e.CollectSnapCandidates(c, x, y, tolerance, blocks);
    }
    return NearestWithConstructions(c, x, y, extraPoints, true, outX, outY);
  } catch (...) {
    return false;
  }
}

bool CJwwDoc::FindNearestPoint(CPickCandidates& c, double x, double y, double tolerance,
                               const std::vector<CGeoPoint>& extraPoints, double* outX, double* outY) {
  try {
    for (const std::uint32_t p : PickCandidatesAt(x, y, tolerance)) {
      CData& e = *entities[p];
      if (pickrules::IsShown(*this, e)) e.CollectSnapCandidates(c, x, y, tolerance, blocks);
    }
    return NearestWithConstructions(c, x, y, extraPoints, false, outX, outY);
  } catch (...) {
    return false;
  }
}
