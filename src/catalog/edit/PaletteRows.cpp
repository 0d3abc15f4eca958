/*
 * Keeps the rows of a palette table, each a name and a 24-bit colour, and moves them between the
 * palette file's text, fixed colour sets, a drawing's pens and a TDPalette. Both loaders go
 * through FromFileText, and both savers write what ToFileText gives. The Fill methods all go
 * through Set, which ignores rows that do not exist, so they change present rows but never add
 * one; the rows must be loaded first. ApplyTo then copies them into a palette.
 */
#include "catalog/edit/PaletteRows.h"

#include <array>

#include "geometry/palette/PaletteBuiltin.h"
#include "geometry/palette/TDPalette.h"
#include "geometry/util/Csv.h"
#include "geometry/util/Messages.h"
#include "geometry/util/NumberFormat.h"
#include "platform/Cp932.h"
#include "geometry/util/Paths.h"
#include "platform/FileIo.h"

namespace {

constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

// Red lies in the lowest byte and blue in the third: Rgb(255, 0, 128) is 0x8000FF. Each part must
// be 0 to 255, or it would spill into its neighbour.
constexpr std::uint32_t Rgb(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16;
}

struct FixedEntry {
  const char* name;
  std::uint32_t color;
};

// The position in the array is the row that gets the entry, so the order matters; entry 0 is the
// background.
constexpr std::array<FixedEntry, 13> kWhiteBackground = {{{"white", Rgb(255, 255, 255)},
                                                          {"green75blue75", Rgb(0, 192, 192)},
                                                          {"black", Rgb(0, 0, 0)},
                                                          {"green75", Rgb(0, 192, 0)},
                                                          {"red75green75", Rgb(192, 192, 0)},
                                                          {"red75blue75", Rgb(192, 0, 192)},
                                                          {"blue", Rgb(0, 0, 255)},
                                                          {"green50blue50", Rgb(0, 128, 128)},
                                                          {"redblue50", Rgb(255, 0, 128)},
                                                          {"gray", Rgb(192, 192, 192)},
                                                          {"pink50", Rgb(255, 128, 255)},
                                                          {"pink", Rgb(255, 0, 255)},
                                                          {"red", Rgb(255, 0, 0)}}};
// Entry 12 of the black-background set is named "red" but is cyan, as the
// set has always been: drawings made with it show that colour.
constexpr std::array<FixedEntry, 13> kBlackBackground = {{{"black", Rgb(0, 0, 0)},
                                                          {"cyan", Rgb(0, 255, 255)},
                                                          {"white", Rgb(255, 255, 255)},
                                                          {"green", Rgb(0, 255, 0)},
                                                          {"yellow", Rgb(255, 255, 0)},
                                                          {"magenta", Rgb(192, 0, 192)},
                                                          {"blue", Rgb(32, 32, 255)},
                                                          {"green50", Rgb(0, 128, 128)},
                                                          {"red75", Rgb(160, 0, 0)},
                                                          {"gray", Rgb(128, 128, 128)},
                                                          {"pink50", Rgb(192, 128, 128)},
                                                          {"pink", Rgb(255, 0, 200)},
                                                          {"red", Rgb(0, 255, 255)}}};
// Names may repeat, as "red" does at entries 8 and 12; rows are found by position, not by name.
constexpr std::array<FixedEntry, 13> kPrint = {{{"white", Rgb(255, 255, 255)},
                                                {"cyan", Rgb(0, 255, 255)},
                                                {"black", Rgb(0, 0, 0)},
                                                {"green", Rgb(0, 255, 0)},
                                                {"yellow", Rgb(255, 255, 0)},
                                                {"magenta", Rgb(255, 0, 255)},
                                                {"blue", Rgb(0, 0, 255)},
                                                {"green50", Rgb(0, 128, 128)},
                                                {"red", Rgb(255, 0, 0)},
                                                {"gray", Rgb(192, 192, 192)},
                                                {"pink50", Rgb(255, 128, 255)},
                                                {"pink", Rgb(255, 0, 255)},
                                                {"red", Rgb(255, 0, 0)}}};

// The result is a view into the caller's text, which must outlive it.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

void PaletteRows::FromFileText(std::string_view cp932) {
  // The old rows go first, so a text without usable lines leaves an empty table.
  rows_.clear();
  std::vector<std::string> fields;
  std::size_t pos = 0;
  while (pos < cp932.size()) {
    std::size_t end = cp932.find('\n', pos);
    // A last line without a line end is read too; `pos` then passes the end of the text and the
    // loop stops.
    if (end == std::string_view::npos) end = cp932.size();
    std::string_view line = cp932.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Cutting at LF before the conversion is sound, because the second byte of a code page 932
    // character is never below 0x40.
    SplitCsvLine(Cp932ToUtf8(line), fields);
    // Skipped lines leave no gap: a row's number is its place among the lines with at least two
    // fields, not its line number in the file.
    if (fields.size() < 2) continue;
    // The mask keeps the low 24 bits, so a value of -1 becomes 0xFFFFFF, white. Fields after the
    // second are ignored.
    rows_.push_back({fields[0], static_cast<std::uint32_t>(ParseLeadingInt(TrimBlanks(fields[1]))) & 0xFFFFFFu});
  }
}

bool PaletteRows::Load(const std::string& path, std::string* error) {
  // A missing file counts as success with no rows, whereas a file that fails to read returns false
  // and leaves the present rows as they were.
  if (!FileExists(path)) {
    rows_.clear();
    return true;
  }
  std::string bytes;
  if (!ReadWholeFile(path, &bytes, error, kMaxFileBytes)) return false;
  FromFileText(bytes);
  return true;
}

bool PaletteRows::LoadPaletteFile() {
  // The missing file has to be handled here, before Load, which would take it as an empty table
  // and report success.
  const std::string path = TDPalette::PaletteFilePath();
  // Without a file the palette is the built-in one, which the file would
  // hold after the first start.
  if (!path.empty() && !FileExists(path)) {
    FromFileText(TDPalette(false).ToFileText());
    return true;
  }
  // An empty path means there is no file name to try, so this fails with a message that has no
  // reason attached.
  if (path.empty()) {
    MessagePrintf("%s", "パレットファイルの読み込みに失敗しました");
    return false;
  }
  if (std::string why; !Load(path, &why)) {
    MessagePrintf("パレットファイルの読み込みに失敗しました\n%s", why.c_str());
    return false;
  }
  return true;
}

std::string PaletteRows::ToFileText() const {
  // The palette's own file form, so both read the same lines back.
  std::vector<TDPaletteEntry> entries;
  entries.reserve(rows_.size());
  for (const PaletteRow& row : rows_) entries.push_back({row.name, row.color});
  return TDPalette::ToFileText(entries);
}

// Leaves the reporting to the caller through `error`; SavePaletteFile instead hands over the
// message text for a failure.
bool PaletteRows::Save(const std::string& path, std::string* error) const {
  return WriteFileAtomic(path, ToFileText(), error);
}

bool PaletteRows::SavePaletteFile() const {
  return TDPalette::SavePaletteFileText(ToFileText(), "パレットファイルの書き込みに失敗しました");
}

void PaletteRows::ApplyTo(TDPalette& palette) const {
  // Entries of the palette beyond the last row are not touched.
  for (int r = 0; r < Count(); ++r) palette.SetEntry(r, Row(r).name, Row(r).color);
}

std::string PaletteRows::Heading(int r) { return r == 0 ? "背景" : std::to_string(r); }

void PaletteRows::Set(int r, std::string name, std::uint32_t color) {
  // The Fill methods rely on this: they may run past a short table without checking its size.
  if (r < 0 || r >= Count()) return;
  rows_[static_cast<std::size_t>(r)] = {std::move(name), color & 0xFFFFFFu};
}

// Writes red first although it is the lowest byte: 0x0080FF gives "FF8000". Bits above the 24
// colour bits do not show.
std::string PaletteRows::HexName(std::uint32_t color) {
  return FormatString("%02X%02X%02X", static_cast<unsigned>(color & 0xFF), static_cast<unsigned>(color >> 8 & 0xFF),
                      static_cast<unsigned>(color >> 16 & 0xFF));
}

void PaletteRows::FillFixedSet(FixedSet set) {
  // Any value other than the two named here selects the print set.
  const std::array<FixedEntry, 13>& entries = set == FixedSet::JwwWhiteBackground   ? kWhiteBackground
                                              : set == FixedSet::JwwBlackBackground ? kBlackBackground
                                                                                    : kPrint;
  // Covers rows 0 to 12; rows from 13 on keep their names and colours.
  for (int r = 0; r < static_cast<int>(entries.size()); ++r)
    Set(r, entries[static_cast<std::size_t>(r)].name, entries[static_cast<std::size_t>(r)].color);
}

void PaletteRows::FillBuiltIn() {
  const TDPalette builtIn(false);
  // Goes by the table's own row count, so unlike the fixed sets this replaces every row.
  for (int r = 0; r < Count(); ++r) Set(r, builtIn.GetName(r), builtIn.GetColor(r));
}

void PaletteRows::FillScreenColours(const DrawingPenColours& drawing) {
  // Row 0 is included, so the background takes the drawing's screen colour as well.
  for (int r = 0; r <= 9; ++r) {
    // Masked before HexName and Set, so that the name and the stored colour come from the same
    // value.
    const std::uint32_t color = drawing.screen[static_cast<std::size_t>(r)] & 0xFFFFFFu;
    Set(r, HexName(color), color);
  }
}

void PaletteRows::FillPrintColours(const DrawingPenColours& drawing) {
  // Starts at 1: the background row keeps its name and colour when print colours are taken over.
  for (int r = 1; r <= 9; ++r) {
    const std::uint32_t color = drawing.print[static_cast<std::size_t>(r)] & 0xFFFFFFu;
    Set(r, HexName(color), color);
  }
}

std::optional<int> ColourPickerRows::RowOfEntry(int entry, int count) {
  // Entry 0, the background, has no picker row, nor has an entry the palette does not hold.
  if (entry <= 0 || entry >= count) return std::nullopt;
  if (entry <= 9) return entry - 1;
  if (entry <= 100) return std::nullopt;
  // Entries 1 to 9 take rows 0 to 8 and entries 10 to 100 have none, so 101 continues at row 9
  // (101 - 92) without a gap.
  return entry - 92;
}
