// libFuzzer target over the riser presets file "keisoku.txt".  The table a
// file gives is written in the file form and read again over the built-in
// table, which must give the same file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "takeoff/RiserPresets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RiserPresets presets;
  presets.Read(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string written = presets.Write();
  RiserPresets again;
  again.Read(written);
  if (again.Write() != written) std::abort();
  return 0;
}
