#pragma once
/// A spatial index over the document's entity list for the point
/// operations (picking, hit collection, snapping) and for drawing on
/// screen and on paper, so that a search near the cursor, or the drawing
/// of part of the window or of a page, visits the few entities that can
/// answer or paint there instead of every entity.
///
/// Each entity gets a box (`PickBounds`) that holds every place where one
/// of its point tests can succeed and every place its drawing on screen or
/// on paper can paint, apart from what is measured in pixels or set by the
/// document (dots, the thinnest pens, pen-width tables, wave lines; see
/// `CJwwDoc::DrawAll`) and the width of a pen that the entity drawn before
/// it left (point marks and frames draw with it).  Block insertions are
/// boxed through a placed copy of their definitions, nested insertions
/// placed both as the drawing places them (mirrored again by the signs of
/// the insertion around them) and as the hit tests do.  A query returns, in
/// list order, the positions of the entities whose box meets the query,
/// plus the entities that have no finite box.  Layer states and selected
/// flags are not part of the index; the callers read them live.
///
/// Each box also records its halo: how far the drawing may reach beyond
/// the geometry that the entity's own window test looks at (a text's
/// glyphs beyond its box, a point mark beyond its point, a wide pen beyond
/// its line).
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

#include "geometry/GeoRecords.h"
#include "model/EntityTypes.h"

/// An axis-parallel box, minimum and maximum corners.
struct PickBox {
  double minX = 0.0;
  double minY = 0.0;
  double maxX = 0.0;
  double maxY = 0.0;
};

/// Where the point tests of an entity can succeed or its drawing paint.
enum class PickReach {
  /// The entity never answers nor paints (an empty block, a solid kind
  /// without a shape).
  Nowhere,
  /// Only within the box written.
  InBox,
  /// No finite box holds it (non-finite coordinates, classes not known here).
  Everywhere,
};
/// What the index keeps of an entity.
struct EntityReach {
  PickReach where = PickReach::Nowhere;
  /// Where it answers and paints (when `where` is `InBox`).
  PickBox box;
  /// The box of its geometry without the halos: it holds what the entity's
  /// window tests look at.
  PickBox geometry;
  /// How far its drawing reaches beyond its geometry, in millimetres.
  double halo = 0.0;
  /// The wave line types it draws with (bit t for type t).
  std::uint32_t waveLineTypes = 0;
  /// Points outside the box where it paints no more than a dot of a pen
  /// (`halo` across): the auxiliary lines of length 0 of a dimension (at
  /// the origin in drawings that have none).
  struct Spot {
    GeoPoint2 at;
    double halo = 0.0;
  };
  std::vector<Spot> spots;
};
EntityReach ReachOf(const CData& entity, const BlockList& blocks);
/// The entity's box (`ReachOf`).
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

  /// Positions, ascending, of the entities whose box meets `box`.
  /// `positions` is replaced.
  void QueryBox(const PickBox& box, std::vector<std::uint32_t>& positions) const;
  /// Positions, in no order, of the finite boxes that meet `box`.
  /// `positions` is replaced.
  void BoxesIn(const PickBox& box, std::vector<std::uint32_t>& positions) const;
  /// The spots of the entities (`EntityReach::spots`) with their positions.
  struct Spot {
    std::uint32_t position;
    EntityReach::Spot spot;
  };
  const std::vector<Spot>& Spots() const { return spots_; }
  /// The box, the geometry's box and the halo of a position that
  /// `BoxesIn` gave.
  const PickBox& Box(std::uint32_t position) const { return boxes_[position]; }
  const PickBox& Geometry(std::uint32_t position) const { return geometries_[position]; }
  double Halo(std::uint32_t position) const { return halos_[position]; }
  /// True when every finite box lies within `box` (nothing to leave out).
  bool Covers(const PickBox& box) const;

  /// About how many finite boxes lie in `box`: each box counts one,
  /// shared evenly among the cells it covers of a grid of `kDensityCells`
  /// × `kDensityCells` cells over all the boxes, and each cell's count is
  /// spread evenly over the cell.  It tells where a picture's drawing work
  /// lies.
  double BoxShareIn(const PickBox& box) const;
  static constexpr int kDensityCells = 64;

  /// Positions, ascending, of the solids of the arc kinds, which screen
  /// drawing never leaves out by the window: they set the pen even where
  /// they paint nothing, and the entities after them may draw with it.
  const std::vector<std::uint32_t>& UnculledPositions() const { return unculledPositions_; }

  /// Bit t is set when a line or arc (block members and dimension parts
  /// included) has the wave line type t (10 to 15), whose waves reach as
  /// far as the document's wave pitch of that type.
  std::uint32_t WaveLineTypes() const { return waveLineTypes_; }

  /// For drawing through the index: the pass of `CJwwDoc::DrawAll` that
  /// draws the entity at a position (`entitydraw::DrawPass`), and where it
  /// reaches (as `ReachOf` tells).
  int DrawPassAt(std::uint32_t position) const { return drawKinds_[position] & 3; }
  PickReach ReachAt(std::uint32_t position) const { return static_cast<PickReach>(drawKinds_[position] >> 2); }
  /// Positions, ascending, of the entities of a pass that may set the
  /// canvas state `state` (`kPenWidthState` or `kSavedTextStyleState` of
  /// `CanvasStateBits`; any other: every entity of the pass, as any may set
  /// the pen colour and the dashes).
  const std::vector<std::uint32_t>& StateSetters(int pass, unsigned state) const;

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
  /// Shares the boxes stored in the levels out among the cells of the
  /// density grid over `bounds_`.
  void CountBoxShares();

  std::uint64_t generation_ = 0;
  bool built_ = false;
  std::vector<const CData*> entityPointers_;
  std::vector<const CDataList*> blockPointers_;
  /// Box, geometry box and halo per position (meaningful for positions
  /// stored in a level).
  std::vector<PickBox> boxes_;
  std::vector<PickBox> geometries_;
  std::vector<float> halos_;
  /// The union of the boxes stored in the levels.
  PickBox bounds_;
  std::vector<Level> levels_;
  /// Positions without a finite box: candidates of every query.
  std::vector<std::uint32_t> unbounded_;
  std::vector<std::uint32_t> lineAndArcPositions_;
  std::vector<std::uint32_t> unculledPositions_;
  std::vector<Spot> spots_;
  std::uint32_t waveLineTypes_ = 0;
  /// Per position: the pass, and the reach shifted by two.
  std::vector<std::uint8_t> drawKinds_;
  /// Per pass: every position, those that may set the pen width, those
  /// that may save a text style.
  std::vector<std::uint32_t> passPositions_[4];
  std::vector<std::uint32_t> penWidthSetters_[4];
  std::vector<std::uint32_t> styleSavers_[4];
  /// Sums of the shares of the boxes in the cells of the density grid
  /// below and left of each grid corner ((kDensityCells + 1)² corners, row
  /// by row); empty without finite boxes.
  std::vector<double> boxShareSums_;
  double originX_ = 0.0;
  double originY_ = 0.0;
};
