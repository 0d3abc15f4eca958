// Which heading a row of a loaded length or duct file counts under: the
// heading of its own file that it stands below, where that heading was
// read.  Rows above a file's first heading, and rows below a heading that
// could not be read (a quote lost, added or doubled, a byte that no code
// reads), are told by their lines and count nowhere: never under the
// heading before, of their file or of the file loaded before it.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "summary/DuctSummary.h"
#include "summary/LengthSummary.h"
#include "summary/SummaryTestSupport.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace {

using summarytest::Drawing;

/// Each category's rows after a load's totals: quantity by label.
using Totals = std::map<std::string, std::map<std::string, std::string>>;

bool Total(LengthSummary& summary, const SummarySources& sources) {
  summary.TotalLoadedRows(sources);
  return true;
}
bool Total(DuctSummary& summary, const SummarySources& sources) { return summary.TotalLoadedRows(sources); }

/// The files loaded in one 読込 and totalled, as the bar's load button
/// does (a file of nothing but a line read in neither code is told that
/// it cannot be read); the totals saved to `saved` as 保存 writes them,
/// when it is given.
template <class Summary>
Totals LoadAndTotal(const std::vector<std::filesystem::path>& files, const SummarySources& sources,
                    const std::filesystem::path& saved) {
  Summary summary;
  summary.ResetTables();
  for (const auto& file : files) summary.ReadSummaryFile(file.string(), 1);
  Totals totals;
  if (!Total(summary, sources)) return totals;
  if (!saved.empty()) {
    EXPECT_EQ(summary.WriteSummaryFile(saved.string(), 1), 1);
  }
  const SummaryGrid& grid = summary.Grid(1);
  std::string category;
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    const std::string label = grid.Text(r, 1);
    if (label.starts_with("--")) category = label.substr(2);
    else totals[category][label] = grid.Text(r, 4);
  }
  return totals;
}

/// The length or the duct bar as its files hold headings and rows: two
/// categories whose rows both total, a heading's fields and a row's.
struct Bar {
  const char* extension;
  std::array<const char*, 2> categories;
  std::vector<std::string> (*heading)(const std::string& category);
  std::vector<std::string> (*row)(const std::string& label, const std::string& value);
  Totals (*load)(const std::vector<std::filesystem::path>&, const SummarySources&, const std::filesystem::path& saved);
};

const Bar kBars[] = {
    {"ss0", {"配管", "保温"},
     [](const std::string& c) { return std::vector<std::string>{"－1F－配管", "--" + c + "小計[x]--", "", "0", "", ""}; },
     [](const std::string& label, const std::string& v) {
       return std::vector<std::string>{"－1F－配管", label, "15A", "1001", v, v};
     },
     LoadAndTotal<LengthSummary>},
    {"ss4", {"亜鉛鉄板ﾀﾞｸﾄ", "ﾎﾞｯｸｽ"},
     [](const std::string& c) {
       return std::vector<std::string>{"－1F－配管", "--" + c + "小計[x]--", "0", "", "0", "", ""};
     },
     [](const std::string& label, const std::string& v) {
       return std::vector<std::string>{"－1F－配管", label, "32001", "400×300", "1040030000", v, v};
     },
     LoadAndTotal<DuctSummary>},
};

/// Fields joined as the bars write them, or every field quoted as a
/// spreadsheet saves them.
std::string Joined(const std::vector<std::string>& fields, bool quoted) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i)
    line += (i ? "," : "") + (quoted ? "\"" + fields[i] + "\"" : fields[i]);
  return line;
}

/// The lines that a load told of a file as left out, by why (the text
/// before "行を合計から除きました"); a file of at most ten lines has each
/// listed.
std::map<std::string, std::vector<int>> Told(const std::vector<std::string>& messages, const std::string& path) {
  std::map<std::string, std::vector<int>> told;
  const std::string head = path + " の", tail = "行を合計から除きました（";
  for (const std::string& message : messages) {
    std::size_t at = 0;
    while (at < message.size()) {
      std::size_t end = message.find('\n', at);
      if (end == std::string::npos) end = message.size();
      const std::string part = message.substr(at, end - at);
      at = end + 1;
      const std::size_t why = part.find(tail);
      if (!part.starts_with(head) || why == std::string::npos) continue;
      std::vector<int>& lines = told[part.substr(head.size(), why - head.size())];
      const std::string list = part.substr(why + tail.size());
      EXPECT_EQ(list.find("ほか"), std::string::npos) << part;
      for (std::size_t k = 0; k < list.size() && list[k] >= '0' && list[k] <= '9';) {
        std::size_t used = 0;
        lines.push_back(std::stoi(list.substr(k), &used));
        k += used;
        if (list.compare(k, 2, ", ") == 0) k += 2;
      }
    }
  }
  return told;
}

