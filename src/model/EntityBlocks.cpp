// Block-number offsets, collection and copying of referenced block definitions.

#include "model/CDataBlock.h"
#include "model/CDataList.h"

void CData::OffsetBlockNumbers(std::uint32_t /*delta*/, const BlockList& /*blocks*/) {}
void CData::CollectBlockNumbers(std::vector<std::uint32_t>& /*numbers*/, const BlockList& /*blocks*/) const {}
void CData::CopyIfReferenced(const std::vector<std::uint32_t>& /*numbers*/, BlockList& /*target*/,
                             const BlockList& /*blocks*/) const {}

void CDataBlock::OffsetBlockNumbers(std::uint32_t /*delta*/, const BlockList& /*blocks*/) {}
void CDataBlock::CollectBlockNumbers(std::vector<std::uint32_t>& /*numbers*/, const BlockList& /*blocks*/) const {}

void CDataList::OffsetBlockNumbers(std::uint32_t /*delta*/, const BlockList& /*blocks*/) {}
void CDataList::CollectBlockNumbers(std::vector<std::uint32_t>& /*numbers*/, const BlockList& /*blocks*/) const {}
void CDataList::CopyIfReferenced(const std::vector<std::uint32_t>& /*numbers*/, BlockList& /*target*/,
                                 const BlockList& /*blocks*/) const {}
