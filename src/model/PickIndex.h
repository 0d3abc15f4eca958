#pragma once
/// A spatial index over the document's entity list for the point
/// operations (picking, hit collection, snapping), so that a search near the
/// cursor tests the few entities that can answer instead of every entity.
///
/// Each entity gets a box that holds every place where one of its point
/// tests can succeed (`PickBounds`); block insertions are boxed through a
/// placed copy of their definitions.  A query returns, in list order, the
/// positions of the entities whose box meets the square of the tolerance
/// around the point (never fewer than the tests would find), plus the
/// entities that have no finite box.  Layer states and selected flags are
/// not part of the index; the callers read them live.
///
/// Boxes sit in a hierarchy of grids: a box goes to the finest level whose
/// cell is at least as large as the box, stored in the cell of its minimum
/// corner, so a query visits a few cells per level.
///
/// Staleness: the index remembers the entity and definition pointers in
/// list order and a generation number.  It is current only while both lists
/// hold the same objects in the same order and the document's generation
/// has not moved; a change of an entity's geometry in place must move the
/// generation (`CJwwDoc::InvalidatePickIndex`).

#include <cstdint>
#include <vector>

#include "model/EntityTypes.h"

/// An axis-parallel box, minimum and maximum corners.
struct PickBox {
  double minX = 0.0;
  double minY = 0.0;
  double maxX = 0.0;
  double maxY = 0.0;
};

/// Where the point tests of an entity can succeed.
enum class PickReach {
  /// The entity never answers (an empty block, a solid kind without a test).
  Nowhere,
  /// Only within the box written.
  InBox,
  /// No finite box holds it (non-finite coordinates, classes not known here).
  Everywhere,
};
PickReach PickBounds(const CData& entity, const BlockList& blocks, PickBox* box);

class PickIndex {
 public:
  /// True when the index was built for these lists at this generation.
  bool IsCurrent(const EntityList& entities, const BlockList& blocks, std::uint64_t generation) const;
  /// Rebuilds the index for the lists.
  void Build(const EntityList& entities, const BlockList& blocks, std::uint64_t generation);

  /// Positions, ascending, of the entities whose test at (x, y) within the
  /// tolerance may succeed.  `positions` is replaced.
  void Query(double x, double y, double tolerance, std::vector<std::uint32_t>& positions) const;

  /// Positions, ascending, of the lines and arcs of the list.
  const std::vector<std::uint32_t>& LineAndArcPositions() const { return lineAndArcPositions_; }
  std::size_t EntityCount() const { return entityPointers_.size(); }

 private:
  struct Level {
    double cellSize = 0.0;
    /// The cells that hold boxes: columns minColumn.. and rows minRow..,
    /// `columns` wide; a cell's key is (row - minRow) · columns + (column -
    /// minColumn).
    std::int64_t minColumn = 0;
    std::int64_t minRow = 0;
    std::int64_t columns = 0;
    std::int64_t rows = 0;
    /// Cell keys, ascending, and the position stored in each.
    std::vector<std::uint64_t> cells;
    std::vector<std::uint32_t> positions;
  };

  void QueryLevel(const Level& level, const PickBox& query, std::vector<std::uint32_t>& out) const;

  std::uint64_t generation_ = 0;
  bool built_ = false;
  std::vector<const CData*> entityPointers_;
  std::vector<const CDataList*> blockPointers_;
  /// Box per position (meaningful for positions stored in a level).
  std::vector<PickBox> boxes_;
  std::vector<Level> levels_;
  /// Positions without a finite box: candidates of every query.
  std::vector<std::uint32_t> unbounded_;
  std::vector<std::uint32_t> lineAndArcPositions_;
  double originX_ = 0.0;
  double originY_ = 0.0;
};
