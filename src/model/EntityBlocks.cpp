// Block-number offsets, collection and copying of referenced block definitions.
//
// These walk the entity structure only (a definition's own members), never
// from an insertion into the definition it shows, so they visit every
// entity once and cannot loop on a block that refers to itself.  Nested
// definitions inside definitions are bounded by the archive reader.

#include <algorithm>

#include "model/CDataBlock.h"
#include "model/CDataList.h"

void CData::OffsetBlockNumbers(std::uint32_t /*delta*/, const BlockList& /*blocks*/) {}
void CData::CollectBlockNumbers(std::vector<std::uint32_t>& /*numbers*/, const BlockList& /*blocks*/) const {}
void CData::CopyIfReferenced(const std::vector<std::uint32_t>& /*numbers*/, BlockList& /*target*/,
                             const BlockList& /*blocks*/) const {}

void CDataBlock::OffsetBlockNumbers(std::uint32_t delta, const BlockList& /*blocks*/) { blockNumber += delta; }

void CDataBlock::CollectBlockNumbers(std::vector<std::uint32_t>& numbers, const BlockList& /*blocks*/) const {
  if (std::find(numbers.begin(), numbers.end(), blockNumber) == numbers.end()) numbers.push_back(blockNumber);
}

void CDataList::OffsetBlockNumbers(std::uint32_t delta, const BlockList& blocks) {
  blockNumber += delta;
  for (const auto& member : members) member->OffsetBlockNumbers(delta, blocks);
}

void CDataList::CollectBlockNumbers(std::vector<std::uint32_t>& numbers, const BlockList& blocks) const {
  // The definition's own number is not a reference.
  for (const auto& member : members) member->CollectBlockNumbers(numbers, blocks);
}

void CDataList::CopyIfReferenced(const std::vector<std::uint32_t>& numbers, BlockList& target,
                                 const BlockList& /*blocks*/) const {
  if (std::find(numbers.begin(), numbers.end(), blockNumber) == numbers.end()) return;
  target.push_back(std::make_unique<CDataList>(*this));
}