// Hand-edited files of both bars, the categories A and B standing for each
// bar's first and second: a heading whose quote was added, lost or
// doubled, one read in neither code, rows above the first heading, and two
// files in one load.
TEST(LoadedHeadings, RowsOfHandEditedFilesCountUnderTheirOwnHeadingOrAreTold) {
  using Fields = std::vector<std::string>;
  // A line: "A" or "B" a heading of that category, "B'" a heading of B
  // damaged as the case says, else a row "label=quantity", "#label=..." one
  // whose calculation opens a quote that its line does not close.
  struct File {
    std::vector<std::string> lines;
    std::map<std::string, std::vector<int>> told;
  };
  struct Case {
    const char* what;
    std::string (*damage)(Fields heading);
    std::vector<File> files;
    std::map<char, std::map<std::string, std::string>> totals;
  };
  const std::vector<std::string> damagedB = {"A", "a1=1", "B'", "b2=2", "b3=3", "A", "a4=4"};
  const std::map<char, std::map<std::string, std::string>> onlyA = {{'A', {{"a1", "1"}, {"a4", "4"}}}};
  const std::map<std::string, std::vector<int>> cutB = {{"項目が足りない", {3}}, {"見出しが読めない", {4, 5}}};
  const Case cases[] = {
      {"a quote added before the label, never closed",
       [](Fields f) {
         f[1] = "\"" + f[1];
         return Joined(f, false);
       },
       {{damagedB, cutB}}, onlyA},
      {"a line quoted throughout whose label lost its closing quote",
       [](Fields f) {
         std::string line = Joined(f, true);
         return line.erase(line.find("\",\"", line.find("\"--")), 1);
       },
       {{damagedB, cutB}}, onlyA},
      {"the label's quotes doubled",
       [](Fields f) {
         f[1] = "\"\"" + f[1] + "\"\"";
         return Joined(f, false);
       },
       {{damagedB, cutB}}, onlyA},
      {"a byte that no code reads",
       [](Fields f) {
         f[1] += '\0';
         return Joined(f, false);
       },
       {{damagedB, {{"シフトJIS でも UTF-8 でも読めない", {3}}, {"見出しが読めない", {4, 5}}}}}, onlyA},
      {"a quote added after the label reads as the heading",
       [](Fields f) {
         f[1] += "\"";
         return Joined(f, false);
       },
       {{damagedB, {}}}, {{'A', {{"a1", "1"}, {"a4", "4"}}}, {'B', {{"b2", "2"}, {"b3", "3"}}}}},
      {"a row whose quote a stray quote of the heading after it closes",
       [](Fields f) {
         f[f.size() - 2] += "\"";
         return Joined(f, false);
       },
       {{{"A", "a1=1", "#a2=2", "B'", "b3=3", "A", "a4=4"}, {{"項目が足りない", {3, 4}}, {"見出しが読めない", {5}}}}},
       onlyA},
      {"rows above the first heading", nullptr, {{{"a0=7", "a1=8", "B", "b1=9"}, {{"見出しより前の", {1, 2}}}}},
       {{'B', {{"b1", "9"}}}}},
      {"two files in one load, the second with rows above its first heading", nullptr,
       {{{"A", "a1=1", "B", "b1=2"}, {}}, {{"b2=3", "a2=4", "A", "a3=5"}, {{"見出しより前の", {1, 2}}}}},
       {{'A', {{"a1", "1"}, {"a3", "5"}}}, {'B', {{"b1", "2"}}}}},
  };
  testsupport::TempDir dir;
  testsupport::RecordingSink sink;
  const Drawing d;
  for (const Bar& bar : kBars) {
    const auto category = [&](char c) { return std::string(bar.categories[c == 'A' ? 0 : 1]); };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(bar.extension) + ": " + c.what);
      std::vector<std::filesystem::path> paths;
      for (const File& file : c.files) {
        std::string bytes;
        for (const std::string& line : file.lines) {
          const std::size_t eq = line.find('=');
          std::string text;
          if (eq == std::string::npos) {
            text = line.size() > 1 ? c.damage(bar.heading(category(line[0])))
                                   : Joined(bar.heading(category(line[0])), false);
          } else {
            const bool open = line[0] == '#';
            Fields fields = bar.row(line.substr(open ? 1 : 0, eq - (open ? 1 : 0)), line.substr(eq + 1));
            if (open) fields[fields.size() - 2].insert(0, "\"");
            text = Joined(fields, false);
          }
          bytes += Utf8ToCp932(text) + "\r\n";
        }
        paths.push_back(dir / ("f" + std::to_string(paths.size()) + "." + bar.extension));
        testsupport::WriteFileBytes(paths.back(), bytes);
      }
      sink.messages.clear();
      const Totals totals = bar.load(paths, d.Sources(), {});
      Totals want;
      for (const auto& [c, rows] : c.totals) want[category(c)] = rows;
      EXPECT_EQ(totals, want);
      for (std::size_t i = 0; i < paths.size(); ++i)
        EXPECT_EQ(Told(sink.messages, paths[i].string()), c.files[i].told) << paths[i];
    }
  }
}

