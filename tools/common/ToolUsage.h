#pragma once
/// Command-line conventions shared by the small tools: "--help" (or "-h")
/// prints the usage on standard output and ends with 0; any other argument
/// that starts with "-" and that the tool does not know is refused with the
/// usage on standard error and exit code 2 (a file whose name starts with
/// "-" is given as "./-x").

#include <cstdio>
#include <string_view>

namespace tool {

inline constexpr int kUsageError = 2;

inline bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

/// An argument that looks like an option ("-x", "--x"; "-" alone is not).
inline bool IsOption(std::string_view arg) { return arg.size() > 1 && arg.front() == '-'; }

/// Prints the usage for --help; returns the exit code 0.
inline int Help(const char* usage) {
  std::fputs(usage, stdout);
  return 0;
}

/// Reports a wrong command line (an unknown option when `arg` is one, a
/// missing or extra argument otherwise) with the usage; returns 2.
inline int Refuse(const char* tool, std::string_view arg, const char* usage) {
  if (IsOption(arg))
    std::fprintf(stderr, "%s: unknown option %.*s\n", tool, static_cast<int>(arg.size()), arg.data());
  std::fputs(usage, stderr);
  return kUsageError;
}

}  // namespace tool
