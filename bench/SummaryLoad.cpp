// links: summary
// Loading summary files of many rows with 読込 and totalling them, and the
// quantity bar's 集計+ of many texts: 300 to 3,000 rows of distinct labels
// and sizes in a ".ss0" and a ".ss4", of distinct names and sizes in a
// ".ss2", lines of a ".et2" over every material its catalogues hold, and
// 3,000 and 10,000 quantity texts of distinct names.  Each must stay well
// under a tenth of a second, and grow with the rows near linearly: the
// totals group the rows by their keys, where looping over every label,
// size and row made minutes of 3,000 rows.  Deciding the code of each line
// of a file of 4 MiB costs no more than twice the decoding of rows in the
// code page for lines of either code, short or long, and eight times for
// lines of one double-byte character or damaged in a byte, and grows with
// the file's size alone up to 64 MiB.  A
// file of about 4 MiB whose every line ends in a quote that opens a field
// and never closes it (a stray quote of a hand edit or a broken export)
// loads in no more than a few times the same lines without their quotes:
// a line whose quote no line after it closes costs its own line alone.
// So does a file of the same rows with every field quoted, a blank after
// each closing quote or none, as a spreadsheet exports them, and one whose
// every other line is a heading.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "../tools/fuzz/SummaryFuzzSources.h"
#include "model/CDataMoji.h"
#include "model/TakeoffCodes.h"
#include "platform/Cp932.h"
#include "summary/DuctSummary.h"
#include "summary/LengthSummary.h"
#include "summary/QuantitySummary.h"
#include "summary/SummaryFiles.h"
#include "summary/WiringSummary.h"

namespace {

const SummarySources& Sources() {
  static const fuzz::SummaryFuzzSources tables;
  static const SummarySources sources = tables.Sources();
  return sources;
}

/// A summary file of the lines (UTF-8 here, code page 932 in the file) in
/// the temporary folder.
std::string WriteFile(const std::string& name, int rows, const std::function<std::string(int k)>& line,
                      const char* heading = nullptr) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("takeoff-bench-" + std::to_string(rows) + name);
  std::string text = heading ? std::string(heading) + "\r\n" : std::string();
  for (int k = 0; k < rows; ++k) text += line(k) + "\r\n";
  std::ofstream(path, std::ios::binary) << Utf8ToCp932(text);
  return path.string();
}

/// Every cable at every conduit's place and every conduit by every work
/// form, over and over: the lines a load of several layers' files brings.
std::vector<std::pair<std::uint16_t, std::uint8_t>> Materials() {
  const SummarySources& s = Sources();
  std::set<std::pair<std::uint16_t, std::uint8_t>> seen;
  std::vector<std::pair<std::uint16_t, std::uint8_t>> materials;
  auto add = [&](std::uint16_t material, std::uint8_t detail) {
    if (seen.emplace(material, detail).second) materials.emplace_back(material, detail);
  };
  for (const CIndexString& cable : s.cables->Entries())
    for (const CIndexString& conduit : s.conduits->Entries()) add(cable.number, conduit.groupCode);
  for (const CIndexString& conduit : s.conduits->Entries())
    for (const CIndexString& form : s.workForms->Entries()) add(conduit.number, form.groupCode);
  return materials;
}

