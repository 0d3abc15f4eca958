#pragma once
/// The search for the closed outline around a clicked point among loose
/// segments (the flood fill).
///
/// The caller feeds segments and the point in units of 1/10,000 of a drawing
/// unit (coordinates times 10000); every tolerance here (0.0001, the whole
/// units of `PseudoTurnAngle`) applies in those units.  Calling order: add
/// the candidate segments, run `SearchPolygon` with the clicked point, test
/// the outline with `CPolygon::Contains`, triangulate its x and y, destroy
/// the generator.

#include <memory>
#include <vector>

#include "geometry/GeoRecords.h"

class SegmentGrid;
class TDPrnCanvas2d;

/// An outline: vertices in order, the closing edge from the last to the
/// first implied.
class CPolygon {
 public:
  CPolygon() = default;
  CPolygon(const CPolygon&) = default;
  CPolygon& operator=(const CPolygon&) = default;

  /// Resizes to n vertices, keeping the first ones; n = 0 frees the array.
  /// New vertices are (0, 0, 0) until written.  1 on success; on allocation
  /// failure an error box, the count unchanged (0 when there was no array
  /// yet) and 0.
  int SetSize(int n);

  /// Adds (dx, dy, dz) to every vertex.
  void Translate(double dx, double dy, double dz);

  /// 1 when (x, y) lies inside by the crossing parity of a ray towards +x,
  /// else 0.
  int Contains(double x, double y) const;

  int count() const { return count_; }
  const GeoPoint3* vertices() const { return vertices_.data(); }
  GeoPoint3* vertices() { return vertices_.data(); }
  const GeoPoint3& operator[](int i) const { return vertices_[static_cast<std::size_t>(i)]; }
  GeoPoint3& operator[](int i) { return vertices_[static_cast<std::size_t>(i)]; }

 private:
  int count_ = 0;
  std::vector<GeoPoint3> vertices_;
};

/// Holds the segments of one search, cleans them up and walks the outline.
/// Owned by the caller for one fill.  Not re-entrant: while `SearchPolygon`
/// lets waiting events run, every call on the generator is refused.
class TPolygonGenerator {
 public:
  /// An empty generator.  The canvas is kept with it; the search does not
  /// use it.
  explicit TPolygonGenerator(TDPrnCanvas2d* canvas = nullptr);
  ~TPolygonGenerator();
  TPolygonGenerator(const TPolygonGenerator&) = delete;
  TPolygonGenerator& operator=(const TPolygonGenerator&) = delete;

  /// Appends the segment; returns the new count, or 0 when it is shorter
  /// than 0.01, the same as a stored one in either direction, has a
  /// coordinate that is not finite, or cannot be stored.
  int AddSegment(double x1, double y1, double x2, double y2);

  /// One pass: keeps the segments that meet (shared end or crossing) at
  /// least two others, visited from the last to the first, and stores them
  /// again in that (reversed) order.  Returns the number removed.
  int RemoveLooseSegments();

  /// One pass: drops a segment whose two ends both lie on a segment earlier
  /// in the list, visited from the last to the first; the survivors are
  /// stored again in reversed order.  Returns the number removed.
  int RemoveCoveredSegments();

  /// Cuts every segment that meets at least two others back (or out) to its
  /// outermost junctions, in place.  Returns the number of segments trimmed.
  int TrimToIntersections();

  /// Shoots a ray from (x, y) straight down and takes the nearest segment
  /// crossing it; the walk starts at its crossing left of the ray and must
  /// end at its crossing right of it.  False, with a message box, when no
  /// segment lies below the point.
  bool FindFirstSegment(double x, double y);

  /// One step of the walk, taking the sharpest right turn at the current
  /// vertex so that the clicked region stays on the right; a crossing
  /// reached is appended to the outline (unless it repeats the last
  /// vertex), a dead end is turned back from.  True for every step; false
  /// only before `FindFirstSegment` or while events run.
  bool TraceNextSegment();

  const std::vector<CGeoLine>& segments() const { return segments_; }
  const CPolygon& outline() const { return outline_; }
  CPolygon& outline() { return outline_; }
  int firstSegment() const { return firstSegment_; }
  int currentSegment() const { return currentSegment_; }
  GeoPoint2 startPoint() const { return startPoint_; }
  GeoPoint2 previousPoint() const { return previousPoint_; }
  GeoPoint2 currentPoint() const { return currentPoint_; }
  double minX() const { return minX_; }
  double minY() const { return minY_; }
  double maxX() const { return maxX_; }
  double maxY() const { return maxY_; }
  double tolerance() const { return tolerance_; }
  TDPrnCanvas2d* canvas() const { return canvas_; }

 private:
  friend bool SearchPolygon(TPolygonGenerator& generator, double x, double y);
  class EndpointIndex;

  int Append(const CGeoLine& line);
  void ReplaceSegments(const std::vector<CGeoLine>& kept);
  bool AppendVertex(double x, double y);
  // Runs waiting events with every call on this generator refused.
  void DispatchRefusingCalls();
  // The grid over the segments that the walk queries; rebuilt after the
  // segment list changed.
  SegmentGrid& WalkGrid();
  void SegmentsChanged();
  // Reverses the list, as a pre-pass that removes nothing does.
  void ReverseOrder();

  std::vector<CGeoLine> segments_;
  CPolygon outline_;
  int firstSegment_ = -1;
  int currentSegment_ = -1;
  GeoPoint2 startPoint_;
  GeoPoint2 previousPoint_;
  GeoPoint2 currentPoint_;
  // The box of every segment ever added; never reset.
  double minY_ = 3.4028234663852886e38;
  double minX_ = 3.4028234663852886e38;
  double maxY_ = 1.1754943508222875e-38;
  double maxX_ = 1.1754943508222875e-38;
  double tolerance_ = 0.0001;
  TDPrnCanvas2d* canvas_ = nullptr;
  std::unique_ptr<EndpointIndex> endpoints_;
  std::unique_ptr<SegmentGrid> walkGrid_;
  bool walkGridValid_ = false;
  // False while every stored segment is as AddSegment accepted it: the
  // segments are then pairwise distinct and a subset can be stored again
  // without the duplicate test.
  bool reshaped_ = false;
  bool searching_ = false;
  bool dispatching_ = false;
};

/// Finds the closed outline around (x, y) behind a progress window
/// ("頂点の検索", cancellable), reporting progress in the status line: 40
/// loose-segment and 40 covered-segment passes, the trim, the first segment,
/// then at most 1,998 walk steps.  True when the walk came back to its start
/// ("【検索完了】"); false on cancel, without a first segment, at the step
/// limit (with its message box), or when called while a search on the same
/// generator is letting events run.
bool SearchPolygon(TPolygonGenerator& generator, double x, double y);
