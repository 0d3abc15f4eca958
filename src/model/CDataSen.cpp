/*
 * Copies a line whole, or only through `CopyAttributes` when the source is another kind.
 */
#include "model/CDataSen.h"

std::unique_ptr<CData> CDataSen::Clone() const { return std::make_unique<CDataSen>(*this); }

void CDataSen::Assign(const CData& other) {
  if (const auto* same = dynamic_cast<const CDataSen*>(&other))
    *this = *same;
  else
    CopyAttributes(other);
}
