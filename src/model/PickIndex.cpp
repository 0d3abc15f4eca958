#include "model/PickIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>
#include <utility>

#include "geometry/GeoPrimitives.h"
#include "geometry/GeoRecords.h"
#include "geometry/text/TextLayout.h"
#include "model/BlockVisitGuard.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

/// Cell coordinates stay within ±2^30 so that keys never overflow.
constexpr double kMaxCell = 1073741824.0;
constexpr int kMaxLevel = 62;

/// Collects the union of the places an entity's tests can reach.
struct Reach {
  double minX = kInf, minY = kInf, maxX = -kInf, maxY = -kInf;
  bool everywhere = false;

  void Add(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
      everywhere = true;
      return;
    }
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  }
  /// The box of a circle or ellipse of any tilt.
  void AddEllipse(double cx, double cy, double radius, double flatness) {
    const double r = std::fabs(radius) * std::max(1.0, std::fabs(flatness));
    if (!std::isfinite(r)) {
      everywhere = true;
      return;
    }
    Add(cx - r, cy - r);
    Add(cx + r, cy + r);
  }
  bool Empty() const { return !(minX <= maxX); }
};

void AddEntity(Reach& reach, const CData& e, const BlockList& blocks);

/// The text box from the start towards the end, as the hit test takes it,
/// and the box a new layout of the text (as the extent computation makes)
/// would give it, so that the box stays valid when the end point moves.
void AddText(Reach& reach, const CDataMoji& t) {
  reach.Add(t.startX, t.startY);
  reach.Add(t.endX, t.endY);
  GeoPoint2 box[4];
  RectCornersByBasePoint(box, 0, t.startX, t.startY, PointDistance(t.startX, t.startY, t.endX, t.endY), t.sizeY,
                         DirectionAngleRad(t.startX, t.startY, t.endX, t.endY), 0.0, 0.0);
  for (const GeoPoint2& c : box) reach.Add(c.x, c.y);
  const double width = MeasureText(t.sizeX, t.text, t.spacing, 0.0);
  RectCornersByBasePoint(box, 0, t.startX, t.startY, width, t.sizeY, t.angle * kGeoPi / 180.0, 0.0, 0.0);
  for (const GeoPoint2& c : box) reach.Add(c.x, c.y);
}

void AddSolid(Reach& reach, const CDataSolid& s) {
  if (s.penStyle < 101) {
    for (const GeoPoint2& c : s.corners) reach.Add(c.x, c.y);
    return;
  }
  switch (s.penStyle) {
    case 101:
    case 105:
    case 106:
    case 111:
      reach.AddEllipse(s.corners[0].x, s.corners[0].y, s.corners[1].x, s.corners[1].y);
      return;
    default:
      return;  // never answers
  }
}

void AddBlock(Reach& reach, const CDataBlock& insertion, const BlockList& blocks) {
  BlockVisitGuard guard(blocks, insertion.blockNumber);
  if (!guard) return;
  for (const auto& definition : blocks) {
    if (definition->blockNumber != insertion.blockNumber) continue;
    CDataList placed(*definition);
    placed.Transform(0.0, 0.0, insertion.insertX, insertion.insertY, insertion.scaleX, insertion.scaleY,
                     insertion.angle);
    for (const auto& member : placed.members) AddEntity(reach, *member, blocks);
  }
}

void AddEntity(Reach& reach, const CData& e, const BlockList& blocks) {
  const std::type_info& type = typeid(e);
  if (type == typeid(CDataSen)) {
    const auto& s = static_cast<const CDataSen&>(e);
    reach.Add(s.startX, s.startY);
    reach.Add(s.endX, s.endY);
  } else if (type == typeid(CDataMoji)) {
    AddText(reach, static_cast<const CDataMoji&>(e));
  } else if (type == typeid(CDataEnko)) {
    const auto& a = static_cast<const CDataEnko&>(e);
    reach.AddEllipse(a.centreX, a.centreY, a.radius, a.flatness);
  } else if (type == typeid(CDataTen)) {
    const auto& p = static_cast<const CDataTen&>(e);
    reach.Add(p.x, p.y);
  } else if (type == typeid(CDataSunpou)) {
    const auto& d = static_cast<const CDataSunpou&>(e);
    AddEntity(reach, d.line, blocks);
    AddEntity(reach, d.text, blocks);
  } else if (type == typeid(CDataSolid)) {
    AddSolid(reach, static_cast<const CDataSolid&>(e));
  } else if (type == typeid(CDataBlock)) {
    AddBlock(reach, static_cast<const CDataBlock&>(e), blocks);
  } else if (type == typeid(CDataList)) {
    for (const auto& member : static_cast<const CDataList&>(e).members) AddEntity(reach, *member, blocks);
  } else {
    reach.everywhere = true;  // a class whose tests are not known here
  }
}