/// Loads and totals the file each time round; the rows the totals made.
void LoadAndTotal(benchmark::State& state, const std::function<const SummaryGrid&()>& load) {
  int rows = 0;
  for (auto _ : state) {
    rows = load().DataRowCount();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["total_rows"] = rows;
}

/// The length or the duct bar loading a file into its subtotal view, the
/// duct bar with the pen-number table that names its kinds, as 読込 does.
template <class Summary>
void LoadIntoSubtotals(benchmark::State& state, const std::string& path) {
  Summary summary;
  LoadAndTotal(state, [&]() -> const SummaryGrid& {
    summary.ResetTables();
    if constexpr (std::is_same_v<Summary, DuctSummary>)
      summary.ReadSummaryFile(path, Summary::kSubtotalView, Sources().pens);
    else
      summary.ReadSummaryFile(path, Summary::kSubtotalView);
    summary.TotalLoadedRows(Sources());
    return summary.Grid(Summary::kSubtotalView);
  });
}

void BM_LoadLengthFile(benchmark::State& state) {
  LoadIntoSubtotals<LengthSummary>(
      state, WriteFile(
                 "length.ss0", static_cast<int>(state.range(0)),
                 [](int k) { return "－1F－配管,L" + std::to_string(k) + ",S" + std::to_string(k) + ",1001,13.5,13.5"; },
                 "－1F－配管,--配管小計[plan]--,,0,,"));
}
BENCHMARK(BM_LoadLengthFile)->Arg(300)->Arg(1000)->Arg(3000)->ArgName("rows")->Unit(benchmark::kMillisecond);

void BM_LoadDuctFile(benchmark::State& state) {
  LoadIntoSubtotals<DuctSummary>(
      state,
      WriteFile(
          "duct.ss4", static_cast<int>(state.range(0)),
          [](int k) { return "－1F－配管,L" + std::to_string(k) + ",0,S" + std::to_string(k) + ",1001,13.5,13.5"; },
          "－1F－配管,--亜鉛鉄板ﾀﾞｸﾄ小計[plan]--,0,,0,,"));
}
BENCHMARK(BM_LoadDuctFile)->Arg(300)->Arg(1000)->Arg(3000)->ArgName("rows")->Unit(benchmark::kMillisecond);

void BM_LoadQuantityFile(benchmark::State& state) {
  const std::string path = WriteFile("quantity.ss2", static_cast<int>(state.range(0)), [](int k) {
    const std::string n = std::to_string(k);
    return "－1F－配管,N" + n + "," + n + ",S" + n + ",13.5,13.5";
  });
  QuantitySummary summary;
  LoadAndTotal(state, [&]() -> const SummaryGrid& {
    summary.ResetTables();
    summary.TotalLoadedRows(Sources(), summary.ReadSummaryFile(path, QuantitySummary::kPickupView));
    return summary.Grid(QuantitySummary::kTotalView);
  });
}
BENCHMARK(BM_LoadQuantityFile)->Arg(300)->Arg(1000)->Arg(3000)->ArgName("rows")->Unit(benchmark::kMillisecond);

void BM_LoadWiringFile(benchmark::State& state) {
  const auto materials = Materials();
  const std::string path = WriteFile("wiring.et2", static_cast<int>(state.range(0)), [&](int k) {
    const auto [material, detail] = materials[static_cast<std::size_t>(k) % materials.size()];
    return "1F,配線," + std::to_string(material) + ",M," + std::to_string(detail) + ",D,12.5+4.0×2,20.5";
  });
  WiringSummary summary;
  LoadAndTotal(state, [&]() -> const SummaryGrid& {
    summary.ResetTotalTable();
    summary.ReadEt2File(path, Sources());
    summary.TotalLoadedRows(Sources());
    return summary.Grid(WiringSummary::kGrandTotalView);
  });
}
BENCHMARK(BM_LoadWiringFile)->Arg(300)->Arg(1000)->Arg(3000)->ArgName("rows")->Unit(benchmark::kMillisecond);

/// The bytes of as many of the lines (each ended by CR LF, the heading's
/// first) as the largest summary file that 読込 reads holds: in the code
/// page, or as they are.
std::string LargestFile(bool codePage, const std::function<std::string(int k)>& line, const std::string& heading = "",
                        std::size_t size = kMaxSummaryFileBytes) {
  const auto written = [&](const std::string& text) { return codePage ? Utf8ToCp932(text + "\r\n") : text + "\r\n"; };
  std::string bytes = heading.empty() ? std::string() : written(heading);
  bytes.reserve(size);
  for (int k = 0;; ++k) {
    const std::string next = written(line(k));
    if (bytes.size() + next.size() > size) return bytes;
    bytes += next;
  }
}

/// A length file of the largest size whose lines each end in a field that
/// a quote opens, with a quote in an earlier field ("S\"0"), or of the same
/// lines without their quotes.
std::string WriteStrayQuoteFile(bool quotes) {
  const std::string quote = quotes ? "\"" : "";
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / (quotes ? "takeoff-bench-stray.ss0" : "takeoff-bench-plain.ss0");
  std::ofstream(path, std::ios::binary) << LargestFile(
      true,
      [&](int k) {
        const std::string n = std::to_string(k);
        return "－1F－配管,洋風大便器" + n + ",S" + quote + n + ",1001,13.5," + quote;
      },
      "－1F－配管,--配管小計[plan]--,,0,,");
  return path.string();
}

void BM_LoadStrayQuotes(benchmark::State& state, bool quotes) {
  LoadIntoSubtotals<LengthSummary>(state, WriteStrayQuoteFile(quotes));
}
BENCHMARK_CAPTURE(BM_LoadStrayQuotes, plain, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadStrayQuotes, stray, true)->Unit(benchmark::kMillisecond);

/// A length file of the largest size with every field quoted, as a
/// spreadsheet exports it, each closing quote followed by `pad`.
void BM_LoadQuotedFields(benchmark::State& state, const std::string& pad) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("takeoff-bench-quoted" + std::to_string(pad.size()) + ".ss0");
  const auto quoted = [&](const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "\"" : ",\"") + field + "\"" + pad;
    return line;
  };
  std::ofstream(path, std::ios::binary) << LargestFile(
      true,
      [&](int k) {
        const std::string n = std::to_string(k);
        return quoted({"－1F－配管", "洋風大便器" + n, "S" + n, "1001", "13.5", "13.5"});
      },
      quoted({"－1F－配管", "--配管小計[plan]--", "", "0", "", ""}));
  LoadIntoSubtotals<LengthSummary>(state, path.string());
}
BENCHMARK_CAPTURE(BM_LoadQuotedFields, quoted, std::string())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadQuotedFields, padded, std::string(" "))->Unit(benchmark::kMillisecond);

