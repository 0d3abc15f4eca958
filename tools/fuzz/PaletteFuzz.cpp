// libFuzzer target over the palette file, as the palette reads it and as
// the palette editor reads it.  What a file gives is written in the file
// form and read again, which must give the same entries.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalog/edit/PaletteRows.h"
#include "geometry/palette/TDPalette.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TDPalette palette(false);
  palette.FromFileText(bytes);
  const std::string saved = palette.ToFileText();
  TDPalette again(false);
  again.FromFileText(saved);
  if (again.ToFileText() != saved) std::abort();

  PaletteRows rows;
  rows.FromFileText(bytes);
  for (int r = 0; r < rows.Count(); ++r)
    if (rows.Row(r).color > 0xFFFFFFu) std::abort();
  return 0;
}
