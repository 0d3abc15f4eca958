// Snap candidates that every entity class offers near the cursor.
//
// Distances use PointDistance, under which points closer than 0.01 count
// as coincident.  Arc records carry their angles in degrees.

#include "geometry/EllipseArc.h"
#include "geometry/GeoPrimitives.h"
#include "geometry/GeoRecords.h"
#include "model/BlockNumbers.h"
#include "model/BlockVisitGuard.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/PickCandidates.h"

namespace {

constexpr double kDegPerRad = 180.0 / kGeoPi;

bool StrictlyNear(double x, double y, double px, double py, double tolerance) {
  return PointDistance(x, y, px, py) < tolerance;
}

/// Classifies the cursor against the edge from a to b and adds what it
/// found: the first end (1), the second end (2) or the edge (3).  Returns
/// the classification (-1 for nothing).
int AddEdgeCandidates(CPickCandidates& c, double px, double py, double ax, double ay, double bx, double by,
                      double tolerance) {
  const int kind = ClassifyPointOnSegment(px, py, ax, ay, bx, by, tolerance);
  switch (kind) {
    case 1:
      c.points.emplace_back(ax, ay);
      break;
    case 2:
      c.points.emplace_back(bx, by);
      break;
    case 3:
      c.segments.emplace_back(ax, ay, bx, by);
      break;
    default:
      break;
  }
  return kind;
}

/// Adds the arc record when the cursor lies within the tolerance of the arc
/// from `start` to `end` (radians); true when added.
bool AddArcIfNear(CPickCandidates& c, double px, double py, double tolerance, double cx, double cy, double radius,
                  double flatness, double tilt, double start, double end) {
  CGeoCircle arc(cx, cy, radius, flatness, tilt);
  arc.start = start;
  arc.end = end;
  if (!PointNearArc(CGeoPoint(px, py), arc, tolerance)) return false;
  CGeoCircle record(cx, cy, radius, flatness, tilt * kDegPerRad);
  record.start = start * kDegPerRad;
  record.end = end * kDegPerRad;
  c.arcs.push_back(record);
  return true;
}

}  // namespace

CData* CData::CollectSnapCandidates(CPickCandidates& /*candidates*/, double /*px*/, double /*py*/,
                                    double /*tolerance*/, const BlockList& /*blocks*/) {
  return nullptr;
}

CData* CDataTen::CollectSnapCandidates(CPickCandidates& candidates, double px, double py, double tolerance,
                                       const BlockList& /*blocks*/) {
  if (!StrictlyNear(x, y, px, py, tolerance)) return nullptr;
  candidates.pointEntityPoints.emplace_back(x, y);
  return this;
}

CData* CDataSen::CollectSnapCandidates(CPickCandidates& candidates, double px, double py, double tolerance,
                                       const BlockList& /*blocks*/) {
  return AddEdgeCandidates(candidates, px, py, startX, startY, endX, endY, tolerance) > 0 ? this : nullptr;
}

// The end points of an open arc count without making the arc a result; only
// the arc itself near the cursor does.  A negative sweep runs from its end
// to its start, as in the hit test.
CData* CDataEnko::CollectSnapCandidates(CPickCandidates& candidates, double px, double py, double tolerance,
                                        const BlockList& /*blocks*/) {
  // Circular (0) and elliptic (2) arcs have ends; a full circle (1) has none.
  if (fullCircle != 1) {
    double sx = 0.0, sy = 0.0, ex = 0.0, ey = 0.0;
    PointOnEllipse(&sx, &sy, centreX, centreY, radius, flatness, startAngle, tiltAngle);
    PointOnEllipse(&ex, &ey, centreX, centreY, radius, flatness, startAngle + arcAngle, tiltAngle);
    if (StrictlyNear(sx, sy, px, py, tolerance)) candidates.points.emplace_back(sx, sy);
    if (StrictlyNear(ex, ey, px, py, tolerance)) candidates.points.emplace_back(ex, ey);
  }
  const double start = arcAngle < 0.0 ? startAngle + arcAngle : startAngle;
  const double end = arcAngle < 0.0 ? startAngle : startAngle + arcAngle;
  return AddArcIfNear(candidates, px, py, tolerance, centreX, centreY, radius, flatness, tiltAngle, start, end)
             ? this
             : nullptr;
}