// Headings as users type them and lines not read as written, in both
// bars, the categories A and B standing for each bar's first and second: a
// heading is read from its field without the blanks around it, in any
// dash (the code page's "―" and the em dash among them), with full-width
// brackets, a line break in its cell, "計[", "合計", a blank before its
// total or bracket, any bracket or none; a line of no row (no size, code
// or value) that names a total, a plan in brackets or the category, ruled
// with "＝", "～" or "─" or not, is its heading, where a line of such a
// name with a size, a code or a value is a row; a line is a heading left
// out only by its label (or a heading's field moved past it), so that a
// row left out takes no other row with it; rows below a heading of no
// category, a row named with "--" and a line of more fields than the bar
// writes (two files joined by cat, the first without its last line end)
// are told, never totalled elsewhere.
// A line reads by its own fields: a note after them (a spreadsheet pads
// every line to its widest) and a calculation holding a heading's mark
// are its own, and a record over two lines is read padded as a line is.
TEST(LoadedHeadings, HeadingsAsTypedAndLinesNotReadAsWrittenKeepEachRowUnderItsOwnHeadingOrTellIt) {
  using Fields = std::vector<std::string>;
  // The lines of a file: "A" or "B" a heading of that category as the bars
  // write it, "label=quantity" a row, or a line given by the case.
  using Build = std::function<std::string(const Bar&, const std::string& a, const std::string& b)>;
  const auto lines = [](const Bar& bar, const std::string& a, const std::string& b, const std::vector<std::string>& given) {
    std::string text;
    for (const std::string& line : given) {
      const std::size_t eq = line.find('=');
      if (line == "A" || line == "B") text += Joined(bar.heading(line == "A" ? a : b), false);
      else if (eq != std::string::npos) text += Joined(bar.row(line.substr(0, eq), line.substr(eq + 1)), false);
      else text += line;
      text += "\r\n";
    }
    return text;
  };
  // A heading of category B whose label is `label` (B in it for "B").
  const auto labelled = [](const Bar& bar, const std::string& b, std::string label, bool quoted = false) {
    Fields f = bar.heading(b);
    if (const std::size_t at = label.find('B'); at != std::string::npos) label.replace(at, 1, b);
    f[1] = quoted ? "\"" + label + "\"" : label;
    return Joined(f, false);
  };
  // A row a2 of 9 edited by `edit`.
  const auto edited = [](const Bar& bar, const std::function<void(Fields&)>& edit) {
    Fields f = bar.row("a2", "9");
    edit(f);
    return Joined(f, false);
  };
  // Each heading of B labelled as given (`labelled`; a label given with a
  // "," after it, its empty fields at its end trimmed) after a heading of A
  // and its row a<k>, with its row b<k> below it; `ownRows` are the totals
  // where each row counts under its own heading.
  const auto eachBelowItsOwn = [&](const Bar& bar, const std::string& a, const std::string& b,
                                   const std::vector<std::string>& labels) {
    std::vector<std::string> given;
    for (std::size_t k = 1; k <= labels.size(); ++k) {
      const std::string n = std::to_string(k);
      std::string label = labels[k - 1];
      const bool trimmed = label.ends_with(",");
      if (trimmed) label.pop_back();
      std::string heading = labelled(bar, b, label);
      while (trimmed && heading.ends_with(",")) heading.pop_back();
      given.insert(given.end(), {"A", "a" + n + "=" + n, heading, "b" + n + "=" + n});
    }
    return lines(bar, a, b, given);
  };
  const auto ownRows = [](int count) {
    std::map<char, std::map<std::string, std::string>> totals;
    for (int k = 1; k <= count; ++k) {
      const std::string n = std::to_string(k);
      totals['A']["a" + n] = totals['B']["b" + n] = n;
    }
    return totals;
  };
  struct Case {
    const char* what;
    Build text;
    std::map<char, std::map<std::string, std::string>> totals;
    std::map<std::string, std::vector<int>> told;
    /// The file as an editor saves it in UTF-8, else in the code page.
    bool utf8 = false;
  };
  const std::map<char, std::map<std::string, std::string>> rowsOfA = {{'A', {{"a1", "1"}, {"a3", "3"}, {"a4", "4"}}}};
  const Case cases[] = {
      {"a row cut short whose size or kind is --",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         return lines(bar, a, b, {"A", "a1=1", edited(bar, [](Fields& f) { f[2] = "--", f.pop_back(); }), "a3=3", "a4=4"});
       },
       rowsOfA, {{"項目が足りない", {3}}}},
      {"a row cut short whose corner is --1F--",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         return lines(bar, a, b, {"A", "a1=1", edited(bar, [](Fields& f) { f[0] = "--1F--", f.pop_back(); }), "a3=3", "a4=4"});
       },
       rowsOfA, {{"項目が足りない", {3}}}},
      {"a row with a NUL whose size or kind is -- and whose calculation is --",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         const std::string nul = edited(bar, [](Fields& f) { f[1] += '\0', f[2] = f[f.size() - 2] = "--"; });
         return lines(bar, a, b, {"A", "a1=1", nul, "a3=3", "a4=4"});
       },
       rowsOfA, {{"シフトJIS でも UTF-8 でも読めない", {3}}}},
      {"rows whose calculation is a minus twice before a number, in either width",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         const auto negated = [&](const std::string& label, const std::string& calculation) {
           Fields f = bar.row(label, "3");
           f[f.size() - 2] = calculation;
           return Joined(f, false);
         };
         return lines(bar, a, b, {"A", "a1=1", negated("a2", "--3"), negated("a3", "－－３"), "a4=4"});
       },
       {{'A', {{"a1", "1"}, {"a2", "3"}, {"a3", "3"}, {"a4", "4"}}}}, {}},
      {"blanks around every field",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         const auto padded = [](Fields f) {
           for (std::string& field : f) field = " " + field + "　 ";
           return Joined(f, false);
         };
         return lines(bar, a, b, {padded(bar.heading(a)), padded(bar.row("a1", "1")), padded(bar.heading(b)),
                                  padded(bar.row("b1", "2"))});
       },
       {{'A', {{" a1　 ", "1"}}}, {'B', {{" b1　 ", "2"}}}}, {}},
      {"headings after blanks, in full-width dashes, ーー, one dash, full-width brackets, 計[ and no bracket",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         return lines(bar, a, b,
                      {"A", "a1=1", labelled(bar, b, " 　--B小計[x]--"), "b1=1", "A", "a2=2", labelled(bar, b, "－－B小計[x]－－"),
                       "b2=2", "A", "a3=3", labelled(bar, b, "ーーB小計[x]"), "b3=3", "A", "a4=4", labelled(bar, b, "-B小計[x]-"),
                       "b4=4", "A", "a5=5", labelled(bar, b, "－B小計［x］"), "b5=5", "A", "a6=6", labelled(bar, b, "--B計[x]--"),
                       "b6=6", "A", "a7=7", labelled(bar, b, "--B小計"), "b7=7", "A", "a8=8", labelled(bar, b, "B小計[x]"),
                       "b8=8"});
       },
       {{'A', {{"a1", "1"}, {"a2", "2"}, {"a3", "3"}, {"a4", "4"}, {"a5", "5"}, {"a6", "6"}, {"a7", "7"}, {"a8", "8"}}},
        {'B', {{"b1", "1"}, {"b2", "2"}, {"b3", "3"}, {"b4", "4"}, {"b5", "5"}, {"b6", "6"}, {"b7", "7"}, {"b8", "8"}}}},
       {}},
      {"a heading's cell broken into two lines",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         return lines(bar, a, b, {"A", "a1=1", labelled(bar, b, "--B\n小計[x]--", true), "b1=2", "b2=3"});
       },
       {{'A', {{"a1", "1"}}}, {'B', {{"b1", "2"}, {"b2", "3"}}}}, {}},
      {"a heading's cell broken into two lines, its empty fields at its end trimmed",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         Fields f = bar.heading(b);
         f[1] = "\"--" + b + "\n小計[x]--\"";
         while (f.size() > 2 && f.back().empty()) f.pop_back();
         return lines(bar, a, b, {"A", "a1=1", Joined(f, false), "b1=2", "b2=3"});
       },
       {{'A', {{"a1", "1"}}}, {'B', {{"b1", "2"}, {"b2", "3"}}}}, {}},
      {"a heading whose corner lost its quotes",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         Fields f = bar.heading(b);
         f[0] = "1F,東";
         return lines(bar, a, b, {"A", "a1=1", Joined(f, false), "b1=2", "A", "a2=3"});
       },
       {{'A', {{"a1", "1"}, {"a2", "3"}}}}, {{"見出しの位置がずれた", {3}}, {"見出しが読めない", {4}}}},
      {"a row named with -- and rows below a heading of no category",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         return lines(bar, a, b, {"A", "a1=1", "--r 計=2.5", "r2=2", "A", "a2=3", labelled(bar, b, "--断熱小計[x]--"), "d1=4"});
       },
       {{'A', {{"a1", "1"}, {"a2", "3"}}}},
       {{"名称が見出しの形の", {3}}, {"分類のわからない見出しの下の", {4, 8}}}},
      {"headings in the code page's dash ―, and a blank before the total or its bracket, 合計, other brackets",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         return eachBelowItsOwn(bar, a, b,
                                {"――B小計[x]――", "――B――", "――B小計――", " ―B小計［x］", "--B 小計 [x]--",
                                 "--B小計(x)--", "--B小計【x】--", "--B合計[x]--"});
       },
       ownRows(8), {}},
      {"headings in the em dash, in a file an editor saved in UTF-8",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         return eachBelowItsOwn(bar, a, b, {"——B——", "——B小計[x]——"});
       },
       ownRows(2), {}, true},
      {"headings without dashes on lines of no row, trimmed or not: a total, a plan in brackets, the name, ruled",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         return eachBelowItsOwn(bar, a, b,
                                {"B小計", "B計[x]", "B小計 [x]", "B", "＝＝B＝＝", "～～B～～", "─ ─B", "B 計", "B 【x】",
                                 "B 計,", "B,", "＝＝B＝＝,"});
       },
       ownRows(12), {}},
      {"lines of a category's name or a total with a size, a code or a value are rows, and so is a note of no row",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         const auto heading = [&](const std::string& label, const std::string& calculation, const std::string& value) {
           Fields f = bar.heading(b);
           f[1] = label;
           f[f.size() - 2] = calculation;
           f.back() = value;
           return Joined(f, false);
         };
         return lines(bar, a, b,
                      {"A", "a1=1", Joined(bar.row("保温", ""), false), heading("保温小計", "", "3"),
                       heading("＝＝保温＝＝", "2", "2"), heading("備考", "", ""), "a2=2"});
       },
       {{'A', {{"a1", "1"}, {"保温", ""}, {"保温小計", "3"}, {"＝＝保温＝＝", "2"}, {"備考", ""}, {"a2", "2"}}}}, {}},
      {"headings without dashes or in the code page's dash left out take their rows with them",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         std::string nul = labelled(bar, b, "――B――");
         nul.insert(nul.find("――") + 3, 1, '\0');
         const std::string quoted = labelled(bar, b, "B小計") + "\"";
         return lines(bar, a, b, {"A", "a1=1", quoted, "b1=2", "A", "a2=3", nul, "b2=4", "A", "a3=5"});
       },
       {{'A', {{"a1", "1"}, {"a2", "3"}, {"a3", "5"}}}},
       {{"項目が足りない", {3}}, {"シフトJIS でも UTF-8 でも読めない", {7}}, {"見出しが読めない", {4, 8}}}},
      {"a heading in the code page's dash in a file in UTF-8 whose line a byte broke",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         std::string broken = labelled(bar, b, "――B――");
         broken.insert(broken.find("――") + 3, "\x80");
         return lines(bar, a, b, {"A", "a1=1", broken, "b1=2", "A", "a2=3"});
       },
       {{'A', {{"a1", "1"}, {"a2", "3"}}}}, {{"シフトJIS でも UTF-8 でも読めない", {3}}, {"見出しが読めない", {4}}}, true},
      {"two files joined, the first without its last line end",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         std::string first = lines(bar, a, b, {"A", "a1=2.0"});
         first.resize(first.size() - 2);
         return first + lines(bar, a, b, {"B", "b1=3", "A", "a2=4"});
       },
       {{'A', {{"a2", "4"}}}}, {{"項目が多すぎる", {2}}, {"見出しが読めない", {3}}}},
      {"two files joined, the first ending in a heading, its empty value before a row's fields",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         std::string first = lines(bar, a, b, {"A", "a1=1", "B"});
         first.resize(first.size() - 2);
         return first + lines(bar, a, b, {"b1=3", "b2=5", "A", "a2=4"});
       },
       {{'A', {{"a1", "1"}, {"a2", "4"}}}},
       {{"項目が多すぎる", {3}}, {"見出しが読めない", {4}}}},
      {"two files joined, the second's first field empty before a heading and before a row",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         Fields heading = bar.heading(b), row = bar.row("a3", "3");
         heading[0] = row[0] = "";
         std::string text = lines(bar, a, b, {"A", "a1=2.0"});
         text.resize(text.size() - 2);
         text += lines(bar, a, b, {Joined(heading, false), "b1=3", "A", "a2=4"});
         text.resize(text.size() - 2);
         return text + lines(bar, a, b, {Joined(row, false), "a4=4"});
       },
       {{'A', {{"a4", "4"}}}},
       {{"項目が多すぎる", {2, 5}}, {"見出しが読めない", {3}}}},
      {"two files joined, the first's last row cut short of its empty calculation and value, the second's first "
       "field empty",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         const auto joined = [&](const std::string& label, const Fields& next) {
           Fields f = bar.row(label, "");
           f.resize(f.size() - 2);
           return Joined(f, false) + Joined(next, false);
         };
         Fields heading = bar.heading(b), row = bar.row("b2", "3");
         heading[0] = row[0] = "";
         return lines(bar, a, b, {"A", joined("a1", heading), "b1=2", "A", joined("a2", row), "a3=4"});
       },
       {{'A', {{"a3", "4"}}}},
       {{"項目が多すぎる", {2, 5}}, {"見出しが読めない", {3}}}},
      {"notes after a heading's and the rows' fields, the lines padded",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         const auto noted = [](Fields f, const std::vector<std::string>& note) {
           f.insert(f.end(), note.begin(), note.end());
           return Joined(f, false);
         };
         return lines(bar, a, b,
                      {noted(bar.heading(a), {"", "見出しの備考", ""}), noted(bar.row("a1", "1"), {"", "確認済み", ""}),
                       noted(bar.row("a2", "2"), {"済", "", ""}), noted(bar.row("a3", "3"), {"2", "", ""}),
                       noted(bar.heading(b), {"", "", ""}), noted(bar.row("b1", "4"), {"", "", "－1F－配管"})});
       },
       {{'A', {{"a1", "1"}, {"a2", "2"}, {"a3", "3"}}}, {'B', {{"b1", "4"}}}},
       {}},
      {"calculations holding a heading's mark, as an older bar saved them typed, and a value holding one",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         const auto row = [&](const std::string& label, const std::string& calculation, const std::string& value) {
           Fields f = bar.row(label, value);
           f[f.size() - 2] = calculation;
           return Joined(f, false);
         };
         return lines(bar, a, b,
                      {"A", row("a1", " --abc", "0.0"), row("a2", "ーーabc", "2"), row("a3", "小計[x]", "3"),
                       row("a4", "小計［x］", "4"), row("a5", "1", "--abc"), "a6=6", "B", "b1=1"});
       },
       {{'A', {{"a1", ""}, {"a2", "2"}, {"a3", "3"}, {"a4", "4"}, {"a6", "6"}}}, {'B', {{"b1", "1"}}}},
       {{"値が数値でないか、合計が大きすぎる", {6}}}},
      {"rows and a heading over two lines of a cell, padded, a row's calculation holding a heading's mark",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         Fields row = bar.row("\"a\n1\"", "1"), marked = bar.row("\"a\n3\"", "3"), heading = bar.heading(b);
         marked[marked.size() - 2] = "--abc";
         heading[1] = "\"--" + b + "\n小計[x]--\"";
         for (Fields* f : {&row, &heading}) f->insert(f->end(), {"", ""});
         return lines(bar, a, b,
                      {"A", Joined(row, false), "a2=2", Joined(marked, false), Joined(heading, false), "b1=3"});
       },
       {{'A', {{"a 1", "1"}, {"a2", "2"}, {"a 3", "3"}}}, {'B', {{"b1", "3"}}}},
       {}},
      {"a row over two lines of a cell with a note after its fields: its lines read by themselves",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         Fields noted = bar.row("\"a\n1\"", "");
         noted.insert(noted.end(), {"", "確認済み"});
         return lines(bar, a, b, {"A", Joined(noted, false), "a2=2"});
       },
       {{'A', {{"a2", "2"}}}},
       {{"項目が足りない", {2}}, {"項目が多すぎる", {3}}}},
      {"stray quotes that a quote lines below closes after a label or a first field, in a padded file",
       [&](const Bar& bar, const std::string& a, const std::string& b) {
         const auto padded = [&](const std::string& label, const std::string& value) {
           Fields f = bar.row(label, value);
           f.insert(f.end(), {"", ""});
           return Joined(f, false);
         };
         Fields closed = bar.row("a6", "6");
         closed[0] += "\"";
         closed.insert(closed.end(), {"", ""});
         return lines(bar, a, b,
                      {"A", "\"" + padded("a1", "1"), padded("a2", "2"), padded("a3\"", "3"), "\"" + padded("a4", "4"),
                       padded("a5", "5"), Joined(closed, false)});
       },
       {{'A', {{"a2", "2"}, {"a3\"", "3"}, {"a5", "5"}, {"a6", "6"}}}},
       {{"項目が足りない", {2, 5}}}},
  };
  testsupport::TempDir dir;
  testsupport::RecordingSink sink;
  const Drawing d;
  for (const Bar& bar : kBars) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(bar.extension) + ": " + c.what);
      const auto path = dir / (std::string("typed.") + bar.extension);
      const std::string text = c.text(bar, bar.categories[0], bar.categories[1]);
      testsupport::WriteFileBytes(path, c.utf8 ? text : Utf8ToCp932(text));
      sink.messages.clear();
      const Totals totals = bar.load({path}, d.Sources(), {});
      Totals want;
      for (const auto& [category, rows] : c.totals) want[bar.categories[category == 'A' ? 0 : 1]] = rows;
      EXPECT_EQ(totals, want);
      EXPECT_EQ(Told(sink.messages, path.string()), c.told);
    }
  }
}

