#pragma once
/// Block numbers over a pair of lists (entities and definitions) as both
/// document classes hold them: which numbers are referred to, the purge
/// that drops unused definitions and numbers the rest from 0, and numbers
/// for new definitions.
///
/// Invariant kept by every operation here: an insertion refers to the same
/// definition (the first one with its number) before and after.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/EntityTypes.h"

/// The number that insertions without a definition are given, so that no
/// definition added later is shown in their place; never handed out for a
/// new definition.
inline constexpr std::uint32_t kNoBlockNumber = 0xFFFFFFFFu;

/// Every block number that an insertion refers to, in the entity list or
/// among the members of any definition, each once, in the order met.
std::vector<std::uint32_t> CollectBlockNumbers(const EntityList& entities, const BlockList& blocks);

/// Appends to `numbers` every number an insertion of `list` refers to (also
/// inside definitions among the entities) that `seen` does not hold yet,
/// in the order met, and adds it to `seen`.
void CollectNewBlockNumbers(const EntityList& list, std::vector<std::uint32_t>& numbers,
                            std::unordered_set<std::uint32_t>& seen);

/// Appends to `target` a clone of every definition whose number is in
/// `numbers`, in the order of `blocks`.
void CopyReferencedBlocks(const BlockList& blocks, const std::vector<std::uint32_t>& numbers, BlockList& target);

/// `CData::RenumberBlocks` on every entity, then on every definition.
void RenumberBlocks(EntityList& entities, BlockList& blocks, const std::vector<BlockRenumbering>& table);

/// Drops every definition that no insertion refers to (a definition used
/// only from inside an unused one stays) and numbers the rest 0 to n - 1
/// in list order, the insertions following.  An insertion whose number no
/// definition has is given `kNoBlockNumber`.  Nothing happens without
/// definitions.
void PurgeUnusedBlocks(EntityList& entities, BlockList& blocks);

/// `count` numbers that no definition of `blocks` has and that are not
/// `kNoBlockNumber`, ascending: above the largest number in use, or, when
/// the range above it is too small, the lowest unused ones.
std::vector<std::uint32_t> FreeBlockNumbers(const BlockList& blocks, std::size_t count);

/// The first number of `FreeBlockNumbers(blocks, 1)`: the largest number in
/// use + 1, 0 for no definitions.
std::uint32_t NextFreeBlockNumber(const BlockList& blocks);

/// While it lives, an insertion drawn, measured, picked or queried against
/// `blocks` on this thread finds the definitions of its number through a
/// table rather than a walk over the whole list: a drawing of a hundred
/// thousand definitions may hold as many insertions.  Opened around a pass
/// over many insertions; the list must keep its definitions and their
/// numbers while the scope lives (a list whose length changed is walked
/// again).  Scopes nest.
class BlockLookupScope {
 public:
  explicit BlockLookupScope(const BlockList& blocks);
  ~BlockLookupScope();
  BlockLookupScope(const BlockLookupScope&) = delete;
  BlockLookupScope& operator=(const BlockLookupScope&) = delete;

  /// The positions in `blocks` of the definitions with the number, in list
  /// order; null when no scope for `blocks` is open (the caller walks the
  /// list then).
  static const std::vector<std::size_t>* Find(const BlockList& blocks, std::uint32_t number);

 private:
  const BlockList* blocks_;
  std::size_t size_;
  std::unordered_map<std::uint32_t, std::vector<std::size_t>> byNumber_;
};

/// True when the definition at `position` of `blocks` has the number.
bool DefinitionHasNumber(const BlockList& blocks, std::size_t position, std::uint32_t number);

/// Calls `visit(position)` for each definition of `blocks` numbered
/// `number`, in list order, until it returns false: through an open
/// `BlockLookupScope` of the list, else by a walk over it.
template <class Visit>
void ForEachDefinitionNumbered(const BlockList& blocks, std::uint32_t number, Visit&& visit) {
  if (const std::vector<std::size_t>* positions = BlockLookupScope::Find(blocks, number)) {
    for (const std::size_t k : *positions)
      if (!visit(k)) return;
    return;
  }
  for (std::size_t k = 0; k < blocks.size(); ++k)
    if (DefinitionHasNumber(blocks, k, number) && !visit(k)) return;
}

/// The first definition of `blocks` with the number (the one an insertion
/// shows); null when there is none.
CDataList* FirstDefinitionNumbered(const BlockList& blocks, std::uint32_t number);
