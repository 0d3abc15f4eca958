#pragma once
/// A uniform grid over padded segment boxes: finds the segments that can
/// meet a given one without comparing every pair.  A query returns every
/// segment whose padded box overlaps the given one's, so a test applied to
/// the candidates gives the same answers as a test of every pair when the
/// padding covers the test's reach beyond a segment.

#include <vector>

#include "geometry/GeoRecords.h"

class SegmentGrid {
 public:
  /// Indexes the segments; each box is padded by pad + relativePad·length.
  /// The grid keeps the boxes of this moment: a segment moved later must
  /// stay within its padded box (minus the reach of the test).
  void Build(const std::vector<CGeoLine>& segments, double pad, double relativePad);

  /// Writes to `out` the indices, without `self`, of the segments whose
  /// padded box overlaps that of segment `self`; ascending unless `sorted`
  /// is false (for tests whose outcome does not depend on the order).
  void Candidates(int self, std::vector<int>* out, bool sorted = true);

  /// Writes to `out` the indices, ascending, of the segments whose padded
  /// box overlaps the box [minX, maxX] × [minY, maxY].
  void CandidatesInBox(double minX, double minY, double maxX, double maxY, std::vector<int>* out);

  /// True when the box [minX, maxX] × [minY, maxY] lies within the padded
  /// box of segment i.
  bool WithinBox(int i, double minX, double minY, double maxX, double maxY) const;

 private:
  struct Box {
    double minX, minY, maxX, maxY;
  };
  void Collect(const Box& b, std::vector<int>* out, bool sorted);
  int CellX(double x) const;
  int CellY(double y) const;

  std::vector<Box> boxes_;
  double originX_ = 0.0, originY_ = 0.0, cellW_ = 1.0, cellH_ = 1.0;
  int nx_ = 1, ny_ = 1;
  std::vector<int> cellStart_;  // nx·ny + 1 offsets into cellItems_
  std::vector<int> cellItems_;
  std::vector<unsigned> seen_;
  unsigned epoch_ = 0;
};