// Each bar's file with headings typed by hand as an estimator types them
// (fixtures: the length bar's in the code page, whose dash 0x815C reads as
// "―", the duct bar's as an editor saves it in UTF-8, with the em dash):
// in the code page's dash or the em dash, without dashes on a line of no
// row, ruled with "＝", "～" or "─", and the forms the length bar read and
// the duct bar told ("--保温 小計 [plan]--", "--保温合計[plan]--").  Each
// heading's row counts under 保温, where such a heading read as a row of
// nothing and the rows below it counted under the heading above (ABC 計 of
// 2.5 under 配管 and of 13.5 under 保温 counted 16 under 配管), or as a
// heading of no category; a line of the category's name with a size, a
// code and a value is a row.  What 保存 writes of the totals reads back
// with the same totals, and neither load tells a word.
TEST(LoadedHeadings, HeadingsTypedInTheCodePagesDashOrWithoutDashesCountTheirRowsAndTheirTotalsReadBack) {
  const auto rows = [](std::map<std::string, std::string> heat, int forms) {
    for (int k = 1; k <= forms; ++k) heat["h" + std::to_string(k)] = std::to_string(k);
    return heat;
  };
  const struct {
    const Bar& bar;
    Totals totals;
  } fixtures[] = {
      {kBars[0], {{"配管", {{"ABC 計", "11.5"}, {"保温", "2"}}}, {"保温", rows({{"ABC 計", "13.5"}}, 9)}}},
      {kBars[1],
       {{"亜鉛鉄板ﾀﾞｸﾄ", {{"ABC.機械室･便所 計", "15.5"}, {"保温", "2"}}}, {"保温", rows({{"ABC.機械室･便所 計", "13.5"}}, 13)}}},
  };
  testsupport::TempDir dir;
  testsupport::RecordingSink sink;
  const Drawing d;
  for (const auto& f : fixtures) {
    SCOPED_TRACE(f.bar.extension);
    const auto fixture = testsupport::DataDir() / "summary" / (std::string("typed-headings.") + f.bar.extension);
    ASSERT_TRUE(std::filesystem::exists(fixture)) << fixture;
    const auto saved = dir / (std::string("totals.") + f.bar.extension);
    sink.messages.clear();
    EXPECT_EQ(f.bar.load({fixture}, d.Sources(), saved), f.totals);
    EXPECT_EQ(f.bar.load({saved}, d.Sources(), {}), f.totals);
    EXPECT_EQ(sink.messages, std::vector<std::string>{});
  }
}

