#include "geometry/PolygonGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <unordered_map>

#include "geometry/GeoPrimitives.h"
#include "geometry/SegmentGrid.h"
#include "geometry/util/Messages.h"

namespace {

// Grid padding for the pre-passes: a junction reaches 0.01 beyond an end
// (shared ends) or 1e-4 of the length (segment window), a covering segment
// 0.01; trimming moves an end by no more than that.  The padding is far
// wider, so the candidates hold every pair the tests can accept.
constexpr double kGridPad = 1.0;
constexpr double kGridRelativePad = 1e-3;

// Cells of the end-point index: two points closer than 0.01 lie in the same
// or a neighbouring cell.
constexpr double kEndpointCell = 0.02;

std::int64_t EndpointCell(double v) {
  double c = std::floor(v / kEndpointCell);
  if (!(c > -4e18)) c = -4e18;
  if (c > 4e18) c = 4e18;
  return static_cast<std::int64_t>(c);
}

std::uint64_t EndpointKey(std::int64_t cx, std::int64_t cy) {
  return static_cast<std::uint64_t>(cx) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(cy);
}

bool AllFinite(double a, double b, double c, double d) {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// Clears a flag when it goes out of scope.
class FlagScope {
 public:
  explicit FlagScope(bool* flag) : flag_(flag) { *flag_ = true; }
  ~FlagScope() { *flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool* flag_;
};

}  // namespace

// Finds stored segments with an end near a point, so that the duplicate
// test of AddSegment does not compare every stored segment.  Rebuilt when
// segments were changed in place.
class TPolygonGenerator::EndpointIndex {
 public:
  void Clear() {
    map_.clear();
    indexed_ = 0;
  }
  void MarkStale() { stale_ = true; }

  // Brings the index up to date with the segment list.
  void Sync(const std::vector<CGeoLine>& segments) {
    if (stale_ || indexed_ > segments.size()) {
      Clear();
      stale_ = false;
    }
    for (; indexed_ < segments.size(); ++indexed_) {
      const CGeoLine& s = segments[indexed_];
      const int i = static_cast<int>(indexed_);
      map_.emplace(EndpointKey(EndpointCell(s.x1), EndpointCell(s.y1)), i);
      const std::uint64_t k2 = EndpointKey(EndpointCell(s.x2), EndpointCell(s.y2));
      if (k2 != EndpointKey(EndpointCell(s.x1), EndpointCell(s.y1))) map_.emplace(k2, i);
    }
  }

  // True when a stored segment is the same as `line` in either direction.
  bool HasDuplicate(const std::vector<CGeoLine>& segments, const CGeoLine& line) const {
    const std::int64_t cx = EndpointCell(line.x1), cy = EndpointCell(line.y1);
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
      for (std::int64_t dx = -1; dx <= 1; ++dx) {
        auto range = map_.equal_range(EndpointKey(cx + dx, cy + dy));
        for (auto it = range.first; it != range.second; ++it) {
          if (CompareSegments(line, segments[static_cast<std::size_t>(it->second)]) < 0) return true;
        }
      }
    }
    return false;
  }

 private:
  std::unordered_multimap<std::uint64_t, int> map_;
  std::size_t indexed_ = 0;
  bool stale_ = false;
};

TPolygonGenerator::TPolygonGenerator(TDPrnCanvas2d* canvas)
    : canvas_(canvas), endpoints_(std::make_unique<EndpointIndex>()), walkGrid_(std::make_unique<SegmentGrid>()) {}

TPolygonGenerator::~TPolygonGenerator() = default;

int TPolygonGenerator::Append(const CGeoLine& line) {
  if (!AllFinite(line.x1, line.y1, line.x2, line.y2)) return 0;
  if (PointDistance(line.x1, line.y1, line.x2, line.y2) < tolerance_) return 0;
  try {
    endpoints_->Sync(segments_);
    if (endpoints_->HasDuplicate(segments_, line)) return 0;
    segments_.emplace_back(line.x1, line.y1, line.x2, line.y2);
    walkGridValid_ = false;
    endpoints_->Sync(segments_);
  } catch (const std::bad_alloc&) {
    endpoints_->MarkStale();
    return 0;
  }
  minX_ = std::min({minX_, line.x1, line.x2});
  minY_ = std::min({minY_, line.y1, line.y2});
  maxX_ = std::max({maxX_, line.x1, line.x2});
  maxY_ = std::max({maxY_, line.y1, line.y2});
  return static_cast<int>(segments_.size());
}

int TPolygonGenerator::AddSegment(double x1, double y1, double x2, double y2) {
  if (dispatching_) return 0;
  return Append(CGeoLine(x1, y1, x2, y2));
}

void TPolygonGenerator::SegmentsChanged() {
  reshaped_ = true;
  endpoints_->MarkStale();
  walkGridValid_ = false;
}

SegmentGrid& TPolygonGenerator::WalkGrid() {
  if (!walkGridValid_) {
    walkGrid_->Build(segments_, kGridPad, kGridRelativePad);
    walkGridValid_ = true;
  }
  return *walkGrid_;
}

void TPolygonGenerator::ReplaceSegments(const std::vector<CGeoLine>& kept) {
  walkGridValid_ = false;
  if (!reshaped_) {
    // A subset of segments accepted as they stand: AddSegment would accept
    // each again, in this order, and the box stays as it is.
    segments_ = kept;
    endpoints_->MarkStale();
    return;
  }
  segments_.clear();
  endpoints_->Clear();
  for (const CGeoLine& line : kept) Append(line);
}

int TPolygonGenerator::RemoveLooseSegments() {
  if (dispatching_) return 0;
  const std::size_t before = segments_.size();
  SegmentGrid grid;
  grid.Build(segments_, kGridPad, kGridRelativePad);
  std::vector<int> candidates;
  std::vector<CGeoLine> kept;
  kept.reserve(before);
  double x = 0.0, y = 0.0, t = 0.0;
  for (int i = static_cast<int>(before) - 1; i >= 0; --i) {
    const CGeoLine& r = segments_[static_cast<std::size_t>(i)];
    grid.Candidates(i, &candidates, false);
    int junctions = 0;
    for (int j : candidates) {
      if (SegmentJunction(&x, &y, &t, r, segments_[static_cast<std::size_t>(j)]) && ++junctions == 2) break;
    }
    if (junctions >= 2) kept.push_back(r);
  }
  ReplaceSegments(kept);
  return static_cast<int>(before - segments_.size());
}

int TPolygonGenerator::RemoveCoveredSegments() {
  if (dispatching_) return 0;
  const std::size_t before = segments_.size();
  SegmentGrid grid;
  grid.Build(segments_, kGridPad, kGridRelativePad);
  std::vector<int> candidates;
  std::vector<CGeoLine> kept;
  kept.reserve(before);
  for (int i = static_cast<int>(before) - 1; i >= 0; --i) {
    const CGeoLine& r = segments_[static_cast<std::size_t>(i)];
    grid.Candidates(i, &candidates, false);
    bool covered = false;
    for (int j : candidates) {
      if (j >= i) continue;
      const CGeoLine& s = segments_[static_cast<std::size_t>(j)];
      if (ClassifyPointOnSegment(r.x1, r.y1, s.x1, s.y1, s.x2, s.y2, tolerance_) > 0 &&
          ClassifyPointOnSegment(r.x2, r.y2, s.x1, s.y1, s.x2, s.y2, tolerance_) > 0) {
        covered = true;
        break;
      }
    }
    if (!covered) kept.push_back(r);
  }
  ReplaceSegments(kept);
  return static_cast<int>(before - segments_.size());
}

int TPolygonGenerator::TrimToIntersections() {
  if (dispatching_) return 0;
  SegmentGrid grid;
  grid.Build(segments_, kGridPad, kGridRelativePad);
  std::vector<int> candidates;
  int trimmed = 0;
  for (int i = 0; i < static_cast<int>(segments_.size()); ++i) {
    CGeoLine& a = segments_[static_cast<std::size_t>(i)];
    grid.Candidates(i, &candidates);
    int junctions = 0;
    double lowT = 0.0, lowX = 0.0, lowY = 0.0, highT = 0.0, highX = 0.0, highY = 0.0;
    for (int j : candidates) {
      double x = 0.0, y = 0.0, t = 0.0;
      if (!SegmentJunction(&x, &y, &t, a, segments_[static_cast<std::size_t>(j)])) continue;
      if (junctions == 0 || t < lowT) {
        lowT = t;
        lowX = x;
        lowY = y;
      }
      if (junctions == 0 || t > highT) {
        highT = t;
        highX = x;
        highY = y;
      }
      ++junctions;
    }
    if (junctions < 2) continue;
    a.x1 = lowX;
    a.y1 = lowY;
    a.x2 = highX;
    a.y2 = highY;
    ++trimmed;
  }
  SegmentsChanged();
  return trimmed;
}

bool TPolygonGenerator::AppendVertex(double x, double y) {
  const int n = outline_.count();
  if (!outline_.SetSize(n + 1)) return false;
  outline_[n] = {x, y, 0.0};
  return true;
}

bool TPolygonGenerator::FindFirstSegment(double x, double y) {
  if (dispatching_) return false;
  const CGeoLine ray(x, y, x, minY_);
  int first = -1;
  double bestY = 0.0;
  for (std::size_t i = 0; i < segments_.size(); ++i) {
    double cx = 0.0, cy = 0.0;
    if (!IntersectSegments(&cx, &cy, ray, segments_[i])) continue;
    if (cy > minY_ - 1.0 && cy < y && (first < 0 || cy > bestY)) {
      first = static_cast<int>(i);
      bestY = cy;
    }
  }
  if (first < 0) {
    MessagePrintf("第一線分を検索しましたが、\n\r最初の線分を検索できませんでした。");
    return false;
  }
  firstSegment_ = currentSegment_ = first;
  const CGeoLine& s = segments_[static_cast<std::size_t>(first)];
  bool haveRight = false, haveLeft = false;
  GeoPoint2 right, left;
  for (std::size_t j = 0; j < segments_.size(); ++j) {
    if (static_cast<int>(j) == first) continue;
    double cx = 0.0, cy = 0.0;
    if (!IntersectSegments(&cx, &cy, s, segments_[j])) continue;
    if (cx > x && (!haveRight || cx < right.x)) {
      right = {cx, cy};
      haveRight = true;
    }
    if (cx < x && (!haveLeft || cx > left.x)) {
      left = {cx, cy};
      haveLeft = true;
    }
  }
  if (!haveRight) right = s.x1 > s.x2 ? GeoPoint2{s.x1, s.y1} : GeoPoint2{s.x2, s.y2};
  if (!haveLeft) left = s.x2 < s.x1 ? GeoPoint2{s.x2, s.y2} : GeoPoint2{s.x1, s.y1};
  startPoint_ = previousPoint_ = right;
  currentPoint_ = left;
  AppendVertex(left.x, left.y);
  return true;
}

bool TPolygonGenerator::TraceNextSegment() {
  if (dispatching_ || currentSegment_ < 0 || currentSegment_ >= static_cast<int>(segments_.size())) return false;
  const double tau = tolerance_;
  const int current = currentSegment_;
  const CGeoLine from(previousPoint_.x, previousPoint_.y, currentPoint_.x, currentPoint_.y);
  double best = 360.1;
  int chosen = -1;
  GeoPoint2 target;
  // Every segment that can meet the current one, in list order.
  std::vector<int> nearby;
  WalkGrid().Candidates(current, &nearby);
  for (int k : nearby) {
    const CGeoLine& cur = segments_[static_cast<std::size_t>(current)];
    CGeoLine& o = segments_[static_cast<std::size_t>(k)];
    double jx = 0.0, jy = 0.0, t = 0.0;
    if (!SegmentJunction(&jx, &jy, &t, cur, o)) continue;

    // Contact repair: a segment ending on the inside of the current one is
    // pushed a hair across it, so that the walk can turn into the hair and
    // back instead of being forced along the segment.
    if (t > tau && t < 1.0 - tau) {
      double* ends[2][2] = {{&o.x1, &o.y1}, {&o.x2, &o.y2}};
      for (int e = 0; e < 2; ++e) {
        double fx = 0.0, fy = 0.0;
        FootOfPerpendicular(cur, *ends[e][0], *ends[e][1], &fx, &fy);
        if (!(PointDistance(*ends[e][0], *ends[e][1], fx, fy) < tau)) continue;
        const double rx = 2.0 * jx - *ends[1 - e][0], ry = 2.0 * jy - *ends[1 - e][1];
        if (PointDistance(jx, jy, rx, ry) > tau) {
          *ends[e][0] = jx + 0.0001 * (rx - jx);
          *ends[e][1] = jy + 0.0001 * (ry - jy);
          reshaped_ = true;
          endpoints_->MarkStale();
          // The grid holds o as long as o stays well inside its padded box.
          const double reach = 0.02 + 2e-4 * std::hypot(o.x2 - o.x1, o.y2 - o.y1);
          if (!walkGrid_->WithinBox(k, std::min(o.x1, o.x2) - reach, std::min(o.y1, o.y2) - reach,
                                    std::max(o.x1, o.x2) + reach, std::max(o.y1, o.y2) + reach)) {
            walkGridValid_ = false;
          }
        }
        break;
      }
      if (!SegmentJunction(&jx, &jy, &t, cur, o)) continue;
    }

    if (!(PointDistance(jx, jy, currentPoint_.x, currentPoint_.y) < tau)) continue;
    const GeoPoint2 ends[2] = {{o.x1, o.y1}, {o.x2, o.y2}};
    for (const GeoPoint2& e : ends) {
      if (!(PointDistance(e.x, e.y, currentPoint_.x, currentPoint_.y) > tau)) continue;
      const double a = PseudoTurnAngle(from, CGeoLine(e.x, e.y, currentPoint_.x, currentPoint_.y));
      if (a < best) {
        best = a;
        chosen = k;
        target = e;
      }
    }
  }
  if (chosen < 0) {
    // A dead end: back along the current segment.
    chosen = current;
    target = previousPoint_;
  }

  // The nearest crossing on the way to the target, among the segments that
  // can reach the path.
  const CGeoLine path(currentPoint_.x, currentPoint_.y, target.x, target.y);
  const double reach = kGridPad + kGridRelativePad * std::hypot(path.x2 - path.x1, path.y2 - path.y1);
  WalkGrid().CandidatesInBox(std::min(path.x1, path.x2) - reach, std::min(path.y1, path.y2) - reach,
                             std::max(path.x1, path.x2) + reach, std::max(path.y1, path.y2) + reach, &nearby);
  double nearest = std::numeric_limits<double>::max();
  bool found = false;
  GeoPoint2 crossing;
  for (int k : nearby) {
    if (k == chosen) continue;
    double cx = 0.0, cy = 0.0;
    if (!IntersectSegments(&cx, &cy, path, segments_[static_cast<std::size_t>(k)])) continue;
    const double d = PointDistance(currentPoint_.x, currentPoint_.y, cx, cy);
    if (d > tau && d < nearest) {
      nearest = d;
      crossing = {cx, cy};
      found = true;
    }
  }
  previousPoint_ = currentPoint_;
  currentSegment_ = chosen;
  if (found) {
    currentPoint_ = crossing;
    // Coming back from a hair or a dead end reaches the vertex it left
    // again; a repeated vertex adds nothing to the outline and would stop
    // its triangulation.
    const int n = outline_.count();
    if (n == 0 || !(PointDistance(outline_[n - 1].x, outline_[n - 1].y, crossing.x, crossing.y) < tau)) {
      AppendVertex(crossing.x, crossing.y);
    }
  } else {
    currentPoint_ = target;
  }
  return true;
}

void TPolygonGenerator::DispatchRefusingCalls() {
  FlagScope scope(&dispatching_);
  DispatchPendingMessages();
}

void TPolygonGenerator::ReverseOrder() {
  std::reverse(segments_.begin(), segments_.end());
  endpoints_->MarkStale();
  walkGridValid_ = false;
}
