#include "model/PickIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>
#include <utility>

#include "geometry/GeoPrimitives.h"
#include "geometry/GeoRecords.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/text/TextLayout.h"
#include "model/BlockDrawTransform.h"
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
#include "model/DateVariables.h"
#include "model/EntityDrawSupport.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

/// Cell coordinates stay within ±2^30 so that keys never overflow.
constexpr double kMaxCell = 1073741824.0;
constexpr int kMaxLevel = 62;

/// The most a point mark reaches from its point, in units of its scale
/// (arrows three quarters of ten times the scale long) plus the fixed half
/// width of the arrow heads.
constexpr double kMarkReachPerScale = 7.5;
constexpr double kMarkArrowHalfWidth = 1.25;
/// How far glyphs stand out of a text's box, in text heights (or widths):
/// descenders and slant; glyphs turned in their cells (a glyph angle other
/// than the text's, writing top to bottom) reach across the whole cell.
constexpr double kGlyphOverhang = 0.5;
constexpr double kTurnedGlyphOverhang = 1.5;
constexpr double kSmallGlyphTurnRad = 0.05;
/// Texts written top to bottom (a flag of the entity header).
constexpr std::uint16_t kVerticalTextFlag = 0x20;
/// The pen of the frame around block insertions.
constexpr double kBlockFramePenMm = 0.1;

/// On screen a pen of width w is w / 96 millimetres wide; a stroke reaches
/// half of that beyond its centre line, twice as far at a mitred join of
/// the flat angles that arcs and waves make.
double StrokeReach(std::uint16_t penWidth) { return penWidth / 96.0; }

void Unite(PickBox& box, const PickBox& other) {
  box.minX = std::min(box.minX, other.minX);
  box.minY = std::min(box.minY, other.minY);
  box.maxX = std::max(box.maxX, other.maxX);
  box.maxY = std::max(box.maxY, other.maxY);
}

/// Collects the union of the places an entity's tests can reach and its
/// drawing can paint, and the largest halo.
struct Reach {
  double minX = kInf, minY = kInf, maxX = -kInf, maxY = -kInf;
  /// The box of the geometry alone, without the halos.
  PickBox geometry{kInf, kInf, -kInf, -kInf};
  double halo = 0.0;
  std::uint32_t waveLineTypes = 0;
  bool everywhere = false;
  /// Where the spots go; null puts them into the box.
  std::vector<EntityReach::Spot>* spots = nullptr;

  /// A line type (waves reach beyond the box by the document's pitch).
  void AddLineType(int type) {
    if (type >= 10 && type <= 15) waveLineTypes |= 1u << type;
  }
  /// A point of the geometry whose drawing reaches `around` beyond it.
  void Add(double x, double y, double around = 0.0) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(around)) {
      everywhere = true;
      return;
    }
    minX = std::min(minX, x - around);
    minY = std::min(minY, y - around);
    maxX = std::max(maxX, x + around);
    maxY = std::max(maxY, y + around);
    halo = std::max(halo, around);
    Unite(geometry, PickBox{x, y, x, y});
  }
  /// The box of a circle or ellipse of any tilt.
  void AddEllipse(double cx, double cy, double radius, double flatness, double around = 0.0) {
    const double r = std::fabs(radius) * std::max(1.0, std::fabs(flatness));
    if (!std::isfinite(r)) {
      everywhere = true;
      return;
    }
    Add(cx - r, cy - r, around);
    Add(cx + r, cy + r, around);
  }
  /// A dot of a pen at a point apart from the entity's shape.
  void AddSpot(double x, double y, double around) {
    if (spots && std::isfinite(x) && std::isfinite(y) && std::isfinite(around))
      spots->push_back(EntityReach::Spot{GeoPoint2{x, y}, around});
    else
      Add(x, y, around);
  }
  /// Another reach, grown by `extra` all round.
  void Add(const Reach& other, double extra) {
    if (other.everywhere) {
      everywhere = true;
      return;
    }
    if (other.Empty()) return;
    minX = std::min(minX, other.minX - extra);
    minY = std::min(minY, other.minY - extra);
    maxX = std::max(maxX, other.maxX + extra);
    maxY = std::max(maxY, other.maxY + extra);
    halo = std::max(halo, other.halo + extra);
    waveLineTypes |= other.waveLineTypes;
    Unite(geometry, other.geometry);
  }
  bool Empty() const { return !(minX <= maxX); }
};