// Generated files of both bars with headings damaged at random (a quote
// added at a field's edge, a quote removed or doubled, a NUL byte), in the
// bars' form and quoted throughout, the headings as the bars write them or
// as typed (in the code page's dash, without dashes on a line of no row,
// ruled), one to three in a load: every row
// counts under its own heading with its own quantity or is told, never
// both; a row below a heading left whole counts, a whole heading is never
// told, and a row above its file's first heading never counts.
TEST(LoadedHeadings, NoRowOfARandomlyDamagedFileCountsUnderAnotherHeading) {
  testsupport::TempDir dir;
  testsupport::RecordingSink sink;
  const Drawing d;
  std::mt19937 random(20240117);
  const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
  int damaged = 0, moved = 0;
  for (const Bar& bar : kBars) {
    SCOPED_TRACE(bar.extension);
    for (int load = 0; load < 400; ++load) {
      // A row: its label, quantity, file and line, and the heading above it
      // in its file (-1 for none) and whether that heading was damaged.
      struct Row {
        std::string label, value;
        std::size_t file;
        int line, category;
        bool headingDamaged;
      };
      std::vector<Row> rows;
      std::vector<std::filesystem::path> paths;
      std::vector<std::set<int>> wholeHeadings;
      std::string shown;  // the files, a NUL as "\\0"
      const int files = 1 + static_cast<int>(random() % 3);
      for (int f = 0; f < files; ++f) {
        const bool quoted = chance(30);
        std::string bytes;
        int line = 0, category = -1;
        bool headingDamaged = false;
        std::set<int> whole;
        const auto addRows = [&](int count) {
          for (int k = 0; k < count; ++k) {
            const std::string label = "r" + std::to_string(rows.size());
            const std::string value = std::to_string(rows.size() + 1);
            bytes += Utf8ToCp932(Joined(bar.row(label, value), quoted)) + "\r\n";
            rows.push_back({label, value, paths.size(), ++line, category, headingDamaged});
          }
        };
        addRows(static_cast<int>(random() % 2));
        for (int h = static_cast<int>(random() % 3); h >= 0; --h) {
          category = static_cast<int>(random() % 2);
          const std::string name = bar.categories[static_cast<std::size_t>(category)];
          std::vector<std::string> fields = bar.heading(name);
          // As the bar writes it, or as typed: in the code page's dash,
          // without dashes on a line of no row, ruled.
          static constexpr const char* kTyped[] = {"――{}小計[x]――", "{}小計", "{}小計 [x]", "＝＝{}＝＝", "{}"};
          if (chance(50)) {
            fields[1] = kTyped[random() % std::size(kTyped)];
            fields[1].replace(fields[1].find("{}"), 2, name);
          }
          std::string text = Joined(fields, quoted);
          headingDamaged = chance(40);
          ++line;
          if (headingDamaged) {
            ++damaged;
            std::vector<std::size_t> quotes, edges;
            for (std::size_t i = 0; i < text.size(); ++i) {
              if (text[i] == '"') quotes.push_back(i);
              if (i == 0 || text[i - 1] == ',' || text[i] == ',') edges.push_back(i);
            }
            edges.push_back(text.size());
            const int how = static_cast<int>(random() % 4);
            if (how == 0 || quotes.empty()) {
              text.insert(edges[random() % edges.size()], 1, '"');
            } else if (how == 1) {
              text.erase(quotes[random() % quotes.size()], 1);
            } else if (how == 2) {
              text.insert(quotes[random() % quotes.size()], 1, '"');
            }
            std::string encoded = Utf8ToCp932(text);
            if (how == 3) encoded.insert(random() % (encoded.size() + 1), 1, '\0');
            bytes += encoded + "\r\n";
          } else {
            whole.insert(line);
            bytes += Utf8ToCp932(text) + "\r\n";
          }
          addRows(static_cast<int>(random() % 3));
        }
        wholeHeadings.push_back(whole);
        paths.push_back(dir / ("load" + std::to_string(f) + "." + bar.extension));
        testsupport::WriteFileBytes(paths.back(), bytes);
        for (const char c : Cp932ToUtf8(bytes)) shown += c ? std::string(1, c) : "\\0";
      }
      SCOPED_TRACE(shown);
      sink.messages.clear();
      const Totals totals = bar.load(paths, d.Sources(), {});
      std::vector<std::set<int>> told(paths.size());
      for (std::size_t f = 0; f < paths.size(); ++f)
        for (const auto& [why, lines] : Told(sink.messages, paths[f].string())) told[f].insert(lines.begin(), lines.end());
      std::map<std::string, std::string> counted;  // label: category
      for (const auto& [category, labelled] : totals)
        for (const auto& [label, value] : labelled) counted[label] = category;
      for (const Row& row : rows) {
        const auto found = counted.find(row.label);
        const bool isTold = told[row.file].contains(row.line);
        const std::string own = row.category < 0 ? "" : bar.categories[static_cast<std::size_t>(row.category)];
        SCOPED_TRACE(row.label + " of file " + std::to_string(row.file) + " line " + std::to_string(row.line));
        if (found == counted.end()) {
          EXPECT_TRUE(isTold);
          EXPECT_TRUE(row.category < 0 || row.headingDamaged) << "below a whole heading";
          continue;
        }
        if (found->second != own) ++moved;
        EXPECT_EQ(found->second, own);
        EXPECT_FALSE(isTold);
        EXPECT_EQ(totals.at(found->second).at(row.label), row.value);
      }
      EXPECT_EQ(counted.size(), static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), [&](const Row& r) {
                  return counted.contains(r.label);
                })));
      for (std::size_t f = 0; f < paths.size(); ++f)
        for (const int line : wholeHeadings[f]) EXPECT_FALSE(told[f].contains(line)) << "heading " << line;
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(damaged, 500);
  EXPECT_EQ(moved, 0);
}

}  // namespace