bool Overlaps(const PickBox& a, const PickBox& b) {
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

/// The value at fraction q of the sorted order of a sample of at most 65536
/// values (q in [0, 1]); `values` is reordered.
double Quantile(std::vector<double>& values, double q) {
  const auto k = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
  return values[k];
}

/// Sorts the keys with their positions by key (least significant digit
/// first, 11 bits a pass), stable, in time linear in the count.
void RadixSort(std::vector<std::uint64_t>& keys, std::vector<std::uint32_t>& positions, std::uint64_t largestKey) {
  constexpr int kBits = 11;
  constexpr std::size_t kBuckets = std::size_t{1} << kBits;
  std::vector<std::uint64_t> keyBuffer(keys.size());
  std::vector<std::uint32_t> positionBuffer(positions.size());
  std::vector<std::size_t> starts(kBuckets);
  for (int shift = 0; shift < 64 && (largestKey >> shift) != 0; shift += kBits) {
    std::fill(starts.begin(), starts.end(), 0);
    for (const std::uint64_t key : keys) ++starts[(key >> shift) & (kBuckets - 1)];
    std::size_t sum = 0;
    for (std::size_t& start : starts) sum += std::exchange(start, sum);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const std::size_t slot = starts[(keys[i] >> shift) & (kBuckets - 1)]++;
      keyBuffer[slot] = keys[i];
      positionBuffer[slot] = positions[i];
    }
    keys.swap(keyBuffer);
    positions.swap(positionBuffer);
  }
}

}  // namespace

PickReach PickBounds(const CData& entity, const BlockList& blocks, PickBox* box) {
  Reach reach;
  AddEntity(reach, entity, blocks);
  if (reach.everywhere) return PickReach::Everywhere;
  if (reach.Empty()) return PickReach::Nowhere;
  *box = PickBox{reach.minX, reach.minY, reach.maxX, reach.maxY};
  return PickReach::InBox;
}

bool PickIndex::IsCurrent(const EntityList& entities, const BlockList& blocks, std::uint64_t generation) const {
  if (!built_ || generation != generation_ || entities.size() != entityPointers_.size() ||
      blocks.size() != blockPointers_.size())
    return false;
  // Compared in blocks without an early exit inside, which vectorises: the
  // check runs before every query.
  constexpr std::size_t kBlock = 512;
  for (std::size_t i = 0; i < entities.size(); i += kBlock) {
    const std::size_t end = std::min(entities.size(), i + kBlock);
    std::uintptr_t difference = 0;
    for (std::size_t j = i; j < end; ++j)
      difference |= reinterpret_cast<std::uintptr_t>(entities[j].get()) ^
                    reinterpret_cast<std::uintptr_t>(entityPointers_[j]);
    if (difference != 0) return false;
  }
  for (std::size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i].get() != blockPointers_[i]) return false;
  return true;
}