/// A length or duct file of the largest size whose every other line is a
/// heading: of a category (the length bar), or of a fitting's kind block
/// that the pen-number table names (the duct bar), whose rows are read and
/// not totalled.
void BM_LoadManyHeadings(benchmark::State& state, bool duct) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / (duct ? "takeoff-bench-headings.ss4" : "takeoff-bench-headings.ss0");
  std::ofstream(path, std::ios::binary) << LargestFile(true, [&](int k) {
    const std::string n = std::to_string(k);
    if (duct) return k % 2 ? "－1F－配管,--ｸﾞﾘﾙ(GL)小計[plan]--,0,,0,," : "－1F－配管,L" + n + ",33071,S,1001,13.5,13.5";
    return k % 2 ? "－1F－配管,--保温小計[plan]--,,0,," : "－1F－配管,L" + n + ",S,1001,13.5,13.5";
  });
  if (duct) LoadIntoSubtotals<DuctSummary>(state, path.string());
  else LoadIntoSubtotals<LengthSummary>(state, path.string());
}
BENCHMARK_CAPTURE(BM_LoadManyHeadings, length, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadManyHeadings, duct, true)->Unit(benchmark::kMillisecond);

/// A quantity text of a name of its own.
std::string QuantityText(int k) {
  std::string text = "N";
  text += std::to_string(k);
  text += "－S";
  text += std::to_string(k % 100);
  return text + "－1.5";
}

void BM_CollectQuantityTexts(benchmark::State& state) {
  fuzz::SummaryFuzzSources tables;
  for (int k = 0; k < state.range(0); ++k) {
    auto text = std::make_unique<CDataMoji>();
    text->text = QuantityText(k);
    text->curveNumber = static_cast<std::uint32_t>(k % 50);
    text->flags = kQuantityFlag;
    tables.doc.entities.push_back(std::move(text));
  }
  const SummarySources sources = tables.Sources();
  QuantitySummary summary;
  LoadAndTotal(state, [&]() -> const SummaryGrid& {
    summary.ResetTables();
    summary.CollectQuantityTexts(sources);
    summary.MakeTotals(sources);
    return summary.Grid(QuantitySummary::kTotalView);
  });
}
BENCHMARK(BM_CollectQuantityTexts)->Arg(3000)->Arg(10000)->ArgName("texts")->Unit(benchmark::kMillisecond);

/// The bytes of a file of at most `size` bytes.
using FileOf = std::function<std::string(std::size_t size)>;

