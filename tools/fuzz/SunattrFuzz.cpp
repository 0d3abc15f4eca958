// libFuzzer target over the takeoff attribute files: the first byte picks
// the file ("Sunattr.txt", "SunDattr.txt" or "SunEattr.txt"); the rest is
// its text.  What a file gives is saved and read again: from the second
// save on, the file no longer changes (the first may round numbers to six
// decimals and cut texts), unless a text begins or ends with a quote or a
// blank, which the settings format reads without them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzFile.h"
#include "model/CSunpouZokusei.h"
#include "platform/FileIo.h"
#include "toolbars/SunpouAttributeFiles.h"

namespace {

bool Edged(const std::string& text) {
  if (text.empty()) return false;
  for (char c : {text.front(), text.back()})
    if (c == '"' || c == '\'' || c == ' ' || c == '\t') return true;
  return false;
}

bool HasEdgedText(const CSunpouZokusei& r) {
  for (const std::string* text : {&r.FontName, &r.SenColorNo, &r.MojiColorNo, &r.Tani, &r.Shousuten, &r.Ketaika,
                                  &r.MojiLinkColorNo, &r.SunpouFontName1, &r.SunpouFontName2, &r.TachiagariH})
    if (Edged(*text)) return true;
  return false;
}

/// The record saved into a new file of that name, and its bytes.
std::string Saved(const CSunpouZokusei& record, SunpouFile file, const std::string& name) {
  const std::string path = fuzz::ScratchFolder() + "/" + name;
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  std::string bytes;
  if (!SaveSunpouFileAt(record, file, path) || !ReadWholeFile(path, &bytes, nullptr)) std::abort();
  return bytes;
}

CSunpouZokusei Loaded(SunpouFile file, const std::string& name) {
  CSunpouZokusei record = SunpouFileDefaults(file);
  if (!LoadSunpouFileAt(record, file, fuzz::ScratchFolder() + "/" + name)) std::abort();
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const auto file = static_cast<SunpouFile>(data[0] % 3);
  fuzz::WriteInput(data + 1, size - 1, "input.txt");
  Saved(Loaded(file, "input.txt"), file, "first.txt");
  const CSunpouZokusei second = Loaded(file, "first.txt");
  const std::string saved = Saved(second, file, "second.txt");
  if (HasEdgedText(second)) return 0;
  if (Saved(Loaded(file, "second.txt"), file, "third.txt") != saved) std::abort();
  return 0;
}
