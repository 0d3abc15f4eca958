// Drawing the document: the passes over the entity list and the per-entity
// layer state.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <typeinfo>
#include <vector>

#include "geometry/canvas/CanvasLineBatch.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/BlockDrawTally.h"
#include "model/BlockDrawTransform.h"
#include "model/BlockNumbers.h"
#include "model/BlockReachScope.h"
#include "model/BlockVisitGuard.h"
#include "model/CDataBlock.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CJwsDoc.h"
#include "model/CJwwDoc.h"
#include "model/CanvasPaintScope.h"
#include "model/DrawStateKeeper.h"
#include "model/EntityDrawSupport.h"
#include "model/PickIndex.h"

namespace {

/// The states of the group and the layer an entity lies on.
struct LayerStates {
  std::uint32_t group;
  std::uint32_t layer;
  bool Shown() const { return group != 0 && layer != 0; }
  bool Dimmed() const { return group < 2 || layer < 2; }
  bool Editable() const { return group >= 2 && layer >= 2; }
};

LayerStates StatesOf(const CJwwDoc& doc, const CData& entity) {
  const unsigned g = entity.layerGroup & 0xFu, l = entity.layer & 0xFu;
  return LayerStates{doc.GroupState[g], doc.LayerState[g][l]};
}

/// While a document draws into a raster image, the painter is clipped to
/// the image.  The raster engine writes the pixels of thin lines straight
/// into the image only under a rectangular clip; without one each pixel
/// goes through the general span filler, three to four times slower.  The
/// clip is intersected with the caller's own, so nothing drawn changes;
/// the painter's state is restored afterwards.
class RasterClipScope {
 public:
  explicit RasterClipScope(QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = painter.device();
    const QTransform& world = painter.worldTransform();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || world.type() > QTransform::TxScale) return;
    painter_ = &painter;
    painter.save();
    const QRectF image(0, 0, device->width(), device->height());
    painter.setClipRect(world.inverted().mapRect(image), Qt::IntersectClip);
  }
  ~RasterClipScope() {
    if (painter_) painter_->restore();
  }
  RasterClipScope(const RasterClipScope&) = delete;
  RasterClipScope& operator=(const RasterClipScope&) = delete;

 private:
  QPainter* painter_ = nullptr;
};

/// What a drawing pass over a whole list holds while it draws: the
/// painter's clip kept, the canvas bound to the painter, the reaches of the
/// definitions measured once, one expansion budget, the definitions found
/// by number, and the lines of one pen gathered into one painter call
/// (painted before the clip is restored).
struct DrawPassScopes {
  DrawPassScopes(QPainter& painter, TDPrnCanvas2d& canvas, const BlockList& blocks)
      : clip(painter), paint(canvas, painter), reaches(blocks), lookup(blocks), lines(canvas) {}
  RasterClipScope clip;
  CanvasPaintScope paint;
  entitydraw::BlockReachScope reaches;
  BlockExpansionScope expansions;
  BlockLookupScope lookup;
  CanvasLineBatch lines;
};

/// Clears the drawn flag and the draw counter of every definition.
void ClearDrawFlags(const BlockList& blocks) {
  for (const auto& block : blocks) {
    block->drawnFlag = 0;
    block->drawCounter = 0;
  }
}

/// How far, in device pixels, a screen drawing may reach beyond the box the
/// index gives its entity whatever the scale: the dots of points (4 pixels
/// across), the thinnest pens (1 pixel), rounding.
constexpr double kDrawReachPx = 4.0;

/// How many entities ahead of the one drawn a pass fetches into the cache.
constexpr std::size_t kFetchAhead = 8;

/// Parts that a view redraws are merged when that adds no more than this
/// many square pixels: each drawing pass costs about as much as painting
/// that much more.
constexpr double kMergeSlackPx2 = 16384.0;

/// How far, in millimetres, the waves of the wave line types the drawing
/// uses reach beyond their line (one pitch across).
double WaveReachMm(const CJwwDoc& doc, const PickIndex& index) {
  std::uint32_t pitch = 0;
  for (int type = 10; type <= 15; ++type)
    if ((index.WaveLineTypes() >> type) & 1u) pitch = std::max(pitch, doc.RandomLinePrintAmplitude[type]);
  return pitch;
}