void PickIndex::Build(const EntityList& entities, const BlockList& blocks, std::uint64_t generation) {
  const std::size_t n = entities.size();
  generation_ = generation;
  built_ = true;
  entityPointers_.resize(n);
  for (std::size_t i = 0; i < n; ++i) entityPointers_[i] = entities[i].get();
  blockPointers_.resize(blocks.size());
  for (std::size_t i = 0; i < blocks.size(); ++i) blockPointers_[i] = blocks[i].get();
  boxes_.assign(n, PickBox{});
  levels_.clear();
  unbounded_.clear();
  lineAndArcPositions_.clear();

  std::vector<std::uint32_t> boxed;
  boxed.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const CData& e = *entities[i];
    const auto position = static_cast<std::uint32_t>(i);
    if (typeid(e) == typeid(CDataSen) || typeid(e) == typeid(CDataEnko)) lineAndArcPositions_.push_back(position);
    switch (PickBounds(e, blocks, &boxes_[i])) {
      case PickReach::Nowhere:
        break;
      case PickReach::InBox:
        boxed.push_back(position);
        break;
      case PickReach::Everywhere:
        unbounded_.push_back(position);
        break;
    }
  }
  if (boxed.empty()) return;

  // The finest cell: about one box per cell over the bulk of the drawing
  // (outliers left out), never so fine that a line of boxes gets a cell
  // per box row.  A sample tells the bulk.
  std::vector<double> xs, ys;
  const std::size_t stride = boxed.size() / 65536 + 1;
  for (std::size_t k = 0; k < boxed.size(); k += stride) {
    xs.push_back(boxes_[boxed[k]].minX);
    ys.push_back(boxes_[boxed[k]].minY);
  }
  const double spanX = Quantile(xs, 0.98) - Quantile(xs, 0.02);
  const double spanY = Quantile(ys, 0.98) - Quantile(ys, 0.02);
  originX_ = Quantile(xs, 0.5);
  originY_ = Quantile(ys, 0.5);
  const auto count = static_cast<double>(boxed.size());
  double base = 2.0 * std::max(std::sqrt(spanX * spanY / count), std::max(spanX, spanY) / count);
  if (!(base > 0.0) || !std::isfinite(base)) base = 1.0;

  // Each box's level and cell.
  struct Placed {
    std::int64_t column, row;
    std::uint32_t position;
    int level;
  };
  std::vector<Placed> placed;
  placed.reserve(boxed.size());
  std::vector<std::size_t> perLevel;
  for (std::uint32_t p : boxed) {
    const PickBox& b = boxes_[p];
    const double size = std::max(b.maxX - b.minX, b.maxY - b.minY);
    int level = 0;
    double cell = base;
    while (cell < size && level < kMaxLevel) {
      cell *= 2.0;
      ++level;
    }
    // Boxes far from the bulk go up until their cell numbers fit the keys.
    double ix = std::floor((b.minX - originX_) / cell), iy = std::floor((b.minY - originY_) / cell);
    while ((!(std::fabs(ix) <= kMaxCell) || !(std::fabs(iy) <= kMaxCell)) && level < kMaxLevel) {
      cell *= 2.0;
      ++level;
      ix = std::floor((b.minX - originX_) / cell);
      iy = std::floor((b.minY - originY_) / cell);
    }
    if (!(cell >= size) || !(std::fabs(ix) <= kMaxCell) || !(std::fabs(iy) <= kMaxCell)) {
      unbounded_.push_back(p);
      continue;
    }
    placed.push_back({static_cast<std::int64_t>(ix), static_cast<std::int64_t>(iy), p, level});
    if (perLevel.size() <= static_cast<std::size_t>(level)) perLevel.resize(static_cast<std::size_t>(level) + 1, 0);
    ++perLevel[static_cast<std::size_t>(level)];
  }
  std::sort(unbounded_.begin(), unbounded_.end());

  levels_.resize(perLevel.size());
  std::vector<std::int64_t> maxColumns(levels_.size(), std::numeric_limits<std::int64_t>::min());
  std::vector<std::int64_t> maxRows(levels_.size(), std::numeric_limits<std::int64_t>::min());
  for (Level& level : levels_) level.minColumn = level.minRow = std::numeric_limits<std::int64_t>::max();
  for (const Placed& q : placed) {
    const auto l = static_cast<std::size_t>(q.level);
    levels_[l].minColumn = std::min(levels_[l].minColumn, q.column);
    levels_[l].minRow = std::min(levels_[l].minRow, q.row);
    maxColumns[l] = std::max(maxColumns[l], q.column);
    maxRows[l] = std::max(maxRows[l], q.row);
  }
  for (std::size_t l = 0; l < levels_.size(); ++l) {
    Level& level = levels_[l];
    level.cellSize = std::ldexp(base, static_cast<int>(l));
    if (perLevel[l] == 0) continue;
    level.columns = maxColumns[l] - level.minColumn + 1;
    level.rows = maxRows[l] - level.minRow + 1;
    level.cells.reserve(perLevel[l]);
    level.positions.reserve(perLevel[l]);
  }
  for (const Placed& q : placed) {
    Level& level = levels_[static_cast<std::size_t>(q.level)];
    level.cells.push_back(static_cast<std::uint64_t>((q.row - level.minRow) * level.columns + q.column - level.minColumn));
    level.positions.push_back(q.position);
  }
  for (Level& level : levels_) {
    if (level.cells.empty()) continue;
    RadixSort(level.cells, level.positions,
              static_cast<std::uint64_t>(level.rows) * static_cast<std::uint64_t>(level.columns) - 1);
  }
}

