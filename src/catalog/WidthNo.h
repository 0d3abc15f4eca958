#pragma once
/// One entry of the pen-number table.

#include <cstdint>
#include <string>
#include <vector>

/// What a pen number stands for: the item name, the display line width
/// given to a dimension's line part and the display colour number (palette
/// index) given to its text part, and the pen numbers of the simple items a
/// compound item (a refrigerant pair) consists of.  Linked numbers are
/// 16-bit pen numbers; the table keeps only their low 16 bits.
struct CWidthNo {
  std::string Name;
  std::uint16_t Width = 0;
  std::uint16_t ColorNo = 0;
  std::vector<std::uint32_t> Links;

  bool operator==(const CWidthNo&) const = default;
};