/// How far, in millimetres, a screen drawing may reach beyond its entity's
/// box by the document's settings: pens from the width table (w / 96
/// millimetres, twice the half width at a mitred join) and the waves.
double SettingsReachMm(const CJwwDoc& doc, const PickIndex& index) {
  const std::uint32_t widest = *std::max_element(doc.ScreenPenWidth.begin(), doc.ScreenPenWidth.end());
  return widest / 96.0 + WaveReachMm(doc, index);
}

/// How far, in millimetres, a drawing on paper may reach beyond its
/// entity's box: the widest pen the canvas prints, whatever the tables and
/// the entities ask for (twice its half width, at a mitred join of the flat
/// angles that arcs and waves make; the dots of points are no wider), and
/// the waves.
double PrintReachMm(const CJwwDoc& doc, const PickIndex& index, const TDPrnCanvas2d& canvas) {
  return kWidestPrintPenOut / canvas.outputZoom / std::fabs(canvas.ScaleY()) + WaveReachMm(doc, index);
}

PickBox Grown(const PickBox& b, double by) { return PickBox{b.minX - by, b.minY - by, b.maxX + by, b.maxY + by}; }

bool Meets(const PickBox& a, const PickBox& b) {
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

/// True when `a` lies within `b`, off its edges.
bool Inside(const PickBox& a, const PickBox& b) {
  return a.minX > b.minX && a.maxX < b.maxX && a.minY > b.minY && a.maxY < b.maxY;
}

PickBox Cut(const PickBox& a, const PickBox& b) {
  return PickBox{std::max(a.minX, b.minX), std::max(a.minY, b.minY), std::min(a.maxX, b.maxX),
                 std::min(a.maxY, b.maxY)};
}

/// The world box of the device rectangle (x1, y1)-(x2, y2).
PickBox WorldBoxOf(const TDPrnCanvas2d& canvas, double x1, double y1, double x2, double y2) {
  canvas.DeviceToWorld(x1, y1);
  canvas.DeviceToWorld(x2, y2);
  return PickBox{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

/// The device rectangle that a screen drawing pass can change: the
/// canvas's device (the world window) cut to the painter's clip; partial
/// when the clip leaves part of the window out.
struct PaintedPart {
  QRectF device;
  bool partial = false;
};

PaintedPart PaintedPartOf(const QPainter& painter, const TDPrnCanvas2d& canvas) {
  PaintedPart part{QRectF(0, 0, canvas.DeviceWidth(), canvas.DeviceHeight())};
  if (painter.hasClipping() && canvas.outputZoom > 0) {
    // The painter works in output units, device pixels times the zoom.
    const QRectF clip = painter.clipBoundingRect();
    const double z = canvas.outputZoom;
    const QRectF clipped =
        part.device.intersected(QRectF(clip.x() / z, clip.y() / z, clip.width() / z, clip.height() / z));
    part.partial = clipped != part.device;
    part.device = clipped;
  }
  return part;
}

/// Positions, ascending, of the entities that a drawing of the device
/// rectangle `device` must visit: those whose box meets it, grown by what
/// the boxes leave out (`reach` millimetres), and the solids that are never
/// culled; none when every entity must be visited.
std::optional<std::vector<std::uint32_t>> Candidates(const PickIndex& index, const TDPrnCanvas2d& canvas,
                                                     const QRectF& device, double reach) {
  if (!std::isfinite(reach)) return std::nullopt;
  const PickBox region =
      Grown(WorldBoxOf(canvas, device.left(), device.top(), device.right(), device.bottom()), reach);
  if (index.Covers(region)) return std::nullopt;
  std::vector<std::uint32_t> found;
  index.QueryBox(region, found);
  const std::vector<std::uint32_t>& unculled = index.UnculledPositions();
  if (unculled.empty()) return found;
  std::vector<std::uint32_t> merged;
  merged.reserve(found.size() + unculled.size());
  std::set_union(found.begin(), found.end(), unculled.begin(), unculled.end(), std::back_inserter(merged));
  return merged;
}

/// The pass of the dimensions (the one after it draws those of editable
/// layers again).
constexpr auto kDimensions = static_cast<int>(entitydraw::DrawPass::Dimension);

/// The steps of a pass over every entity, as the keeper of the states asks
/// for them: `draw(position, dimmed, pass)` draws one.
class PassSteps final : public DrawStateKeeper::Steps {
 public:
  PassSteps(const CJwwDoc& doc, const TDPrnCanvas2d& canvas, const PickIndex& index, int blockFrames,
            const DrawColourMode* colourMode, const std::function<void(std::uint32_t, int, int)>& draw)
      : doc_(doc), canvas_(canvas), index_(index), effects_(canvas, doc.blocks, blockFrames, colourMode), draw_(draw) {
    // The window, a hair smaller to hold and a hair larger to miss.
    const double margin = 1e-9 * (std::fabs(canvas.WindowRight() - canvas.WindowLeft()) +
                                  std::fabs(canvas.WindowTop() - canvas.WindowBottom())) + 1e-12;
    const PickBox window{canvas.WindowLeft(), canvas.WindowBottom(), canvas.WindowRight(), canvas.WindowTop()};
    holding_ = Grown(window, -margin);
    missing_ = Grown(window, margin);
  }
  entitydraw::StateEffect EffectAt(int pass, std::uint32_t position) override {
    const CData& entity = *doc_.entities[position];
    const LayerStates states = StatesOf(doc_, entity);
    if (!states.Shown() || (pass == kDimensions + 1 && !states.Editable())) return {};
    const int dimmed = pass > kDimensions ? 0 : states.Dimmed() ? 1 : 0;
    if (canvas_.printing || (typeid(entity) == typeid(CDataSolid) && entity.penStyle > 100))
      return effects_.Of(entity, dimmed);
    // On screen an entity outside the window culls itself before it
    // touches the pens; one partly outside may draw parts or nothing.
    const PickReach reach = index_.ReachAt(position);
    if (reach == PickReach::Nowhere) return {};
    if (WhollyShown(position)) return effects_.Of(entity, dimmed);
    if (reach == PickReach::InBox && !Meets(index_.Box(position), missing_) && pass < kDimensions) return {};
    entitydraw::StateEffect effect = effects_.Of(entity, dimmed, true);
    effect.sure = 0;
    return effect;
  }
  /// What a visited step does with the states.  On screen whether it lies
  /// wholly in the window is looked up only for insertions and dimensions,
  /// whose parts cull themselves each: it counts as setting nothing for
  /// sure, which leaves states that are not exact so (a state the steps
  /// before it left out may set is rarely set by the next visited one).
  entitydraw::StateEffect VisitedEffect(std::uint32_t position, int dimmed) {
    const CData& entity = *doc_.entities[position];
    if (canvas_.printing) return effects_.Of(entity, dimmed);
    const std::type_info& type = typeid(entity);
    const bool parts = type == typeid(CDataBlock) || type == typeid(CDataSunpou);
    entitydraw::StateEffect effect = effects_.Of(entity, dimmed, parts && !WhollyShown(position));
    effect.sure = 0;
    return effect;
  }
  /// True when the entity lies in the window, all of its parts too.
  bool WhollyShown(std::uint32_t position) const {
    return index_.ReachAt(position) == PickReach::InBox && Inside(index_.Geometry(position), holding_);
  }
  void Replay(int pass, std::uint32_t position) override {
    const LayerStates states = StatesOf(doc_, *doc_.entities[position]);
    draw_(position, pass > kDimensions ? 0 : states.Dimmed() ? 1 : 0, pass);
  }

 private:
  const CJwwDoc& doc_;
  const TDPrnCanvas2d& canvas_;
  const PickIndex& index_;
  entitydraw::StateEffects effects_;
  const std::function<void(std::uint32_t, int, int)>& draw_;
  PickBox holding_, missing_;
};
}  // namespace

std::vector<QRectF> CJwwDoc::DrawingReachNear(const TDPrnCanvas2d& canvas, const QRectF& edge,
                                              const std::vector<QRectF>& changed, const QRectF& within) const {
  const double scale = std::fabs(canvas.ScaleY());
  if (!(scale > 0.0) || !std::isfinite(scale)) return {};
  const PickIndex& index = CurrentPickIndex();
  // Near: within what the boxes leave out.
  const double near = SettingsReachMm(*this, index) + kDrawReachPx / scale;
  auto world = [&](const QRectF& r) { return WorldBoxOf(canvas, r.left(), r.top(), r.right(), r.bottom()); };
  std::vector<PickBox> changedBoxes;
  for (const QRectF& r : changed) changedBoxes.push_back(world(r));
  const PickBox edgeBox = world(edge), withinBox = world(within);
  const PickBox nearEdge = Grown(edgeBox, near);

  // An entity may paint differently in the two windows only when its
  // geometry reaches into a changed part and not wholly into the part kept;
  // it paints within its box grown by `near`, no farther from its geometry
  // than its halo and `near`.  Its part: that, near the edge.
  std::vector<QRectF> parts;
  auto consider = [&](const PickBox& box, const PickBox& geometry, double halo) {
    if (!Meets(box, nearEdge) || Inside(geometry, withinBox) ||
        std::none_of(changedBoxes.begin(), changedBoxes.end(), [&](const PickBox& c) { return Meets(box, c); }))
      return;
    const PickBox part = Cut(Grown(box, near), Grown(edgeBox, near + halo));
    if (!Meets(part, part)) return;
    double x1 = part.minX, y1 = part.maxY, x2 = part.maxX, y2 = part.minY;
    canvas.WorldToDevice(x1, y1);
    canvas.WorldToDevice(x2, y2);
    const QRectF device = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().intersected(within);
    if (!device.isEmpty()) parts.push_back(device);
  };
  std::vector<std::uint32_t> positions;
  index.BoxesIn(nearEdge, positions);
  for (const std::uint32_t p : positions) consider(index.Box(p), index.Geometry(p), index.Halo(p));
  for (const PickIndex::Spot& s : index.Spots()) {
    const PickBox at{s.spot.at.x, s.spot.at.y, s.spot.at.x, s.spot.at.y};
    consider(Grown(at, s.spot.halo), at, s.spot.halo);
  }

  // Neighbours along the edge merged where that adds little area.
  const bool alongY = edge.width() <= edge.height();
  std::sort(parts.begin(), parts.end(),
            [&](const QRectF& a, const QRectF& b) { return alongY ? a.top() < b.top() : a.left() < b.left(); });
  auto area = [](const QRectF& r) { return r.width() * r.height(); };
  std::vector<QRectF> merged;
  for (const QRectF& part : parts) {
    if (!merged.empty()) {
      const QRectF both = merged.back().united(part);
      if (area(both) <= area(merged.back()) + area(part) + kMergeSlackPx2) {
        merged.back() = both;
        continue;
      }
    }
    merged.push_back(part);
  }
  return merged;
}

void CJwwDoc::ResetBlockDrawFlags() { ClearDrawFlags(blocks); }

void CJwwDoc::DrawAll(QPainter& painter, TDPrnCanvas2d& canvas, int outputFlag, int blockFrames,
                      const DrawColourMode* colourMode) {
  if (entities.empty()) return;
  BlockDrawTally tally;
  const bool partial = DrawAllNoting(painter, canvas, outputFlag, blockFrames, colourMode, tally);
  if (!partial) ResetBlockDrawFlags();
  tally.Apply();
}

bool CJwwDoc::DrawAllNoting(QPainter& painter, TDPrnCanvas2d& canvas, int outputFlag, int blockFrames,
                            const DrawColourMode* colourMode, BlockDrawTally& tally, const PickIndex* index) {
  if (entities.empty()) return false;
  // On screen every entity culls itself against the window, so only those
  // whose box meets the painted part of the window can paint: the index
  // names them in list order.  On paper the page shows the window, and
  // the entities whose drawing cannot reach it are left out likewise.  The
  // index measures the insertions with walks of its own, before the pass's
  // budget for expanding blocks opens.
  const double scale = std::fabs(canvas.ScaleY());
  const bool mapped = std::isfinite(scale) && scale > 0.0;
  const bool onScreen = !canvas.printing && mapped;
  const PickIndex* within = mapped && drawThroughIndex ? (index ? index : &CurrentPickIndex()) : nullptr;
  const DrawPassScopes scopes(painter, canvas, blocks);
  const BlockDrawTallyScope noting(tally);

  const PaintedPart part = onScreen ? PaintedPartOf(painter, canvas) : PaintedPart{};
  // When a visited entity takes over what the one before it left (a
  // mark's pen width, a solid's pen, a style a text restores), the states
  // it finds are made those of the pass over every entity (on paper every
  // entity; on screen those of the whole window, the others culling
  // themselves before they touch the pens; a pass that paints the whole
  // window visits all of those).
  std::optional<std::vector<std::uint32_t>> candidates;
  entitydraw::StateTakingDefinitions takingDefinitions;
  auto takesOver = [&](std::uint32_t position) {
    return entitydraw::TakesOverCanvasState(*entities[position], blocks, takingDefinitions);
  };
  bool carry = false;
  if (within && onScreen) {
    const double reach = SettingsReachMm(*this, *within) + kDrawReachPx / scale;
    candidates = Candidates(*within, canvas, part.device, reach);
    carry = candidates && part.partial && std::any_of(candidates->begin(), candidates->end(), takesOver);
  } else if (within) {
    // The page's millimetres reach past the device's, which are rounded.
    const QRectF page(-1.0, -1.0, canvas.DeviceWidth() + 2.0, canvas.DeviceHeight() + 2.0);
    candidates = Candidates(*within, canvas, page, PrintReachMm(*this, *within, canvas));
    carry = candidates && std::any_of(candidates->begin(), candidates->end(), takesOver);
  }
  // The states are known step by step only from a pen width that setting
  // it again leaves as it is; else every entity is visited.
  if (carry && !canvas.PenWidthSettled()) candidates.reset();

  // One look at each entity sorts the shown ones into the passes:
  // pictures lie under solids, solids under lines and texts, dimensions on
  // top of everything.  Positions keep the list order within a pass.
  struct Item {
    std::uint32_t position;
    int dimmed;
  };
  std::vector<Item> passes[entitydraw::kDrawPasses + 1];
  std::vector<Item>& editableDimensions = passes[entitydraw::kDrawPasses];
  // A visited entity whose pass is not the one the index knows (changed
  // in place) leaves its states unknown: every entity is visited then.
  bool passesKnown = true;
  auto sort = [&](std::uint32_t position) {
    const CData& entity = *entities[position];
    const LayerStates states = StatesOf(*this, entity);
    if (!states.Shown()) return;
    const int pass = static_cast<int>(entitydraw::DrawPassOf(entity));
    passes[pass].push_back(Item{position, states.Dimmed() ? 1 : 0});
    if (pass == kDimensions && states.Editable()) editableDimensions.push_back(Item{position, 0});
    if (carry && within->DrawPassAt(position) != pass) passesKnown = false;
  };
  // The entities a pass visits lie scattered through memory: each is
  // fetched some visits ahead, so that its first look does not wait.
  auto fetchAhead = [&](std::uint32_t position) { __builtin_prefetch(entities[position].get()); };
  if (candidates) {
    const std::vector<std::uint32_t>& found = *candidates;
    for (std::size_t i = 0; i < found.size(); ++i) {
      if (i + kFetchAhead < found.size()) fetchAhead(found[i + kFetchAhead]);
      sort(found[i]);
    }
    if (!passesKnown) {
      for (std::vector<Item>& items : passes) items.clear();
      candidates.reset();
    }
  }
  if (!candidates) {
    carry = false;
    for (std::size_t i = 0; i < entities.size(); ++i) sort(static_cast<std::uint32_t>(i));
  }

  // Every pass in drawing order, then the dimensions of editable layers
  // once more, undimmed, so that they stay on top of the dimmed ones.
  struct Step {
    Item item;
    int pass;
  };
  std::vector<Step> steps;
  std::size_t count = 0;
  for (const std::vector<Item>& items : passes) count += items.size();
  steps.reserve(count);
  for (int pass = 0; pass <= entitydraw::kDrawPasses; ++pass)
    for (const Item& item : passes[pass]) steps.push_back(Step{item, pass});

  auto draw = [&](std::uint32_t position, int dimmed, int pass) {
    const BlockDrawTransform* transform =
        pass == static_cast<int>(entitydraw::DrawPass::Other) ? &kIdentityBlockTransform : nullptr;
    entities[position]->Draw(canvas, blocks, *this, outputFlag, 1, dimmed, blockFrames, colourMode, transform);
  };
  if (!carry) {
    for (std::size_t k = 0; k < steps.size(); ++k) {
      if (k + kFetchAhead < steps.size()) fetchAhead(steps[k + kFetchAhead].item.position);
      tally.SetTopLevelPosition(steps[k].item.position);
      draw(steps[k].item.position, steps[k].item.dimmed, steps[k].pass);
    }
    tally.SetTopLevelPosition(BlockDrawTally::kNoPosition);
    return part.partial;
  }

  const std::function<void(std::uint32_t, int, int)> drawStep = draw;
  PassSteps passSteps(*this, canvas, *within, blockFrames, colourMode, drawStep);
  DrawStateKeeper keeper(canvas, *within, passSteps);
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const Step& step = steps[k];
    if (k + kFetchAhead < steps.size()) fetchAhead(steps[k + kFetchAhead].item.position);
    keeper.Before(step.pass, step.item.position, passSteps.VisitedEffect(step.item.position, step.item.dimmed));
    tally.SetTopLevelPosition(step.item.position);
    draw(step.item.position, step.item.dimmed, step.pass);
    keeper.After();
  }
  tally.SetTopLevelPosition(BlockDrawTally::kNoPosition);
  return part.partial;
}

void CJwwDoc::DrawGroup(int group, QPainter& painter, TDPrnCanvas2d& canvas, int outputFlag, int blockFrames,
                        const DrawColourMode* colourMode) {
  const DrawPassScopes scopes(painter, canvas, blocks);
  ResetBlockDrawFlags();
  const unsigned g = static_cast<unsigned>(group) & 0xFu;
  for (const auto& entity : entities) {
    if ((entity->layerGroup & 0xFu) != g) continue;
    entity->Draw(canvas, blocks, *this, outputFlag, 1, 0, blockFrames, colourMode, nullptr);
  }
}

void CJwwDoc::DrawLayer(int group, int layer, QPainter& painter, TDPrnCanvas2d& canvas, int outputFlag,
                        int blockFrames, const DrawColourMode* colourMode) {
  const DrawPassScopes scopes(painter, canvas, blocks);
  ResetBlockDrawFlags();
  const unsigned g = static_cast<unsigned>(group) & 0xFu, l = static_cast<unsigned>(layer) & 0xFu;
  for (const auto& entity : entities) {
    if ((entity->layerGroup & 0xFu) != g || (entity->layer & 0xFu) != l) continue;
    entity->Draw(canvas, blocks, *this, outputFlag, 1, 0, blockFrames, colourMode, nullptr);
  }
}

void CJwsDoc::DrawAll(QPainter& painter, TDPrnCanvas2d& canvas, const CJwwDoc& tables, int outputFlag,
                      int topLevel, int dimmed, int blockFrames, const DrawColourMode* colourMode) {
  if (entities.empty()) return;
  const DrawPassScopes scopes(painter, canvas, blocks);
  ClearDrawFlags(blocks);
  for (const auto& entity : entities)
    entity->Draw(canvas, blocks, tables, outputFlag, topLevel, dimmed, blockFrames, colourMode, nullptr);
}

void CJwwDoc::DrawHighlights(QPainter& painter, TDPrnCanvas2d& canvas, int outputFlag) {
  if (entities.empty()) return;
  RasterClipScope clip(painter);
  CanvasPaintScope scope(canvas, painter);
  const BlockLookupScope lookup(blocks);
  ResetBlockDrawFlags();
  for (const auto& entity : entities) {
    const LayerStates states = StatesOf(*this, *entity);
    if (!states.Shown()) continue;
    entity->DrawHighlight(canvas, blocks, *this, outputFlag, 1, states.Dimmed() ? 1 : 0, 1, nullptr,
                          &kIdentityBlockTransform);
  }
}

void CJwwDoc::DrawPlacementPreview(QPainter& painter, TDPrnCanvas2d& canvas, const std::vector<CData*>& preview,
                                   BlockList& theirBlocks) const {
  if (preview.empty()) return;
  const DrawPassScopes scopes(painter, canvas, theirBlocks);
  // What the insertions note is dropped: the definitions keep the drawn
  // flags and counters of the drawing's own pictures.
  BlockDrawTally dropped;
  const BlockDrawTallyScope noting(dropped);
  for (CData* entity : preview) entity->Draw(canvas, theirBlocks, *this, 0, 1, 0, 0, nullptr, nullptr);
}

void CJwwDoc::DrawBlockInstances(QPainter& painter, TDPrnCanvas2d& canvas, int outputFlag) {
  RasterClipScope clip(painter);
  CanvasPaintScope scope(canvas, painter);
  const BlockLookupScope lookup(blocks);
  ResetBlockDrawFlags();
  // Every marker counts as drawn at top level, undimmed, so the labels
  // number the insertions of each definition 1, 2, ...
  for (const auto& entity : entities) {
    if (!StatesOf(*this, *entity).Shown()) continue;
    entity->DrawBlockInstance(canvas, blocks, *this, outputFlag, 1, 0, 1, nullptr, nullptr);
  }
}