// A file an editor saves in UTF-8 without the mark, its corners edited by
// hand, reads as written beside the bar's own file in the code page, so
// that rows of the same names total once in each bar: the code page reads
// the bytes of "A→B", "AHU‐A" and "予備S" as other names ("A竊達",
// "AHU窶植", "莠亥ｙS").
TEST(LoadedHeadings, RowsOfAFileEditedInUtf8TotalWithTheBarsOwnRowsOfTheirNames) {
  testsupport::TempDir dir;
  const Drawing d;
  for (const Bar& bar : kBars) {
    SCOPED_TRACE(bar.extension);
    const auto file = [&](const char* name, const std::vector<std::pair<std::string, std::string>>& rows, bool edited) {
      const auto line = [&](std::vector<std::string> fields) {
        if (edited) fields[0] = "1F";
        return Joined(fields, false) + "\r\n";
      };
      std::string text = line(bar.heading(bar.categories[0]));
      for (const auto& [label, value] : rows) text += line(bar.row(label, value));
      const auto path = dir / (std::string(name) + "." + bar.extension);
      testsupport::WriteFileBytes(path, edited ? text : Utf8ToCp932(text));
      return path;
    };
    const Totals totals =
        bar.load({file("own", {{"A→B", "2"}, {"AHU‐A", "1"}, {"予備S", "5"}}, false),
                  file("edited", {{"A→B", "3"}, {"AHU‐A", "4"}, {"予備S", "1"}}, true)},
                 d.Sources(), {});
    EXPECT_EQ(totals, (Totals{{bar.categories[0], {{"A→B", "5"}, {"AHU‐A", "5"}, {"予備S", "6"}}}}));
  }
}
