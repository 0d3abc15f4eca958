#include "model/BlockNumbers.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "model/CData.h"
#include "model/CDataBlock.h"
#include "model/CDataList.h"

namespace {

// The walks over whole lists below do what the entities' own block-number
// operations do, but look numbers up in hashed sets: a file may hold
// hundreds of thousands of insertions of distinct numbers, and a linear
// search per insertion would then take minutes.

using NumberMap = std::unordered_map<std::uint32_t, std::uint32_t>;

void Renumber(std::uint32_t& number, const NumberMap& map) {
  const auto it = map.find(number);
  if (it != map.end()) number = it->second;
}

void RenumberList(const EntityList& list, const NumberMap& map) {
  for (const auto& entity : list) {
    if (auto* insertion = dynamic_cast<CDataBlock*>(entity.get())) {
      Renumber(insertion->blockNumber, map);
    } else if (auto* definition = dynamic_cast<CDataList*>(entity.get())) {
      Renumber(definition->blockNumber, map);
      RenumberList(definition->members, map);
    }
  }
}

}  // namespace

void CollectNewBlockNumbers(const EntityList& list, std::vector<std::uint32_t>& numbers,
                            std::unordered_set<std::uint32_t>& seen) {
  for (const auto& entity : list) {
    if (const auto* insertion = dynamic_cast<const CDataBlock*>(entity.get())) {
      if (seen.insert(insertion->blockNumber).second) numbers.push_back(insertion->blockNumber);
    } else if (const auto* definition = dynamic_cast<const CDataList*>(entity.get())) {
      CollectNewBlockNumbers(definition->members, numbers, seen);
    }
  }
}

std::vector<std::uint32_t> CollectBlockNumbers(const EntityList& entities, const BlockList& blocks) {
  std::vector<std::uint32_t> numbers;
  std::unordered_set<std::uint32_t> seen;
  CollectNewBlockNumbers(entities, numbers, seen);
  for (const auto& definition : blocks) CollectNewBlockNumbers(definition->members, numbers, seen);
  return numbers;
}

void CopyReferencedBlocks(const BlockList& blocks, const std::vector<std::uint32_t>& numbers, BlockList& target) {
  for (const auto& definition : blocks) definition->CopyIfReferenced(numbers, target, blocks);
}

void RenumberBlocks(EntityList& entities, BlockList& blocks, const std::vector<BlockRenumbering>& table) {
  // The first pair of a number wins, as in the entities' own renumbering.
  NumberMap map;
  map.reserve(table.size());
  for (const BlockRenumbering& pair : table) map.emplace(pair.oldNumber, pair.newNumber);
  RenumberList(entities, map);
  for (const auto& definition : blocks) {
    Renumber(definition->blockNumber, map);
    RenumberList(definition->members, map);
  }
}

void PurgeUnusedBlocks(EntityList& entities, BlockList& blocks) {
  if (blocks.empty()) return;
  std::vector<std::uint32_t> used = CollectBlockNumbers(entities, blocks);
  std::sort(used.begin(), used.end());
  std::unordered_set<std::uint32_t> defined;
  for (const auto& definition : blocks) defined.insert(definition->blockNumber);

  // The kept definitions are moved rather than cloned; the order stays.
  BlockList kept;
  kept.reserve(blocks.size());
  for (auto& definition : blocks)
    if (std::binary_search(used.begin(), used.end(), definition->blockNumber)) kept.push_back(std::move(definition));
  blocks = std::move(kept);

  // Every old number is replaced at once through one table, so a new number
  // that equals a later old one is never replaced a second time.
  std::vector<BlockRenumbering> table;
  table.reserve(blocks.size());
  for (std::size_t i = 0; i < blocks.size(); ++i)
    table.push_back(BlockRenumbering{static_cast<std::uint32_t>(i), blocks[i]->blockNumber});
  // A number no definition had must not come to name a kept one.
  for (std::uint32_t number : used)
    if (!defined.contains(number)) table.push_back(BlockRenumbering{kNoBlockNumber, number});
  RenumberBlocks(entities, blocks, table);
}

std::vector<std::uint32_t> FreeBlockNumbers(const BlockList& blocks, std::size_t count) {
  std::vector<std::uint32_t> numbers;
  numbers.reserve(count);
  std::uint64_t next = 0;
  std::uint32_t largest = 0;
  if (!blocks.empty()) {
    for (const auto& definition : blocks) largest = std::max(largest, definition->blockNumber);
    next = std::uint64_t{largest} + 1;
  }
  constexpr std::uint64_t kLast = kNoBlockNumber - 1;
  while (numbers.size() < count && next <= kLast) numbers.push_back(static_cast<std::uint32_t>(next++));
  if (numbers.size() == count) return numbers;

  // A file used numbers up to the top of the range: take the gaps below.
  std::unordered_set<std::uint32_t> inUse;
  for (const auto& definition : blocks) inUse.insert(definition->blockNumber);
  std::vector<std::uint32_t> low;
  for (std::uint64_t n = 0; n < largest && low.size() + numbers.size() < count; ++n)
    if (!inUse.contains(static_cast<std::uint32_t>(n))) low.push_back(static_cast<std::uint32_t>(n));
  low.insert(low.end(), numbers.begin(), numbers.end());
  return low;
}

std::uint32_t NextFreeBlockNumber(const BlockList& blocks) {
  const std::vector<std::uint32_t> numbers = FreeBlockNumbers(blocks, 1);
  return numbers.empty() ? 0 : numbers.front();
}

namespace {

std::vector<const BlockLookupScope*>& LookupScopes() {
  thread_local std::vector<const BlockLookupScope*> scopes;
  return scopes;
}

}  // namespace

BlockLookupScope::BlockLookupScope(const BlockList& blocks) : blocks_(&blocks), size_(blocks.size()) {
  byNumber_.reserve(blocks.size());
  for (std::size_t k = 0; k < blocks.size(); ++k) byNumber_[blocks[k]->blockNumber].push_back(k);
  LookupScopes().push_back(this);
}

BlockLookupScope::~BlockLookupScope() { LookupScopes().pop_back(); }

const std::vector<std::size_t>* BlockLookupScope::Find(const BlockList& blocks, std::uint32_t number) {
  static const std::vector<std::size_t> kNone;
  const auto& scopes = LookupScopes();
  for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
    const BlockLookupScope& scope = **it;
    if (scope.blocks_ != &blocks || scope.size_ != blocks.size()) continue;
    const auto found = scope.byNumber_.find(number);
    return found == scope.byNumber_.end() ? &kNone : &found->second;
  }
  return nullptr;
}

bool DefinitionHasNumber(const BlockList& blocks, std::size_t position, std::uint32_t number) {
  return blocks[position]->blockNumber == number;
}

CDataList* FirstDefinitionNumbered(const BlockList& blocks, std::uint32_t number) {
  CDataList* found = nullptr;
  ForEachDefinitionNumbered(blocks, number, [&](std::size_t k) {
    found = blocks[k].get();
    return false;
  });
  return found;
}
