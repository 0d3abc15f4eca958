// Selection helpers, deletion of the selection, the drawing order of the
// entity list and the largest curve and smallest block numbers.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/CData.h"
#include "model/CDataList.h"
#include "model/CJwwDoc.h"

void CJwwDoc::ClearSelection() {
  for (const auto& e : entities) e->selected = 0;
  for (const auto& definition : blocks) definition->selected = 0;
}

bool CJwwDoc::HasSelection() const {
  return std::any_of(entities.begin(), entities.end(), [](const auto& e) { return e->selected != 0; });
}

void CJwwDoc::DeleteSelection() {
  std::erase_if(entities, [this](const std::unique_ptr<CData>& e) {
    if (e->selected == 0) return false;
    const int g = e->layerGroup & 0x0F;
    const int l = e->layer & 0x0F;
    // Protected groups and layers keep their entities, still selected.
    return GroupProtect[g] == 0 && LayerProtect[g][l] == 0;
  });
}

namespace {

/// Moves the entities into ascending order of their keys, equal keys in
/// their previous order.  The keys are packed with the entity's place, so
/// one sort of plain numbers orders them without touching the entities.
template <class KeyOf>
void StableSortEntities(EntityList& entities, KeyOf keyOf) {
  std::vector<std::uint64_t> order;
  order.reserve(entities.size());
  for (std::size_t i = 0; i < entities.size(); ++i)
    order.push_back(static_cast<std::uint64_t>(keyOf(*entities[i])) << 32 | i);
  if (std::is_sorted(order.begin(), order.end())) return;
  std::sort(order.begin(), order.end());
  EntityList sorted;
  sorted.reserve(entities.size());
  for (std::uint64_t o : order) sorted.push_back(std::move(entities[o & 0xFFFFFFFFu]));
  entities = std::move(sorted);
}

/// Higher layers first (the low byte of the layer word).
std::uint32_t LayerDescending(const CData& e) { return 0xFFu - (e.layer & 0xFFu); }

}  // namespace

void CJwwDoc::ReorderForDrawing() {
  switch ((DrawOptions[2] / 10) % 10) {
    case 0:
      StableSortEntities(entities, [](const CData& e) { return LayerDescending(e); });
      break;
    case 1:
      StableSortEntities(entities, [](const CData& e) { return LayerDescending(e) << 16 | e.penColour; });
      break;
    default:
      break;  // file order
  }
}

std::uint32_t CJwwDoc::MaxCurveNumber() const {
  std::uint32_t largest = 0;
  for (const auto& e : entities) largest = std::max(largest, e->curveNumber);
  for (const auto& definition : blocks) largest = std::max(largest, definition->curveNumber);
  return largest;
}

std::uint32_t MinBlockNumber(const BlockList& blocks) {
  if (blocks.empty()) return 0;
  std::uint32_t smallest = std::numeric_limits<std::uint32_t>::max();
  for (const auto& definition : blocks) smallest = std::min(smallest, definition->blockNumber);
  return smallest;
}
