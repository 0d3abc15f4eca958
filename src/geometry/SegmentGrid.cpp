/*
 * Sorts padded segment boxes into a uniform grid so that a query looks at nearby boxes instead of
 * the whole set. Build comes first: it chooses the cell size, counts the entries of each cell and
 * lays them out in one flat array addressed by offsets. Both candidate queries then start a new
 * epoch and hand over to Collect, which walks the covered cells and reports an overlapping box
 * once. The stamps and the epoch are shared state, so one grid answers one query at a time.
 */
#include "geometry/SegmentGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// Cell of a coordinate, clamped to the grid; also safe for infinities.
int CellOf(double v, double origin, double size, int count) {
  const double c = (v - origin) / size;
  // Negated so that NaN also lands in cell 0. Both range tests precede the cast because converting
  // an out-of-range double to int is undefined.
  if (!(c >= 0.0)) return 0;
  if (c >= static_cast<double>(count)) return count - 1;
  return static_cast<int>(c);
}

}  // namespace

int SegmentGrid::CellX(double x) const { return CellOf(x, originX_, cellW_, nx_); }
int SegmentGrid::CellY(double y) const { return CellOf(y, originY_, cellH_, ny_); }

void SegmentGrid::Build(const std::vector<CGeoLine>& segments, double pad, double relativePad) {
  const int n = static_cast<int>(segments.size());
  boxes_.resize(segments.size());
  double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
  for (int i = 0; i < n; ++i) {
    const CGeoLine& s = segments[static_cast<std::size_t>(i)];
    const double p = pad + relativePad * std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    Box& b = boxes_[static_cast<std::size_t>(i)];
    b = {std::min(s.x1, s.x2) - p, std::min(s.y1, s.y2) - p, std::max(s.x1, s.x2) + p, std::max(s.y1, s.y2) + p};
    if (i == 0 || b.minX < minX) minX = b.minX;
    if (i == 0 || b.minY < minY) minY = b.minY;
    if (i == 0 || b.maxX > maxX) maxX = b.maxX;
    if (i == 0 || b.maxY > maxY) maxY = b.maxY;
  }
  seen_.assign(segments.size(), 0);
  epoch_ = 0;
  originX_ = minX;
  originY_ = minY;
  const double w = maxX - minX, h = maxY - minY;
  // About one cell per segment; coarser while long segments would be
  // entered into too many cells.
  double cells = std::max(1.0, static_cast<double>(n));
  for (;;) {
    if (std::isfinite(w) && std::isfinite(h) && w > 0.0 && h > 0.0 && n > 1) {
      // With 100 segments in a 100 × 100 extent, side is 10 and the grid 10 × 10. If every box
      // covered all of it, 10000 entries would exceed 32·100 + 1024 = 4224; a quarter of the cells
      // gives 5 × 5 and 2500 entries, which pass.
      const double side = std::sqrt(w * h / cells);
      nx_ = static_cast<int>(std::clamp(std::ceil(w / side), 1.0, 4096.0));
      ny_ = static_cast<int>(std::clamp(std::ceil(h / side), 1.0, 4096.0));
      cellW_ = w / nx_;
      cellH_ = h / ny_;
    } else {
      nx_ = ny_ = 1;
      cellW_ = cellH_ = 1.0;
    }
    long long entries = 0;
    for (const Box& b : boxes_) {
      entries += static_cast<long long>(CellX(b.maxX) - CellX(b.minX) + 1) * (CellY(b.maxY) - CellY(b.minY) + 1);
    }
    if (nx_ * ny_ == 1 || entries <= 32LL * n + 1024) break;
    cells /= 4.0;
  }
  // Counts go one slot late so that the running sum turns them into start offsets: counts 2, 0, 1
  // are stored as 0, 2, 0, 1 and become 0, 2, 2, 3.
  cellStart_.assign(static_cast<std::size_t>(nx_) * ny_ + 1, 0);
  for (const Box& b : boxes_) {
    for (int cy = CellY(b.minY); cy <= CellY(b.maxY); ++cy) {
      for (int cx = CellX(b.minX); cx <= CellX(b.maxX); ++cx) ++cellStart_[static_cast<std::size_t>(cy) * nx_ + cx + 1];
    }
  }
  for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  cellItems_.assign(static_cast<std::size_t>(cellStart_.back()), 0);
  // A moving write position per cell; cellStart_ itself must stay unchanged for the queries.
  std::vector<int> fill(cellStart_.begin(), cellStart_.end() - 1);
  for (int i = 0; i < n; ++i) {
    const Box& b = boxes_[static_cast<std::size_t>(i)];
    for (int cy = CellY(b.minY); cy <= CellY(b.maxY); ++cy) {
      for (int cx = CellX(b.minX); cx <= CellX(b.maxX); ++cx) {
        cellItems_[static_cast<std::size_t>(fill[static_cast<std::size_t>(cy) * nx_ + cx]++)] = i;
      }
    }
  }
}

void SegmentGrid::Candidates(int self, std::vector<int>* out, bool sorted) {
  out->clear();
  // Once the counter wraps to 0, old stamps could equal a new epoch and hide segments, so they are
  // cleared.
  if (++epoch_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0u);
    epoch_ = 1;
  }
  // Stamping self as already seen makes Collect skip it.
  seen_[static_cast<std::size_t>(self)] = epoch_;
  Collect(boxes_[static_cast<std::size_t>(self)], out, sorted);
}

void SegmentGrid::CandidatesInBox(double minX, double minY, double maxX, double maxY, std::vector<int>* out) {
  out->clear();
  if (++epoch_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0u);
    epoch_ = 1;
  }
  // Before the first Build cellStart_ is empty, and Collect would read past it.
  if (boxes_.empty()) return;
  Collect({minX, minY, maxX, maxY}, out, true);
}

bool SegmentGrid::WithinBox(int i, double minX, double minY, double maxX, double maxY) const {
  const Box& b = boxes_[static_cast<std::size_t>(i)];
  return minX >= b.minX && minY >= b.minY && maxX <= b.maxX && maxY <= b.maxY;
}

void SegmentGrid::Collect(const Box& b, std::vector<int>* out, bool sorted) {
  for (int cy = CellY(b.minY); cy <= CellY(b.maxY); ++cy) {
    for (int cx = CellX(b.minX); cx <= CellX(b.maxX); ++cx) {
      const std::size_t cell = static_cast<std::size_t>(cy) * nx_ + cx;
      for (int k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
        const int j = cellItems_[static_cast<std::size_t>(k)];
        // A box spanning several cells turns up in each of them; the stamp, set before the overlap
        // test, lets it be tested once per query.
        if (seen_[static_cast<std::size_t>(j)] == epoch_) continue;
        seen_[static_cast<std::size_t>(j)] = epoch_;
        const Box& o = boxes_[static_cast<std::size_t>(j)];
        if (o.minX <= b.maxX && b.minX <= o.maxX && o.minY <= b.maxY && b.minY <= o.maxY) out->push_back(j);
      }
    }
  }
  if (sorted) std::sort(out->begin(), out->end());
}
