// libFuzzer target over the exceptions file "ExText.txt" of the character
// width conversion: its lines become the list's items for every mode, and
// the exceptions of the items are taken.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzFile.h"
#include "prompts/TextToolDialogs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput(data, size, "ExText.txt");
  std::vector<std::string> lines;
  if (!ReadExceptionFile(path, lines)) return 0;
  for (const std::string& line : lines)
    if (line.empty()) std::abort();
  for (int mode = 0; mode < 4; ++mode) {
    const std::vector<std::string> items = ExceptionListItems(mode, lines);
    if (items.size() < lines.size()) std::abort();
    (void)ExceptionsOfItems(items);
  }
  return 0;
}
