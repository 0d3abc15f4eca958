/*
 * Turns the polyline collected by PolylineCommand into parallel lines on both sides and adds them
 * as one figure. Begin shows the command's own offsets on the distance page, and Finish reads the
 * page back, so distances set there win over Offset1 and Offset2.
 */
#include "commands/CommandAddRen2Sen.h"

#include <memory>

#include "geometry/GeoPrimitives.h"
#include "geometry/SegmentOps.h"
#include "model/CDataSen.h"
#include "toolbars/CToolDialogbar.h"

CommandAddRen2Sen::CommandAddRen2Sen(ViewHost* view, TDPrnCanvas2d* canvas) : PolylineCommand(view, canvas, kKind) {}

void CommandAddRen2Sen::Begin() {
  PolylineCommand::Begin();
  SkipEraseCount = 0;
  if (CToolDialogbar* pages = Pages()) pages->Trim.SetDistances(Offset1, Offset2);
}

void CommandAddRen2Sen::Finish() {
  // Works on a copy, since closing the polyline overwrites its last point.
  std::vector<GeoPoint2> points = Points;
  const int n = static_cast<int>(points.size());
  if (n < 2) return;
  double a = Offset1, b = Offset2;
  if (const CToolDialogbar* pages = Pages(); pages && pages->Trim.DistanceSet()) {
    a = pages->Trim.Distance1;
    b = pages->Trim.Distance2;
  }
  const bool closed =
      n >= 3 && !(PointDistance(points.front().x, points.front().y, points.back().x, points.back().y) > 0);
  if (closed) points.back() = points.front();
  // A closed polyline is offset with a point before its start and after
  // its end, so that its first corner is mitred like the others.
  std::vector<GeoPoint3> path;
  // A closed square A B C D A becomes D A B C D A B. The loops below start at index 1 and draw the
  // four segments from A back to A, so the two extra points only shape the corners.
  if (closed) path.push_back({points[n - 2].x, points[n - 2].y, 0});
  for (const GeoPoint2& p : points) path.push_back({p.x, p.y, 0});
  if (closed) path.push_back({points[1].x, points[1].y, 0});
  const int first = closed ? 1 : 0;

  // Each path point owns three entries in out; entries 1 and 2 hold its two offset points, and
  // these are joined from point to point.
  std::vector<GeoPoint3> out(path.size() * 3);
  std::vector<std::unique_ptr<CData>> lines;
  auto add = [&lines](GeoPoint3 p, GeoPoint3 q) {
    // Pieces of no length are left out.
    if (PointDistance(p.x, p.y, q.x, q.y) > 0) lines.push_back(std::make_unique<CDataSen>(p.x, p.y, q.x, q.y));
  };
  if (OffsetPolylinePair(path.data(), static_cast<int>(path.size()), out.data(), a, b)) {
    for (int i = first; i < first + n - 1; ++i) {
      const auto k = static_cast<std::size_t>(i);
      add(out[3 * k + 1], out[3 * (k + 1) + 1]);
      add(out[3 * k + 2], out[3 * (k + 1) + 2]);
    }
  } else {
    for (int i = first; i < first + n - 1; ++i) add(path[static_cast<std::size_t>(i)], path[static_cast<std::size_t>(i) + 1]);
  }
  if (!lines.empty()) AddFigure(std::move(lines));
}