void Decode(benchmark::State& state, const std::string& bytes) {
  std::string read;
  std::vector<std::size_t> unreadable;
  // Once before it is timed: the memory that the text and the readings of
  // a file of 64 MiB take is touched the first time at a cost of its own.
  DecodeTextFile(bytes, read, &unreadable);
  for (auto _ : state) {
    DecodeTextFile(bytes, read, &unreadable);
    benchmark::DoNotOptimize(read.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

/// Deciding the code of each line of a file of about 4 MiB
/// (kMaxSummaryFileBytes), and decoding it.
void BM_DecodeSummaryText(benchmark::State& state, const FileOf& file) { Decode(state, file(kMaxSummaryFileBytes)); }

/// The same of a file of so many MiB as the argument: the time grows with
/// the size alone, whatever the lines.
void BM_DecodeLargerText(benchmark::State& state, const FileOf& file) {
  Decode(state, file(static_cast<std::size_t>(state.range(0)) << 20));
}

/// A length file's rows: written in the code page, or in UTF-8 without its
/// mark (`codePage` false), or each other row in the code page
/// (`alternating`).
FileOf Rows(const std::string& names, bool codePage, bool alternating = false) {
  return [=](std::size_t size) {
    bool next = codePage;
    return LargestFile(
        false,
        [&](int k) {
          const std::string row = names + std::to_string(k) + ",S" + std::to_string(k) + ",1001,13.5,13.5";
          next = alternating ? !next : codePage;
          return next ? Utf8ToCp932(row) : row;
        },
        "", size);
  };
}

/// `line` over and over, then `last`.
FileOf Repeated(const std::string& line, const std::string& last = "") {
  return [=](std::size_t size) {
    std::string bytes;
    bytes.reserve(size);
    while (bytes.size() + line.size() + last.size() <= size) bytes += line;
    return bytes + last;
  };
}

// Rows of a length file in the code page, in UTF-8, in ASCII alone (the
// names in letters), and in the two codes line by line: none may take
// longer than twice the code page's.
const FileOf kCodePageRows = Rows("－1F－配管,洋風大便器", true);
BENCHMARK_CAPTURE(BM_DecodeSummaryText, codepage, kCodePageRows)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeSummaryText, utf8, Rows("－1F－配管,洋風大便器", false))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeSummaryText, ascii, Rows("-1F-Piping,Toilet", false))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeSummaryText, alternating, Rows("－1F－配管,洋風大便器", true, true))
    ->Unit(benchmark::kMillisecond);
