// jwwdump FILE [--summary] [--save OUT]
//
// Reads a JWW drawing and prints its version, header summary, entity counts
// and one line per entity (with --summary, no entity lines: the time is
// then the reading's).  With --save the drawing is written back to OUT
// as version 700 with its embedded pictures (unpacked into a temporary
// image folder that is removed at the end).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/ToolUsage.h"
#include "model/CJwwDoc.h"
#include "model/JwwDump.h"
#include "platform/FileIo.h"

namespace {

constexpr const char* kUsage =
    "usage: jwwdump FILE [--summary] [--save OUT]\n"
    "Lists a JWW drawing: version, header, entity counts and one line per entity.\n"
    "  --summary   leaves out the entity lines (header, counts, block definitions)\n"
    "  --save OUT  also writes the drawing to OUT as version 700\n"
    "  --help      shows this text\n";

}  // namespace

int main(int argc, char** argv) {
  ReportFileSizeLimitAsWriteError();
  std::string input, output;
  bool summary = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (tool::IsHelp(arg)) return tool::Help(kUsage);
    if (arg == "--summary") {
      summary = true;
    } else if (arg == "--save") {
      if (i + 1 == argc) return tool::Refuse("jwwdump", "", kUsage);
      output = argv[++i];
    } else if (input.empty() && !tool::IsOption(arg)) {
      input = arg;
    } else {
      return tool::Refuse("jwwdump", arg, kUsage);
    }
  }
  if (input.empty()) return tool::Refuse("jwwdump", "", kUsage);
  ScratchFolder scratch("jwwdump");
  const std::string& folder = scratch.Path();

  CJwwDoc doc;
  doc.imageFolder = folder;
  std::string error;
  if (!doc.ReadJwwFile(input, &error)) {
    std::fprintf(stderr, "jwwdump: %s\n", error.c_str());
    return 1;
  }
  std::printf("file: %s\n", input.c_str());
  std::fputs((summary ? DumpJwwSummary(doc) : DumpJwwDocument(doc)).c_str(), stdout);
  if (!folder.empty()) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".gz") std::printf("picture: %s\n", entry.path().filename().c_str());
    }
  }
  for (const std::string& problem : doc.imageSectionProblems) std::printf("picture problem: %s\n", problem.c_str());
  if (!output.empty()) {
    if (!doc.WriteJwwFile(output, &error)) {
      std::fprintf(stderr, "jwwdump: %s\n", error.c_str());
      return 1;
    }
    std::printf("saved: %s (version 700)\n", output.c_str());
  }
  return 0;
}