void PickIndex::QueryLevel(const Level& level, const PickBox& query, std::vector<std::uint32_t>& out) const {
  if (level.cells.empty()) return;
  const double s = level.cellSize;
  // A box stored in a cell starts there and is at most one cell long; one
  // cell more on every side covers rounding.
  const double ix0 = std::floor((query.minX - s - originX_) / s) - 1.0;
  const double ix1 = std::floor((query.maxX - originX_) / s) + 1.0;
  const double iy0 = std::floor((query.minY - s - originY_) / s) - 1.0;
  const double iy1 = std::floor((query.maxY - originY_) / s) + 1.0;
  // Clamped to the cells that hold boxes.
  const double firstColumn = std::max(ix0, static_cast<double>(level.minColumn));
  const double lastColumn = std::min(ix1, static_cast<double>(level.minColumn + level.columns - 1));
  const double firstRow = std::max(iy0, static_cast<double>(level.minRow));
  const double lastRow = std::min(iy1, static_cast<double>(level.minRow + level.rows - 1));
  if (!(firstColumn <= lastColumn) || !(firstRow <= lastRow)) return;
  auto take = [&](std::size_t k) {
    const std::uint32_t p = level.positions[k];
    if (Overlaps(boxes_[p], query)) out.push_back(p);
  };
  if (lastRow - firstRow + 1.0 > static_cast<double>(level.cells.size())) {
    // A query taller than the level has boxes: look at each of them.
    for (std::size_t k = 0; k < level.cells.size(); ++k) take(k);
    return;
  }
  const auto c0 = static_cast<std::uint64_t>(static_cast<std::int64_t>(firstColumn) - level.minColumn);
  const auto c1 = static_cast<std::uint64_t>(static_cast<std::int64_t>(lastColumn) - level.minColumn);
  const auto columns = static_cast<std::uint64_t>(level.columns);
  for (auto row = static_cast<std::uint64_t>(static_cast<std::int64_t>(firstRow) - level.minRow),
            last = static_cast<std::uint64_t>(static_cast<std::int64_t>(lastRow) - level.minRow);
       row <= last; ++row) {
    const std::uint64_t first = row * columns + c0, end = row * columns + c1;
    auto it = std::lower_bound(level.cells.begin(), level.cells.end(), first);
    for (; it != level.cells.end() && *it <= end; ++it) take(static_cast<std::size_t>(it - level.cells.begin()));
  }
}

void PickIndex::Query(double x, double y, double tolerance, std::vector<std::uint32_t>& positions) const {
  positions.clear();
  // Points closer than 0.01 count as coincident in every test, so no test
  // reaches less far than that.
  const double reach = tolerance > 0.01 ? tolerance : 0.01;
  const bool everything = !std::isfinite(reach) || !std::isfinite(x) || !std::isfinite(y);
  if (everything) {
    // Only the entities without a finite box can answer at a point that is
    // not finite; an infinite tolerance reaches every box.
    if (std::isfinite(x) && std::isfinite(y)) {
      for (const Level& level : levels_) positions.insert(positions.end(), level.positions.begin(), level.positions.end());
    }
    positions.insert(positions.end(), unbounded_.begin(), unbounded_.end());
    std::sort(positions.begin(), positions.end());
    return;
  }
  const double margin = reach * 1e-9 + (std::fabs(x) + std::fabs(y)) * 1e-12 + 1e-9;
  const double r = reach + margin;
  const PickBox query{x - r, y - r, x + r, y + r};
  for (const Level& level : levels_) QueryLevel(level, query, positions);
  positions.insert(positions.end(), unbounded_.begin(), unbounded_.end());
  std::sort(positions.begin(), positions.end());
}
