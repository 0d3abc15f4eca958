// Placing the copy buffer: the entities with the block definitions they
// need, under block numbers of the drawing's own.

#include <algorithm>

#include "model/BlockNumbers.h"
#include "model/CDataList.h"
#include "model/CTORMELINDoc.h"

namespace {

const CDataList* FirstDefinition(const BlockList& blocks, std::uint32_t number) {
  for (const auto& definition : blocks)
    if (definition->blockNumber == number) return definition.get();
  return nullptr;
}

/// Every number the buffer's entities refer to, directly or through the
/// buffer's definitions, in the order met.
std::vector<std::uint32_t> ReferencedNumbers(const CopyBufferContents& buffer) {
  std::vector<std::uint32_t> numbers;
  for (const auto& entity : buffer.entities) entity->CollectBlockNumbers(numbers, buffer.blocks);
  // The list grows while it is walked: each definition adds what it uses.
  for (std::size_t i = 0; i < numbers.size(); ++i)
    if (const CDataList* definition = FirstDefinition(buffer.blocks, numbers[i]))
      definition->CollectBlockNumbers(numbers, buffer.blocks);
  return numbers;
}

/// True when every definition an earlier placement added is still in the
/// drawing under its number.
bool ImportsStillThere(const CopyBufferContents& buffer, const BlockList& blocks,
                       const std::vector<std::uint32_t>& needed) {
  if (buffer.imported.empty()) return false;
  for (std::uint32_t number : needed) {
    if (!FirstDefinition(buffer.blocks, number)) continue;  // dangling in the buffer itself
    const auto record = std::find_if(buffer.imported.begin(), buffer.imported.end(),
                                     [number](const auto& r) { return r.bufferNumber == number; });
    if (record == buffer.imported.end()) return false;
    const CDataList* there = FirstDefinition(blocks, record->documentNumber);
    if (!there || there->name != record->name || there->timeStamp != record->timeStamp ||
        there->members.size() != record->memberCount)
      return false;
  }
  return true;
}

}  // namespace

int CTORMELINDoc::PlaceCopyBuffer(double x, double y, const PasteOptions& options) {
  CopyBufferContents& buffer = copyBuffer;
  if (buffer.entities.empty()) return 0;
  EditScope edit(*this);

  auto overrides = [&](CData& entity) {
    if (options.toWriteGroup) entity.layerGroup = WriteLayerGroup();
    if (options.toWriteLayer) entity.layer = WriteLayer();
    if (options.penColour >= 0) entity.penColour = static_cast<std::uint16_t>(options.penColour);
    if (options.penStyle >= 0) entity.penStyle = static_cast<std::uint8_t>(options.penStyle);
  };

  const std::vector<std::uint32_t> needed = ReferencedNumbers(buffer);
  std::vector<std::uint32_t> present, dangling;
  for (std::uint32_t number : needed)
    (FirstDefinition(buffer.blocks, number) ? present : dangling).push_back(number);

  if (!ImportsStillThere(buffer, blocks, needed) && !present.empty()) {
    buffer.imported.clear();
    const std::vector<std::uint32_t> free = FreeBlockNumbers(blocks, present.size());
    std::vector<BlockRenumbering> table;
    for (std::size_t i = 0; i < present.size() && i < free.size(); ++i)
      table.push_back(BlockRenumbering{free[i], present[i]});
    BlockList added;
    for (const BlockRenumbering& pair : table) {
      auto copy = std::make_unique<CDataList>(*FirstDefinition(buffer.blocks, pair.oldNumber));
      overrides(*copy);
      added.push_back(std::move(copy));
    }
    // The copies' own numbers and their members' insertions together, once;
    // members that show a definition the buffer lacks show nothing.
    std::vector<BlockRenumbering> withDangling = table;
    for (std::uint32_t number : dangling) withDangling.push_back(BlockRenumbering{kNoBlockNumber, number});
    for (const auto& definition : added) definition->RenumberBlocks(withDangling, added);
    for (std::size_t i = 0; i < added.size(); ++i) {
      const CDataList& definition = *added[i];
      buffer.imported.push_back(CopyBufferContents::ImportedBlock{table[i].oldNumber, definition.blockNumber,
                                                                  definition.name, definition.timeStamp,
                                                                  definition.members.size()});
      blocks.push_back(std::move(added[i]));
    }
    edit.MarkChanged();
  }

  std::vector<BlockRenumbering> table;
  for (const auto& record : buffer.imported) table.push_back(BlockRenumbering{record.documentNumber, record.bufferNumber});
  // Insertions the buffer cannot show keep showing nothing, rather than
  // whatever definition of the drawing has their number.
  for (std::uint32_t number : dangling) table.push_back(BlockRenumbering{kNoBlockNumber, number});

  int placed = 0;
  for (const auto& source : buffer.entities) {
    std::unique_ptr<CData> entity = source->Clone();
    overrides(*entity);
    entity->RenumberBlocks(table, blocks);
    entity->Transform(0.0, 0.0, x, y, options.scaleX, options.scaleY, options.angleRad);
    entity->SetSelected(1);
    entity->ComputeExtent(blocks, nullptr);
    entities.push_back(std::move(entity));
    ++placed;
  }
  edit.MarkChanged();
  return placed;  // the scope commits: one undo level for the placement
}
