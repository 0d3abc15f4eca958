// Block definitions of figure files: the purge and wrapping a whole figure
// into one block.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include "geometry/util/Messages.h"
#include "model/BlockNumbers.h"
#include "model/CDataBlock.h"
#include "model/CDataList.h"
#include "model/CJwsDoc.h"

namespace {

/// Milliseconds of a monotonic clock, wrapping at 2^32: the time stamp of
/// a new definition.
std::uint32_t TickCountMs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::uint16_t LayerWord(int value) { return value < 0 ? 0 : static_cast<std::uint16_t>(value); }

/// A pen value (not negative) as a field of type T: past the field's range
/// it is the field's largest, where a cast would wrap (a style of 300 to
/// 44).
template <typename T>
T PenField(int value) {
  return static_cast<T>(std::min(value, static_cast<int>(std::numeric_limits<T>::max())));
}

}  // namespace

void CJwsDoc::PurgeUnusedBlocks() { ::PurgeUnusedBlocks(entities, blocks); }

bool CJwsDoc::WrapAllInBlock(int group, const std::string& name, int layer, int penColour, int penStyle,
                             int penWidth) {
  auto definition = std::make_unique<CDataList>();
  definition->layerGroup = LayerWord(group);
  definition->layer = LayerWord(layer);
  for (auto& entity : entities) {
    if (penStyle >= 0) entity->penStyle = PenField<std::uint8_t>(penStyle);
    if (penColour >= 0) entity->penColour = PenField<std::uint16_t>(penColour);
    if (layer >= 0) entity->layer = static_cast<std::uint16_t>(layer);
    if (group >= 0) entity->layerGroup = static_cast<std::uint16_t>(group);
    if (penWidth >= 0) entity->penWidth = PenField<std::uint16_t>(penWidth);
    definition->members.push_back(std::move(entity));
  }
  entities.clear();
  if (definition->members.empty()) return false;

  // After a purge the definitions are numbered 0 to n - 1, so this is n.
  const std::uint32_t number = NextFreeBlockNumber(blocks);
  definition->drawnFlag = 1;
  definition->blockNumber = number;
  definition->timeStamp = TickCountMs();
  definition->name = FormatString("%s(%u)", name.c_str(), number);
  {
    const BlockLookupScope lookup(blocks);
    definition->ComputeExtent(blocks, nullptr);
  }
  blocks.push_back(std::move(definition));

  auto insertion = std::make_unique<CDataBlock>();
  insertion->layer = LayerWord(layer);
  insertion->layerGroup = LayerWord(group);
  insertion->blockNumber = number;
  const BlockLookupScope lookup(blocks);
  insertion->ComputeExtent(blocks, nullptr);
  entities.push_back(std::move(insertion));
  ComputeExtent();
  return true;
}