CData* CDataMoji::CollectSnapCandidates(CPickCandidates& candidates, double px, double py, double tolerance,
                                        const BlockList& /*blocks*/) {
  if (StrictlyNear(startX, startY, px, py, tolerance)) {
    candidates.points.emplace_back(startX, startY);
    return this;
  }
  if (StrictlyNear(endX, endY, px, py, tolerance)) {
    candidates.points.emplace_back(endX, endY);
    return this;
  }
  return nullptr;
}

CData* CDataSunpou::CollectSnapCandidates(CPickCandidates& candidates, double px, double py, double tolerance,
                                          const BlockList& blocks) {
  CData* fromLine = line.CollectSnapCandidates(candidates, px, py, tolerance, blocks);
  CData* fromText = text.CollectSnapCandidates(candidates, px, py, tolerance, blocks);
  return fromLine != nullptr || fromText != nullptr ? this : nullptr;
}

CData* CDataSolid::CollectSnapCandidates(CPickCandidates& candidates, double px, double py, double tolerance,
                                         const BlockList& /*blocks*/) {
  const auto& c = corners;
  if (penStyle < 101) {
    // Misses count -1: the solid is the result only when its edges found
    // more than they missed.
    int sum = 0;
    for (int i = 0; i < 4; ++i) {
      const GeoPoint2& a = c[static_cast<std::size_t>(i)];
      const GeoPoint2& b = c[static_cast<std::size_t>((i + 1) % 4)];
      sum += AddEdgeCandidates(candidates, px, py, a.x, a.y, b.x, b.y, tolerance);
    }
    return sum >= 1 ? this : nullptr;
  }
  if (penStyle != 101 && penStyle != 105 && penStyle != 106 && penStyle != 111) return nullptr;
  // Centre; radius and flatness; tilt and start; sweep.
  const double sweep = c[3].x;
  const double start = sweep < 0.0 ? c[2].y + sweep : c[2].y;
  const double end = sweep < 0.0 ? c[2].y : c[2].y + sweep;
  const double cx = c[0].x, cy = c[0].y, radius = c[1].x, flatness = c[1].y, tilt = c[2].x;
  for (const double angle : {start, end}) {
    double x = 0.0, y = 0.0;
    PointOnEllipse(&x, &y, cx, cy, radius, flatness, angle, tilt);
    if (StrictlyNear(x, y, px, py, tolerance)) candidates.points.emplace_back(x, y);
  }
  return AddArcIfNear(candidates, px, py, tolerance, cx, cy, radius, flatness, tilt, start, end) ? this : nullptr;
}

CData* CDataBlock::CollectSnapCandidates(CPickCandidates& candidates, double px, double py, double tolerance,
                                         const BlockList& blocks) {
  BlockVisitGuard guard(blocks, blockNumber);
  if (!guard) return nullptr;
  CData* result = nullptr;
  ForEachDefinitionNumbered(blocks, blockNumber, [&](std::size_t k) {
    const CDataList& definition = *blocks[k];
    if (!guard.Charge(definition.members.size())) return false;
    // Candidates in drawing coordinates of the placed block; the first
    // definition of the number answers.
    CDataList placed(definition);
    placed.Transform(0.0, 0.0, insertX, insertY, scaleX, scaleY, angle);
    result = placed.CollectSnapCandidates(candidates, px, py, tolerance, blocks) != nullptr ? this : nullptr;
    return false;
  });
  return result;
}

// Every member adds its candidates; the result is the last member's.
CData* CDataList::CollectSnapCandidates(CPickCandidates& candidates, double px, double py, double tolerance,
                                        const BlockList& blocks) {
  CData* result = nullptr;
  for (const auto& member : members) result = member->CollectSnapCandidates(candidates, px, py, tolerance, blocks);
  return result;
}
