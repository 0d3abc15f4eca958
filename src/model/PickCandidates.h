#pragma once
/// The holder of snap candidates near the cursor.  Each entity class adds
/// what it offers (`CData::CollectSnapCandidates`); the document's point
/// searches add grid lines, corners, the command's points and
/// intersections, then pick from it.
///
/// A holder lives on the caller's stack for one search; the caller empties
/// it with `Clear` afterwards and may fill it again.  The records belong to
/// the holder.  Labels stay empty.

#include <vector>

#include "geometry/GeoRecords.h"

class CPickCandidates {
 public:
  CPickCandidates() = default;

  /// Positions of point entities near the cursor.
  std::vector<CGeoPoint> pointEntityPoints;
  /// End points near the cursor; during a search also the reserved-
  /// rectangle corners, the command's points, intersections, midpoints and
  /// centres, in the order in which they were added.
  std::vector<CGeoPoint> points;
  /// Lines and edges that pass near the cursor; grid lines.
  std::vector<CGeoLine> segments;
  /// Arcs and circle solids that pass near the cursor: centre, radius,
  /// flatness, and start, end and tilt in degrees.
  std::vector<CGeoCircle> arcs;

  /// Deletes every record and releases the storage of the four arrays.
  void Clear();
  /// True when none of the four arrays holds a record.
  bool empty() const { return pointEntityPoints.empty() && points.empty() && segments.empty() && arcs.empty(); }
};
