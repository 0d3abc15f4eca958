#include "model/TakeoffCodes.h"

#include <algorithm>

#include "model/CData.h"
#include "model/CDataList.h"
#include "model/CJwwDoc.h"

std::uint32_t SunpouGroupCode::NextLinkNumber(const CJwwDoc& doc) {
  std::uint32_t largest = 0;
  const auto take = [&largest](std::uint32_t curve) {
    if (curve != kNoEquipmentNumber) largest = std::max(largest, curve);
  };
  for (const auto& e : doc.entities) take(e->curveNumber);
  for (const auto& definition : doc.blocks) take(definition->curveNumber);
  return LinkNumberAfter(largest);
}

std::string SunpouGroupCode::CountText(std::string_view text) {
  // "＊" multiplies as "×" does.
  const std::size_t at = std::min(text.find("×"), text.find("＊"));
  return at == std::string_view::npos ? std::string() : std::string(text.substr(at));
}