// Lines alike in both codes ("ﾂｧ" is "§" in UTF-8) whose code a line of the
// code page at the end decides, and one line of them as long as a file.
BENCHMARK_CAPTURE(BM_DecodeSummaryText, alike_chain, Repeated("1F,\xC2\xA7,8,20A,2+3,5\r\n", Utf8ToCp932("1F,配管,8,20A")))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeSummaryText, alike_line, Repeated("\xC2\xA7"))->Unit(benchmark::kMillisecond);
// Lines each of which may be UTF-8 damaged in a byte ("弁" without its
// last byte), each a little other than the one before.
BENCHMARK_CAPTURE(BM_DecodeSummaryText, damaged_lines, [](std::size_t size) {
  return LargestFile(false, [](int k) { return "1F,\xE5\xBC" + std::to_string(k) + ",8,20A"; }, "", size);
})->Unit(benchmark::kMillisecond);
// Two million lines of one byte each: ASCII, half-width katakana, and no
// byte but the line's end (a CR alone).
BENCHMARK_CAPTURE(BM_DecodeSummaryText, ascii_lines, Repeated("a\n"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeSummaryText, half_width_lines, Repeated("\xB1\n"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeSummaryText, cr_lines, Repeated("\r"))->Unit(benchmark::kMillisecond);

// Distinct short lines of the code page: one kanji and two kanji of every
// level in turn, the wiring bar's line with a kanji in turn, and 40 short
// names of the trade in turn; lines of one double-byte character of every
// code; UTF-8 rows each damaged in a byte (replaced, lost or added) alone
// and between clean rows, and lines of UTF-8 of three kanji in turn whose
// second lost its last byte or two.  Each may cost up to twice the code
// page's rows (the short lines of the code page) or eight times (the
// others), and grows with the file's size alone.
std::vector<std::string> KanjiInTurn() {
  std::vector<std::string> kanji;
  for (int lead = 0x88; lead <= 0xEA; ++lead)
    for (int trail = 0x40; trail <= 0xFC; ++trail)
      if (lead <= 0x9F || lead >= 0xE0)
        if (const std::string k{static_cast<char>(lead), static_cast<char>(trail)};
            trail != 0x7F && Cp932ToUtf8(k).size() == 3)
          kanji.push_back(k);
  return kanji;
}
/// Lines of `count` kanji in turn, after "1F," and before `after`, in the
/// code page; in UTF-8, the second kanji cut short (`cut`), each line of a
/// file of 4 MiB other than every other.
FileOf KanjiLines(int count, const std::string& after, bool cut = false) {
  return [=](std::size_t size) {
    const std::vector<std::string> kanji = KanjiInTurn();
    std::string bytes;
    bytes.reserve(size);
    for (std::size_t k = 0;; ++k) {
      std::string line = "1F,";
      for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        const std::string& one = kanji[(k * 7 + i * (13 + k / kanji.size())) % kanji.size()];
        line += !cut ? one : i != 1 ? Cp932ToUtf8(one) : Cp932ToUtf8(one).substr(0, 1 + k % 2);
      }
      line += after + "\r\n";
      if (bytes.size() + line.size() > size) return bytes;
      bytes += line;
    }
  };
}
const FileOf kOneKanjiLines = KanjiLines(1, ",0,,1,2");
const FileOf kTwoKanjiLines = KanjiLines(2, ",0,,1,2");
const FileOf kWiringLines = KanjiLines(1, ",20102,IE1.6mm,4,PF,12.5,12.5");
const FileOf kNameLines = [](std::size_t size) {
  static const char* const kNames[] = {"弁",   "弁A",  "動力", "動力P", "照明", "照明L", "継手", "継手T",
                                       "低圧", "高圧", "材木", "他門",  "總",   "流しS", "水栓", "水栓C",
                                       "消火", "消火SP", "保温", "保温GW", "空調", "換気", "排水", "給水",
                                       "給湯", "通気", "冷媒", "雨水",  "汚水", "雑排",  "電灯", "電話",
                                       "弱電", "幹線", "接地", "盤",    "管",   "鋼管",  "銅管", "継手S"};
  return LargestFile(true, [](int k) { return std::string("1F,") + kNames[k % 40] + ",0,,1,2"; }, "", size);
};
const FileOf kDoubleByteLines = [](std::size_t size) {
  std::string bytes;
  bytes.reserve(size);
  for (unsigned code = 0;; code = (code + 1) % 0x7E00) {
    const char line[] = {static_cast<char>(0x81 + code / 0x100 % 0x7E), static_cast<char>(0x40 + code % 0xBD), '\n'};
    if (line[1] == '\r' || bytes.size() + 3 > size) return bytes;
    bytes.append(line, 3);
  }
};
FileOf DamagedRows(bool betweenClean) {
  return [=](std::size_t size) {
    std::uint32_t seed = 120;
    return LargestFile(
        false,
        [&](int k) {
          std::string row = "－1F－配管,洋風大便器" + std::to_string(k) + ",S" + std::to_string(k) + ",1001,13.5,13.5";
          if (betweenClean && k % 2) return row;
          seed = seed * 1103515245 + 12345;
          const std::size_t at = 3 + seed / 65536 % (row.size() - 3);
          const char byte = static_cast<char>(0x80 + seed % 0x7F);
          if (k % 3 == 0) row[at] = byte;
          else if (k % 3 == 1) row.erase(at, 1);
          else row.insert(at, 1, byte);
          return row;
        },
        "", size);
  };
}
const FileOf kDamagedRows = DamagedRows(false);
const FileOf kDamagedBetweenClean = DamagedRows(true);
const FileOf kCutKanjiLines = KanjiLines(3, ",0,,1,2", true);
BENCHMARK_CAPTURE(BM_DecodeSummaryText, one_kanji_lines, kOneKanjiLines)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeSummaryText, two_kanji_lines, kTwoKanjiLines)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeSummaryText, wiring_lines, kWiringLines)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeSummaryText, name_lines, kNameLines)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeSummaryText, double_byte_lines, kDoubleByteLines)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeSummaryText, damaged_rows, kDamagedRows)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeSummaryText, damaged_between_clean, kDamagedBetweenClean)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeSummaryText, cut_kanji_lines, kCutKanjiLines)->Unit(benchmark::kMillisecond);

// The same from 1 to 64 MiB.
#define DECODE_LARGER(name, file) \
  BENCHMARK_CAPTURE(BM_DecodeLargerText, name, file)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->ArgName("MiB")->Unit(benchmark::kMillisecond)
DECODE_LARGER(codepage, kCodePageRows);
DECODE_LARGER(one_kanji_lines, kOneKanjiLines);
DECODE_LARGER(two_kanji_lines, kTwoKanjiLines);
DECODE_LARGER(wiring_lines, kWiringLines);
DECODE_LARGER(name_lines, kNameLines);
DECODE_LARGER(double_byte_lines, kDoubleByteLines);
DECODE_LARGER(damaged_rows, kDamagedRows);
DECODE_LARGER(damaged_between_clean, kDamagedBetweenClean);
DECODE_LARGER(cut_kanji_lines, kCutKanjiLines);

}  // namespace

BENCHMARK_MAIN();
