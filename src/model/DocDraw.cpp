// Drawing the document: the passes over the entity list and the per-entity
// layer state.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <typeinfo>
#include <vector>

#include "model/BlockDrawTransform.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CJwwDoc.h"
#include "model/CanvasPaintScope.h"
#include "model/BlockReachScope.h"
#include "model/EntityDrawSupport.h"

namespace {

/// What the passes of `DrawAll` tell apart.
enum class PassKind : unsigned char { ImageText = 0, Solid = 1, Dimension = 2, Other = 3 };

PassKind KindOf(const CData& entity) {
  // typeid is cheaper than a cast here, which runs for every entity.
  const std::type_info& type = typeid(entity);
  if (type == typeid(CDataSolid)) return PassKind::Solid;
  if (type == typeid(CDataSunpou)) return PassKind::Dimension;
  if (type == typeid(CDataMoji) && static_cast<const CDataMoji&>(entity).isImageText == 1) return PassKind::ImageText;
  return PassKind::Other;
}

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

}  // namespace

void CJwwDoc::ResetBlockDrawFlags() {
  for (const auto& block : blocks) {
    block->drawnFlag = 0;
    block->drawCounter = 0;
  }
}

void CJwwDoc::DrawAll(QPainter& painter, TDPrnCanvas2d& canvas, int outputFlag, int blockFrames,
                      const DrawColourMode* colourMode) {
  if (entities.empty()) return;
  RasterClipScope clip(painter);
  CanvasPaintScope scope(canvas, painter);
  entitydraw::BlockReachScope reaches(blocks);
  ResetBlockDrawFlags();

  // One look at each entity sorts the shown ones into the passes:
  // pictures lie under solids, solids under lines and texts, dimensions on
  // top of everything.  Positions keep the list order within a pass.
  struct Item {
    std::uint32_t position;
    int dimmed;
  };
  std::vector<Item> passes[4];
  std::vector<std::uint32_t> editableDimensions;
  for (std::size_t i = 0; i < entities.size(); ++i) {
    const CData& entity = *entities[i];
    const LayerStates states = StatesOf(*this, entity);
    if (!states.Shown()) continue;
    const PassKind kind = KindOf(entity);
    const auto position = static_cast<std::uint32_t>(i);
    passes[static_cast<int>(kind)].push_back(Item{position, states.Dimmed() ? 1 : 0});
    if (kind == PassKind::Dimension && states.Editable()) editableDimensions.push_back(position);
  }
  auto pass = [&](PassKind kind, const BlockDrawTransform* transform) {
    for (const Item& item : passes[static_cast<int>(kind)])
      entities[item.position]->Draw(canvas, blocks, *this, outputFlag, 1, item.dimmed, blockFrames, colourMode,
                                    transform);
  };
  pass(PassKind::ImageText, nullptr);
  pass(PassKind::Solid, nullptr);
  pass(PassKind::Other, &kIdentityBlockTransform);
  pass(PassKind::Dimension, nullptr);
  // Dimensions of editable layers once more, undimmed, so that they stay on
  // top of the dimmed ones.
  for (const std::uint32_t position : editableDimensions)
    entities[position]->Draw(canvas, blocks, *this, outputFlag, 1, 0, blockFrames, colourMode, nullptr);
}

void CJwwDoc::DrawGroup(int group, QPainter& painter, TDPrnCanvas2d& canvas, int outputFlag, int blockFrames,
                        const DrawColourMode* colourMode) {
  RasterClipScope clip(painter);
  CanvasPaintScope scope(canvas, painter);
  entitydraw::BlockReachScope reaches(blocks);
  ResetBlockDrawFlags();
  const unsigned g = static_cast<unsigned>(group) & 0xFu;
  for (const auto& entity : entities) {
    if ((entity->layerGroup & 0xFu) != g) continue;
    entity->Draw(canvas, blocks, *this, outputFlag, 1, 0, blockFrames, colourMode, nullptr);
  }
}

void CJwwDoc::DrawLayer(int group, int layer, QPainter& painter, TDPrnCanvas2d& canvas, int outputFlag,
                        int blockFrames, const DrawColourMode* colourMode) {
  RasterClipScope clip(painter);
  CanvasPaintScope scope(canvas, painter);
  entitydraw::BlockReachScope reaches(blocks);
  ResetBlockDrawFlags();
  const unsigned g = static_cast<unsigned>(group) & 0xFu, l = static_cast<unsigned>(layer) & 0xFu;
  for (const auto& entity : entities) {
    if ((entity->layerGroup & 0xFu) != g || (entity->layer & 0xFu) != l) continue;
    entity->Draw(canvas, blocks, *this, outputFlag, 1, 0, blockFrames, colourMode, nullptr);
  }
}

void CJwwDoc::DrawHighlights(QPainter& painter, TDPrnCanvas2d& canvas, int outputFlag) {
  if (entities.empty()) return;
  RasterClipScope clip(painter);
  CanvasPaintScope scope(canvas, painter);
  ResetBlockDrawFlags();
  for (const auto& entity : entities) {
    const LayerStates states = StatesOf(*this, *entity);
    if (!states.Shown()) continue;
    entity->DrawHighlight(canvas, blocks, *this, outputFlag, 1, states.Dimmed() ? 1 : 0, 1, nullptr,
                          &kIdentityBlockTransform);
  }
}

void CJwwDoc::DrawBlockInstances(QPainter& painter, TDPrnCanvas2d& canvas, int outputFlag) {
  RasterClipScope clip(painter);
  CanvasPaintScope scope(canvas, painter);
  ResetBlockDrawFlags();
  // Every marker counts as drawn at top level, undimmed, so the labels
  // number the insertions of each definition 1, 2, ...
  for (const auto& entity : entities) {
    if (!StatesOf(*this, *entity).Shown()) continue;
    entity->DrawBlockInstance(canvas, blocks, *this, outputFlag, 1, 0, 1, nullptr, nullptr);
  }
}
