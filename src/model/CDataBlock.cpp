#include "model/CDataBlock.h"

std::unique_ptr<CData> CDataBlock::Clone() const { return std::make_unique<CDataBlock>(*this); }

void CDataBlock::Assign(const CData& other) {
  if (const auto* same = dynamic_cast<const CDataBlock*>(&other))
    *this = *same;
  else
    CopyAttributes(other);
}

void CDataBlock::RenumberBlocks(const std::vector<BlockRenumbering>& table, const BlockList& /*blocks*/) {
  // The first matching pair wins, so a number is replaced at most once even
  // when its new value is itself an old value further down the table.
  for (const BlockRenumbering& pair : table) {
    if (pair.oldNumber == blockNumber) {
      blockNumber = pair.newNumber;
      return;
    }
  }
}
