// cp932-text IN OUT
//
// Writes the UTF-8 text file IN to OUT in code page 932, each line ended
// by CR LF, as the program's data files are read.  A line holding a
// character that code page 932 cannot hold is refused with its number, and
// OUT is then left as it was.

#include <cstdio>
#include <string>
#include <string_view>

#include "common/ToolUsage.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"

namespace {

constexpr const char* kUsage =
    "usage: cp932-text IN OUT\n"
    "Writes the UTF-8 text file IN to OUT in code page 932 with CR LF line ends.\n";

}  // namespace

int main(int argc, char** argv) {
  std::string paths[2];
  int given = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (tool::IsHelp(arg)) return tool::Help(kUsage);
    if (tool::IsOption(arg) || given == 2) return tool::Refuse("cp932-text", arg, kUsage);
    paths[given++] = arg;
  }
  if (given != 2) return tool::Refuse("cp932-text", "", kUsage);
  std::string text, error;
  if (!ReadWholeFile(paths[0], &text, &error)) {
    std::fprintf(stderr, "cp932-text: %s\n", error.c_str());
    return 1;
  }
  std::string out;
  int number = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + at, end - at);
    if (line.ends_with('\r')) line.remove_suffix(1);
    ++number;
    const std::string missing = Cp932MissingCharacters(line);
    if (!missing.empty()) {
      std::fprintf(stderr, "cp932-text: %s:%d: code page 932 cannot hold %s\n", paths[0].c_str(), number,
                   missing.c_str());
      return 1;
    }
    out += Utf8ToCp932(line);
    out += "\r\n";
    at = end + 1;
  }
  if (!WriteFileAtomic(paths[1], out, &error)) {
    std::fprintf(stderr, "cp932-text: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