/// `drawn`: the placement that enclosing insertions hand down as drawn
/// (null for hit tests); `divergent` as for `AddBlock`.
void AddEntity(Reach& reach, const CData& e, const BlockList& blocks, const BlockDrawTransform* drawn,
               bool* divergent);

/// The text box from the start towards the end, as the hit test takes it,
/// and the box a new layout of the text (as the extent computation makes)
/// would give it, so that the box stays valid when the end point moves.
/// The glyphs may stand out of their cells (descenders, slant, a glyph
/// turned in its cell: a glyph angle other than the text's, writing top to
/// bottom).  A picture text adds the picture's rectangle, a date variable
/// the box of the widest date it prints as.
void AddText(Reach& reach, const CDataMoji& t) {
  const double length = PointDistance(t.startX, t.startY, t.endX, t.endY);
  const double direction = DirectionAngleRad(t.startX, t.startY, t.endX, t.endY);
  const double angle = t.angle * kGeoPi / 180.0;
  // The glyphs turn by the direction from the start to the end point; a
  // turn of a few degrees stays within the overhang's margin.
  const bool turned = (t.flags & kVerticalTextFlag) != 0 ||
                      !(std::fabs(std::remainder(direction - angle, 2 * kGeoPi)) <= kSmallGlyphTurnRad);
  const double around =
      (turned ? kTurnedGlyphOverhang : kGlyphOverhang) * std::max(std::fabs(t.sizeX), std::fabs(t.sizeY));
  reach.Add(t.startX, t.startY, around);
  reach.Add(t.endX, t.endY, around);
  GeoPoint2 box[4];
  RectCornersByBasePoint(box, 0, t.startX, t.startY, length, t.sizeY, direction, 0.0, 0.0);
  for (const GeoPoint2& c : box) reach.Add(c.x, c.y, around);
  const double width = MeasureText(t.sizeX, t.text, t.spacing, 0.0);
  RectCornersByBasePoint(box, 0, t.startX, t.startY, width, t.sizeY, angle, 0.0, 0.0);
  for (const GeoPoint2& c : box) reach.Add(c.x, c.y, around);
  if (IsDateVariableText(t.text)) {
    // On paper a date variable is laid out as the date.
    const double dateWidth = MeasureText(t.sizeX, kWidestDateText, t.spacing, 0.0);
    RectCornersByBasePoint(box, 0, t.startX, t.startY, dateWidth, t.sizeY, angle, 0.0, 0.0);
    for (const GeoPoint2& c : box) reach.Add(c.x, c.y, around);
  }
  if (t.isImageText == 1) {
    // The picture's rectangle, turned with the text; a missing picture
    // shows as the rectangle's frame unturned.
    const std::array<double, 8>& values = t.ImageValues();
    RectCornersByBasePoint(box, 0, t.startX, t.startY, values[0], values[1], angle, 0.0, 0.0);
    for (const GeoPoint2& c : box) reach.Add(c.x, c.y);
    reach.Add(t.startX + values[0], t.startY + values[1]);
  }
}

void AddPoint(Reach& reach, const CDataTen& p) {
  // Marks (pen style 100) reach out from their point by their scale.
  const double around = p.penStyle == 100 ? kMarkReachPerScale * std::fabs(p.scale) + kMarkArrowHalfWidth : 0.0;
  reach.Add(p.x, p.y, around);
}

