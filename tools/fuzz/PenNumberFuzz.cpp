// libFuzzer target over the pen-number tables: the first byte picks the
// form (even: the pen-table text a drawing carries as its memo, odd: the
// settings file "pipwidno.txt"); the rest is the text.  A table that reads
// is written as memo text and read again, which must give the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalog/PenNameWidthNoKikai.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  CPenNameWidthNoKikai table;
  if (data[0] % 2 == 0) {
    if (table.FromText(bytes) < 0) return 0;
  } else {
    if (!table.ReadBytes(bytes)) return 0;
  }
  const std::string text = table.ToText();
  CPenNameWidthNoKikai again;
  again.FromText(text);
  if (again.ToText() != text) std::abort();
  return 0;
}
