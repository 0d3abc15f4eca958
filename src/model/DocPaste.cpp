// Placing the copy buffer: the entities with the block definitions they
// need, under block numbers of the drawing's own.

#include <unordered_map>
#include <unordered_set>

#include "model/BlockNumbers.h"
#include "model/CDataBlock.h"
#include "model/CDataList.h"
#include "model/CTORMELINDoc.h"

namespace {

// A buffer may hold any number of definitions and insertions; definitions
// are found through lookup scopes, so that a placement takes linear time.

/// Every number the buffer's entities refer to, directly or through the
/// buffer's definitions, in the order met.
std::vector<std::uint32_t> ReferencedNumbers(const CopyBufferContents& buffer) {
  std::vector<std::uint32_t> numbers;
  std::unordered_set<std::uint32_t> seen;
  CollectNewBlockNumbers(buffer.entities, numbers, seen);
  // The list grows while it is walked: each definition adds what it uses.
  for (std::size_t i = 0; i < numbers.size(); ++i)
    if (const CDataList* definition = FirstDefinitionNumbered(buffer.blocks, numbers[i]))
      CollectNewBlockNumbers(definition->members, numbers, seen);
  return numbers;
}

/// True when every definition an earlier placement added is still in the
/// drawing under its number.
bool ImportsStillThere(const CopyBufferContents& buffer, const BlockList& blocks,
                       const std::vector<std::uint32_t>& needed) {
  if (buffer.imported.empty()) return false;
  std::unordered_map<std::uint32_t, const CopyBufferContents::ImportedBlock*> records;
  for (const auto& record : buffer.imported) records.emplace(record.bufferNumber, &record);
  const BlockLookupScope lookup(blocks);
  for (std::uint32_t number : needed) {
    if (!FirstDefinitionNumbered(buffer.blocks, number)) continue;  // dangling in the buffer itself
    const auto record = records.find(number);
    if (record == records.end()) return false;
    const CDataList* there = FirstDefinitionNumbered(blocks, record->second->documentNumber);
    if (!there || there->name != record->second->name || there->timeStamp != record->second->timeStamp ||
        there->members.size() != record->second->memberCount)
      return false;
  }
  return true;
}

}  // namespace

void CTORMELINDoc::TakeCopyBufferDefinitionsAsOwn() {
  CopyBufferContents& buffer = copyBuffer;
  buffer.imported.clear();
  const BlockLookupScope lookup(blocks);
  for (const auto& definition : buffer.blocks) {
    const CDataList* there = FirstDefinitionNumbered(blocks, definition->blockNumber);
    if (!there || there->name != definition->name || there->timeStamp != definition->timeStamp ||
        there->members.size() != definition->members.size())
      continue;
    buffer.imported.push_back(CopyBufferContents::ImportedBlock{definition->blockNumber, definition->blockNumber,
                                                                definition->name, definition->timeStamp,
                                                                definition->members.size()});
  }
}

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

  const BlockLookupScope bufferLookup(buffer.blocks);
  const std::vector<std::uint32_t> needed = ReferencedNumbers(buffer);
  std::vector<std::uint32_t> present, dangling;
  for (std::uint32_t number : needed)
    (FirstDefinitionNumbered(buffer.blocks, number) ? present : dangling).push_back(number);

  if (!ImportsStillThere(buffer, blocks, needed) && !present.empty()) {
    buffer.imported.clear();
    const std::vector<std::uint32_t> free = FreeBlockNumbers(blocks, present.size());
    std::vector<BlockRenumbering> table;
    for (std::size_t i = 0; i < present.size() && i < free.size(); ++i)
      table.push_back(BlockRenumbering{free[i], present[i]});
    BlockList added;
    for (const BlockRenumbering& pair : table) {
      auto copy = std::make_unique<CDataList>(*FirstDefinitionNumbered(buffer.blocks, pair.oldNumber));
      overrides(*copy);
      added.push_back(std::move(copy));
    }
    // The copies' own numbers and their members' insertions together, once;
    // members that show a definition the buffer lacks show nothing.
    std::vector<BlockRenumbering> withDangling = table;
    for (std::uint32_t number : dangling) withDangling.push_back(BlockRenumbering{kNoBlockNumber, number});
    EntityList none;
    RenumberBlocks(none, added, withDangling);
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

  EntityList copies;
  copies.reserve(buffer.entities.size());
  for (const auto& source : buffer.entities) copies.push_back(source->Clone());
  BlockList noDefinitions;
  RenumberBlocks(copies, noDefinitions, table);

  int placed = 0;
  entities.reserve(entities.size() + copies.size());
  const BlockLookupScope lookup(blocks);
  for (auto& entity : copies) {
    overrides(*entity);
    entity->Transform(0.0, 0.0, x, y, options.scaleX, options.scaleY, options.angleRad);
    entity->SetSelected(1);
    entity->ComputeExtent(blocks, nullptr);
    entities.push_back(std::move(entity));
    ++placed;
  }
  edit.MarkChanged();
  return placed;  // the scope commits: one undo level for the placement
}
