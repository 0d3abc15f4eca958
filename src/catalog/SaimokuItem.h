#pragma once
/// One row of the sub-item table.

#include <cstdint>
#include <string>

/// A sub-item: an installation place and an insulation or painting kind,
/// with its colour number and the colour number of the same kind
/// at the first place (the base colour number).
struct CSaimokuItem {
  std::string PlaceCode;  ///< "A" to "H" in the built-in rows
  std::string PlaceName;
  std::string ItemCode;   ///< one character; case matters ("a" and "A" differ)
  std::string ItemName;
  std::int32_t ColorNo = 0;
  std::int32_t BaseColorNo = 0;

  bool operator==(const CSaimokuItem&) const = default;
};
