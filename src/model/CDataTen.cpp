/*
 * Clones a point whole; assigning from another entity kind goes through CopyAttributes instead.
 */
#include "model/CDataTen.h"

std::unique_ptr<CData> CDataTen::Clone() const { return std::make_unique<CDataTen>(*this); }

void CDataTen::Assign(const CData& other) {
  if (const auto* same = dynamic_cast<const CDataTen*>(&other))
    *this = *same;
  else
    CopyAttributes(other);
}