/// Four-corner solids are filled (or drawn as a line); the arc kinds fill or
/// draw within their ellipse, bands out to the sum of both radii.  Kinds
/// without a shape neither answer nor paint.
void AddSolid(Reach& reach, const CDataSolid& s) {
  const double stroke = StrokeReach(s.penWidth);
  if (s.penStyle < 101) {
    for (const GeoPoint2& c : s.corners) reach.Add(c.x, c.y, stroke);
    return;
  }
  const double radius = s.corners[1].x, flatness = s.corners[1].y, mode = s.corners[3].y;
  switch (s.penStyle) {
    case 101:
      // The area between an arc and its end tangents reaches as far as the
      // tangents meet, without bound near a half turn.
      if (mode == -1.0) {
        reach.everywhere = true;
        return;
      }
      reach.AddEllipse(s.corners[0].x, s.corners[0].y, radius, flatness, stroke);
      return;
    case 105:
    case 106:
      reach.AddEllipse(s.corners[0].x, s.corners[0].y, std::fabs(radius) + std::fabs(mode), flatness, stroke);
      return;
    case 111:
      reach.AddEllipse(s.corners[0].x, s.corners[0].y, radius, flatness, stroke);
      return;
    default:
      return;  // neither answers nor paints
  }
}

/// The placement a block insertion hands down, as drawing through the
/// document's passes applies it: with `drawn`, the factors are those of the
/// enclosing insertions' mirror signs times its own, and it hands its own
/// signs on; without, the insertion's own (as hit tests and snaps place
/// it).  `divergent` is set when the two differ below it.
void AddBlock(Reach& reach, const CDataBlock& insertion, const BlockList& blocks, const BlockDrawTransform* drawn,
              bool* divergent) {
  BlockVisitGuard guard(blocks, insertion.blockNumber);
  if (!guard) return;
  double sx = insertion.scaleX, sy = insertion.scaleY, turn = insertion.angle;
  BlockDrawTransform signs = kIdentityBlockTransform;
  if (drawn) {
    sx = drawn->scaleX * insertion.scaleX;
    sy = drawn->scaleY * insertion.scaleY;
    turn = drawn->angle + insertion.angle;
    signs.scaleX = insertion.scaleX < 0.0 ? -1.0 : 1.0;
    signs.scaleY = insertion.scaleY < 0.0 ? -1.0 : 1.0;
    // A mirrored insertion's nested insertions are drawn mirrored again by
    // its signs, where the hit tests place them by their own factors.
    if (divergent && (drawn->scaleX != 1.0 || drawn->scaleY != 1.0)) *divergent = true;
  }
  // Through the build's table of numbers: a walk over every definition for
  // each insertion made the index of a drawing of many definitions cost
  // their product.
  ForEachDefinitionNumbered(blocks, insertion.blockNumber, [&](std::size_t k) {
    const CDataList& definition = *blocks[k];
    if (!guard.Charge(definition.members.size())) return false;
    CDataList placed(definition);
    placed.Transform(0.0, 0.0, insertion.insertX, insertion.insertY, sx, sy, turn);
    Reach members;
    for (const auto& member : placed.members)
      AddEntity(members, *member, blocks, drawn ? &signs : nullptr, divergent);
    reach.Add(members, kBlockFramePenMm);
    return true;
  });
}

