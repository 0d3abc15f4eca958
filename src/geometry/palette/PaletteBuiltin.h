#pragma once
/// The built-in palette list, one row per entry in
/// src/resources/tables/palette.tsv (generated into C++ at build time).

#include <cstdint>

struct BuiltinPaletteEntry {
  const char* name;     ///< UTF-8, exactly as shown and written to the palette file
  std::uint32_t color;  ///< COLORREF 0x00BBGGRR
};

inline constexpr int kBuiltinPaletteCount = 878;

extern const BuiltinPaletteEntry kBuiltinPalette[kBuiltinPaletteCount];
