// libFuzzer target over the environment files of the outside CAD program
// (".jwf"): their key=value lines and the pen colour lines taken from them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFile.h"
#include "model/CJwfText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput(data, size, "jww.jwf");
  CJwfText jwf;
  jwf.ReadFile(path);
  for (const CKeyValue& colour : jwf.PenColourLines())
    if (!colour.key.starts_with("LCOLLOR_")) std::abort();
  return 0;
}