void AddEntity(Reach& reach, const CData& e, const BlockList& blocks, const BlockDrawTransform* drawn,
               bool* divergent) {
  const std::type_info& type = typeid(e);
  if (type == typeid(CDataSen)) {
    const auto& s = static_cast<const CDataSen&>(e);
    reach.Add(s.startX, s.startY, StrokeReach(s.penWidth));
    reach.Add(s.endX, s.endY, StrokeReach(s.penWidth));
    reach.AddLineType(s.penStyle);
  } else if (type == typeid(CDataMoji)) {
    AddText(reach, static_cast<const CDataMoji&>(e));
  } else if (type == typeid(CDataEnko)) {
    const auto& a = static_cast<const CDataEnko&>(e);
    reach.AddEllipse(a.centreX, a.centreY, a.radius, a.flatness, StrokeReach(a.penWidth));
    reach.AddLineType(a.penStyle);
  } else if (type == typeid(CDataTen)) {
    AddPoint(reach, static_cast<const CDataTen&>(e));
  } else if (type == typeid(CDataSunpou)) {
    const auto& d = static_cast<const CDataSunpou&>(e);
    AddEntity(reach, d.line, blocks, drawn, divergent);
    AddEntity(reach, d.text, blocks, drawn, divergent);
    // Auxiliary lines of length 0 (all at the origin in drawings without
    // them) paint a dot where they are; end points of scale 0 nothing.
    for (const CDataSen* aux : {&d.auxLine1, &d.auxLine2}) {
      if (aux->startX == aux->endX && aux->startY == aux->endY)
        reach.AddSpot(aux->startX, aux->startY, StrokeReach(aux->penWidth));
      else
        AddEntity(reach, *aux, blocks, drawn, divergent);
    }
    for (const int k : {2, 3})
      if (d.points[k].scale > 0.0) AddEntity(reach, d.points[k], blocks, drawn, divergent);
  } else if (type == typeid(CDataSolid)) {
    AddSolid(reach, static_cast<const CDataSolid&>(e));
  } else if (type == typeid(CDataBlock)) {
    AddBlock(reach, static_cast<const CDataBlock&>(e), blocks, drawn, divergent);
  } else if (type == typeid(CDataList)) {
    for (const auto& member : static_cast<const CDataList&>(e).members)
      AddEntity(reach, *member, blocks, drawn, divergent);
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

EntityReach ReachOf(const CData& entity, const BlockList& blocks) {
  EntityReach out;
  Reach reach;
  reach.spots = &out.spots;
  // As the document's passes draw it (insertions with the identity
  // placement), and where that places nested insertions otherwise, as the
  // hit tests place them too.
  bool divergent = false;
  AddEntity(reach, entity, blocks, &kIdentityBlockTransform, &divergent);
  if (divergent) AddEntity(reach, entity, blocks, nullptr, nullptr);
  out.waveLineTypes = reach.waveLineTypes;
  if (reach.everywhere) {
    out.where = PickReach::Everywhere;
    out.spots.clear();
  } else if (!reach.Empty()) {
    out.where = PickReach::InBox;
    out.box = PickBox{reach.minX, reach.minY, reach.maxX, reach.maxY};
    out.geometry = reach.geometry;
    out.halo = reach.halo;
  }
  return out;
}

PickReach PickBounds(const CData& entity, const BlockList& blocks, PickBox* box) {
  const EntityReach reach = ReachOf(entity, blocks);
  if (reach.where == PickReach::InBox) *box = reach.box;
  return reach.where;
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
  BlockExpansionScope expansions;  // one budget for the whole index
  const BlockLookupScope lookup(blocks);
  generation_ = generation;
  built_ = true;
  entityPointers_.resize(n);
  for (std::size_t i = 0; i < n; ++i) entityPointers_[i] = entities[i].get();
  blockPointers_.resize(blocks.size());
  for (std::size_t i = 0; i < blocks.size(); ++i) blockPointers_[i] = blocks[i].get();
  boxes_.assign(n, PickBox{});
  geometries_.assign(n, PickBox{});
  halos_.assign(n, 0.0f);
  bounds_ = PickBox{kInf, kInf, -kInf, -kInf};
  levels_.clear();
  unbounded_.clear();
  lineAndArcPositions_.clear();
  unculledPositions_.clear();
  spots_.clear();
  boxShareSums_.clear();
  waveLineTypes_ = 0;
  drawKinds_.resize(n);
  for (int pass = 0; pass < entitydraw::kDrawPasses; ++pass) {
    passPositions_[pass].clear();
    penWidthSetters_[pass].clear();
    styleSavers_[pass].clear();
  }
  std::vector<std::uint8_t> setterDefinitions;

  std::vector<std::uint32_t> boxed;
  boxed.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const CData& e = *entities[i];
    const auto position = static_cast<std::uint32_t>(i);
    if (typeid(e) == typeid(CDataSen) || typeid(e) == typeid(CDataEnko)) lineAndArcPositions_.push_back(position);
    if (typeid(e) == typeid(CDataSolid) && e.penStyle > 100) unculledPositions_.push_back(position);
    const auto pass = static_cast<int>(entitydraw::DrawPassOf(e));
    passPositions_[pass].push_back(position);
    const unsigned setters = entitydraw::StateSettersOf(e, blocks, setterDefinitions);
    if (setters & kPenWidthState) penWidthSetters_[pass].push_back(position);
    if (setters & kSavedTextStyleState) styleSavers_[pass].push_back(position);
    const EntityReach reach = ReachOf(e, blocks);
    drawKinds_[i] = static_cast<std::uint8_t>(pass | static_cast<int>(reach.where) << 2);
    waveLineTypes_ |= reach.waveLineTypes;
    for (const EntityReach::Spot& spot : reach.spots) spots_.push_back(Spot{position, spot});
    switch (reach.where) {
      case PickReach::Nowhere:
        break;
      case PickReach::InBox:
        boxed.push_back(position);
        boxes_[i] = reach.box;
        geometries_[i] = reach.geometry;
        // Rounded up, so that the stored halo never falls short.
        halos_[i] = std::nextafter(static_cast<float>(reach.halo), std::numeric_limits<float>::infinity());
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
    bounds_.minX = std::min(bounds_.minX, b.minX);
    bounds_.minY = std::min(bounds_.minY, b.minY);
    bounds_.maxX = std::max(bounds_.maxX, b.maxX);
    bounds_.maxY = std::max(bounds_.maxY, b.maxY);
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
  CountBoxShares();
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

void PickIndex::QueryBox(const PickBox& box, std::vector<std::uint32_t>& positions) const {
  positions.clear();
  if (std::isnan(box.minX) || std::isnan(box.minY) || std::isnan(box.maxX) || std::isnan(box.maxY)) {
    // Nothing meets a box that is not one; the unbounded entities may.
    positions = unbounded_;
    return;
  }
  for (const Level& level : levels_) QueryLevel(level, box, positions);
  positions.insert(positions.end(), unbounded_.begin(), unbounded_.end());
  for (const Spot& s : spots_) {
    const GeoPoint2& at = s.spot.at;
    const double r = s.spot.halo;
    if (Overlaps(PickBox{at.x - r, at.y - r, at.x + r, at.y + r}, box)) positions.push_back(s.position);
  }
  const std::size_t n = entityPointers_.size();
  if (positions.size() < n / 16) {
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return;
  }
  // Many: put in order by marking them, in time linear in the list.
  std::vector<unsigned char> marked(n, 0);
  for (const std::uint32_t p : positions) marked[p] = 1;
  positions.clear();
  for (std::size_t p = 0; p < n; ++p)
    if (marked[p]) positions.push_back(static_cast<std::uint32_t>(p));
}

void PickIndex::BoxesIn(const PickBox& box, std::vector<std::uint32_t>& positions) const {
  positions.clear();
  for (const Level& level : levels_) QueryLevel(level, box, positions);
}

void PickIndex::CountBoxShares() {
  constexpr int n = kDensityCells;
  const double width = bounds_.maxX - bounds_.minX, height = bounds_.maxY - bounds_.minY;
  if (!(width >= 0.0) || !(height >= 0.0) || !std::isfinite(width) || !std::isfinite(height)) return;
  std::vector<double> cells(static_cast<std::size_t>(n) * n, 0.0);
  auto cellOf = [](double v, double lo, double size) {
    if (!(size > 0.0)) return 0;
    return std::clamp(static_cast<int>((v - lo) / size * n), 0, n - 1);
  };
  for (const Level& level : levels_)
    for (const std::uint32_t position : level.positions) {
      const PickBox& b = boxes_[position];
      const int c0 = cellOf(b.minX, bounds_.minX, width), c1 = cellOf(b.maxX, bounds_.minX, width);
      const int r0 = cellOf(b.minY, bounds_.minY, height), r1 = cellOf(b.maxY, bounds_.minY, height);
      const double share = 1.0 / ((c1 - c0 + 1) * (r1 - r0 + 1));
      for (int row = r0; row <= r1; ++row)
        for (int column = c0; column <= c1; ++column)
          cells[static_cast<std::size_t>(row) * n + static_cast<std::size_t>(column)] += share;
    }
  boxShareSums_.assign(static_cast<std::size_t>(n + 1) * (n + 1), 0.0);
  const auto at = [&](int r, int c) -> double& {
    return boxShareSums_[static_cast<std::size_t>(r) * (n + 1) + static_cast<std::size_t>(c)];
  };
  for (int row = 0; row < n; ++row)
    for (int column = 0; column < n; ++column)
      at(row + 1, column + 1) = cells[static_cast<std::size_t>(row) * n + static_cast<std::size_t>(column)] +
                                at(row, column + 1) + at(row + 1, column) - at(row, column);
}

double PickIndex::BoxShareIn(const PickBox& box) const {
  if (boxShareSums_.empty() || std::isnan(box.minX) || std::isnan(box.minY) || std::isnan(box.maxX) ||
      std::isnan(box.maxY))
    return 0.0;
  constexpr int n = kDensityCells;
  const double width = bounds_.maxX - bounds_.minX, height = bounds_.maxY - bounds_.minY;
  // A grid coordinate of a world coordinate, within [0, n]; a flat
  // drawing's one cell takes everything from its line on.
  auto grid = [](double v, double lo, double size) {
    if (!(size > 0.0)) return v >= lo ? static_cast<double>(n) : 0.0;
    return std::clamp((v - lo) / size * n, 0.0, static_cast<double>(n));
  };
  // The sum below and left of a point of the grid, the cells spread evenly.
  auto sum = [&](double gx, double gy) {
    const int c = std::min(static_cast<int>(gx), n - 1), r = std::min(static_cast<int>(gy), n - 1);
    const double fx = gx - c, fy = gy - r;
    auto at = [&](int rr, int cc) {
      return boxShareSums_[static_cast<std::size_t>(rr) * (n + 1) + static_cast<std::size_t>(cc)];
    };
    return at(r, c) * (1 - fx) * (1 - fy) + at(r, c + 1) * fx * (1 - fy) + at(r + 1, c) * (1 - fx) * fy +
           at(r + 1, c + 1) * fx * fy;
  };
  const double x0 = grid(box.minX, bounds_.minX, width), x1 = grid(box.maxX, bounds_.minX, width);
  const double y0 = grid(box.minY, bounds_.minY, height), y1 = grid(box.maxY, bounds_.minY, height);
  if (!(x1 > x0) || !(y1 > y0)) return 0.0;
  return std::max(0.0, sum(x1, y1) - sum(x0, y1) - sum(x1, y0) + sum(x0, y0));
}

const std::vector<std::uint32_t>& PickIndex::StateSetters(int pass, unsigned state) const {
  if (state == kPenWidthState) return penWidthSetters_[pass];
  if (state == kSavedTextStyleState) return styleSavers_[pass];
  return passPositions_[pass];
}

bool PickIndex::Covers(const PickBox& box) const {
  return !(bounds_.minX <= bounds_.maxX) || (box.minX <= bounds_.minX && box.minY <= bounds_.minY &&
                                             box.maxX >= bounds_.maxX && box.maxY >= bounds_.maxY);
}
