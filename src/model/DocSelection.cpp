// Selection helpers, deletion of the selection, the drawing order of the
// entity list and the largest curve and smallest block numbers.

#include <algorithm>
#include <limits>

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

void CJwwDoc::ReorderForDrawing() {
  switch ((DrawOptions[2] / 10) % 10) {
    case 0:
      SortByLayer();
      break;
    case 1:
      SortByPenColor();
      SortByLayer();
      break;
    default:
      break;  // file order
  }
}

// Both sorts give what pushing every entity through buckets in list order
// and taking the buckets back at the head of the list gives: descending
// keys, equal keys in the reverse of their previous order.  A stable sort
// followed by a reversal does that for any key, so colours of 1000 and
// more from a file sort like the others.
void CJwwDoc::SortByPenColor() {
  std::stable_sort(entities.begin(), entities.end(),
                   [](const auto& a, const auto& b) { return a->penColour < b->penColour; });
  std::reverse(entities.begin(), entities.end());
}

void CJwwDoc::SortByLayer() {
  std::stable_sort(entities.begin(), entities.end(),
                   [](const auto& a, const auto& b) { return (a->layer & 0xFF) < (b->layer & 0xFF); });
  std::reverse(entities.begin(), entities.end());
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
