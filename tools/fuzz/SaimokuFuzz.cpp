// libFuzzer target over the sub-item file "saimoku1.txt".  The rows read
// are written in the file form and read again, which must give the same
// file (a line end inside a field is written as a blank, so the rows
// themselves may differ in those).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/PenNameColorNoKikai.h"
#include "platform/Cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CPenNameColorNoKikai table;
  if (!table.ReadBytes(bytes)) return 0;
  const std::vector<std::string> lines = table.FileLines();
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  CPenNameColorNoKikai again;
  if (!again.ReadBytes(Utf8ToCp932(text))) std::abort();
  if (again.FileLines() != lines) std::abort();
  return 0;
}
