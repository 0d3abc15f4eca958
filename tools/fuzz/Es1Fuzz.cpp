// libFuzzer target over the wiring attribute file (".es1", the drawing's
// cable catalogue).  A file that reads is written and read again, which must
// give the same bytes; a file that does not read leaves the list as it was.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "catalog/CableList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CCableList cables;
  const std::string before = cables.ToBytes();
  std::string error;
  if (!cables.ReadFromBytes(bytes, &error)) {
    if (cables.ToBytes() != before) std::abort();
    return 0;
  }
  const std::string saved = cables.ToBytes();
  CCableList again;
  if (!again.ReadFromBytes(saved, &error)) std::abort();
  if (again.ToBytes() != saved) std::abort();
  return 0;
}
