#include "summary/SummaryFiles.h"

#include <QDir>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <QStandardPaths>
#include <filesystem>
#include <optional>

#include "geometry/util/Csv.h"
#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"
#include "geometry/util/TextHelpers.h"
#include "model/CJwwDoc.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"
#include "platform/FileReasons.h"
#include "summary/SummaryGrid.h"
#include "summary/SummaryText.h"

std::pair<std::string, std::string> GroupLayerNames(const CJwwDoc& doc, bool layerFirst) {
  const std::size_t g = doc.WriteLayerGroup() & 15u;
  const std::size_t l = doc.WriteLayer() & 15u;
  std::string group = doc.GroupName[g];
  std::string layer = doc.LayerName[g][l];
  return layerFirst ? std::pair{layer, group} : std::pair{group, layer};
}

std::string SummaryFolder(const std::string& drawingFolder) {
  if (!drawingFolder.empty()) return drawingFolder;
  QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (desktop.isEmpty() || !QDir(desktop).exists()) desktop = QDir::homePath();
  return desktop.toStdString();
}

std::string SummaryFileName(const std::string& name, int* check) {
  const bool codePage = !IsUtf8(name);
  std::string half = ToHalfWidth(codePage ? Cp932ToUtf8(name) : name);
  if (check) *check = ValidateFileName(half);
  return codePage ? Utf8ToCp932(half) : half;
}

std::string AutoSaveFileName(const std::string& name, int* check) {
  std::string half = ToHalfWidth(name);
  if (check) {
    *check = 0;
    if (half.empty()) *check = 1;
    else if (half.find('/') != std::string::npos || half.find('\0') != std::string::npos) *check = 2;
  }
  return half;
}

std::string SummaryNameMessage(int check, const std::string& name) {
  const std::string shown = PathForDisplay(name);
  switch (check) {
    case 1:
      return FormatString("保存ファイル名[%s]が空です\nレイヤ名やグループ名を変更してください", shown.c_str());
    case 2:
      return FormatString("保存ファイル名[%s]が無効な文字です\nレイヤ名やグループ名を変更してください", shown.c_str());
    case 3:
      return FormatString("保存ファイル名[%s]が無効な終端です\nレイヤ名やグループ名を変更してください", shown.c_str());
    case 4:
      return FormatString("保存ファイル名[%s]がデバイスファイル名です\nレイヤ名やグループ名を変更してください",
                          shown.c_str());
    case 5:
      return FormatString(
          "保存ファイル名[%s]が 2バイト文字が途中で切れています\nレイヤ名やグループ名を変更してください", shown.c_str());
    default:
      return {};
  }
}

bool WriteSummaryLines(const std::string& path, const std::vector<std::string>& lines) {
  // The lines as they are read back (each ended by LF), and as they are
  // written (by CR LF).
  std::string read;
  for (const std::string& line : lines) {
    // A field's text may hold a line break (a drawing's text can): it is
    // written as one blank, as no reader of a line, this program's or a
    // spreadsheet's, could tell it from the end of the line.
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (c == '\r' && i + 1 < line.size() && line[i + 1] == '\n') continue;  // CR LF is one break
      read += c == '\r' || c == '\n' ? ' ' : c;
    }
    read += '\n';
  }
  std::string text = read;
  ReplaceAll(text, "\n", "\r\n");
  // In the code page, where a read gives back every text (a look-alike
  // such as "〜" as the code page's own form "～"); else in UTF-8 with its
  // byte order mark, so that nothing becomes "?" or reads otherwise: a
  // character the code page lacks (loaded from a file in UTF-8), a text
  // whose bytes in the code page read as UTF-8 ("繧｢繧ｯ" is アク), or bytes
  // that are no character of it and read as damaged UTF-8 (a drawing's
  // text written in UTF-8 by another program).
  bool lossy = false;
  std::string bytes = Utf8ToCp932(text, &lossy);
  if (!lossy) {
    std::string back;
    DecodeTextFile(bytes, back);
    lossy = back != WithCodePageForms(read);
  }
  if (lossy) bytes = "\xEF\xBB\xBF" + text;
  std::string error;
  if (WriteFileAtomic(path, bytes, &error)) return true;
  MessagePrintf("Unable to save data\n%s", error.c_str());
  return false;
}

namespace {

/// The lines of a summary file's bytes, as `ReadSummaryLines` reads them.
bool DecodeSummaryLines(const std::string& path, std::string_view bytes, std::vector<std::string>& lines,
                        std::string* error, std::vector<std::size_t>* unreadable) {
  std::string text;
  std::vector<std::size_t> unread;
  if (!unreadable) unreadable = &unread;
  if (DecodeTextFile(bytes, text, unreadable) == TextFileCoding::Neither) {
    if (error) *error = FileReason(FileAction::Read, path, "文字コードがシフトJIS でも UTF-8 でもありません");
    return false;
  }
  lines.clear();
  for (std::string_view line : SplitTextLines(text)) lines.emplace_back(line);
  // A last line read in neither code leaves nothing in the text, without
  // its end: its slot is empty as every such line's.
  if (!unreadable->empty() && unreadable->back() >= lines.size()) lines.resize(unreadable->back() + 1);
  return true;
}

}  // namespace

bool ReadSummaryLines(const std::string& path, std::vector<std::string>& lines, std::string* error,
                      std::vector<std::size_t>* unreadable) {
  std::string bytes;
  return ReadWholeFile(path, &bytes, error, kMaxSummaryFileBytes) &&
         DecodeSummaryLines(path, bytes, lines, error, unreadable);
}

std::string SummaryFileLabel(const std::string& path, std::size_t maxChars) {
  // A name in the code page is shown, and so labelled, as the text it
  // decodes to: its comment marks are the characters, never a byte of one.
  std::string name = PathForDisplay(std::filesystem::path(path).stem().string());
  if (maxChars > 0) name = FirstChars(name, maxChars);
  static constexpr std::pair<std::string_view, std::string_view> kBrackets[] = {
      {"[", "("}, {"]", ")"}, {"［", "（"}, {"］", "）"}};
  for (const auto& [mark, bracket] : kBrackets) ReplaceAll(name, mark, bracket);
  return name;
}

std::string_view WithoutBlanks(std::string_view text) {
  // Most texts have no blank at either end: a blank begins with a byte of
  // its own (one of ASCII, 0xE3 of "　", 0xC2 of the no-break space) and
  // ends with one (ASCII, 0x80, 0xA0).
  if (text.empty()) return text;
  const auto front = static_cast<unsigned char>(text.front()), back = static_cast<unsigned char>(text.back());
  if (front > ' ' && front != 0xE3 && front != 0xC2 && back > ' ' && back != 0x80 && back != 0xA0) return text;
  constexpr std::string_view kNoBreakSpace = "\u00A0";
  for (;;) {
    text = TrimOuterBlanks(text);
    if (text.starts_with(kNoBreakSpace)) text.remove_prefix(kNoBreakSpace.size());
    else if (text.ends_with(kNoBreakSpace)) text.remove_suffix(kNoBreakSpace.size());
    else return text;
  }
}

bool IsBlankText(std::string_view text) { return WithoutBlanks(text).empty(); }

std::string LabelledCalculation(const std::string& label, const std::string& text) {
  if (EvaluateJoinedCalculation(text) == 0.0) return {};
  return "[" + label + "] " + CommentsApart(text) + " ";
}

std::string LabelledCalculation(const std::string& label, const std::string& text, double value) {
  if (value == 0.0) return {};
  return "[" + label + "] " + CalculationReadingAs(text, value) + " ";
}

namespace {

/// A calculation cell as it is written beside its quantity: reading as
/// that quantity (a blank one as 0), or with its comments apart alone
/// where the quantity is no number, which a load leaves out.
std::string WrittenCalculation(const std::string& calculation, const std::string& quantity) {
  double value = 0.0;
  if (IsBlankText(quantity) || TryEvaluateQuantityText(quantity, &value))
    return CalculationReadingAs(calculation, value);
  return CommentsApart(calculation);
}

}  // namespace

int WriteGridFile(const std::string& path, const SummaryGrid& grid, int lastColumn,
                  std::initializer_list<int> dataColumns, int calculationColumn, char separator) {
  if (grid.DataRowCount() < 1) return 0;
  const std::string corner = QuoteField(grid.Text(0, 0), separator);
  std::vector<std::string> lines;
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    std::string line = corner;
    for (int c = 1; c <= lastColumn; ++c) {
      const std::string text =
          c == calculationColumn ? WrittenCalculation(grid.Text(r, c), grid.Text(r, c + 1)) : grid.Text(r, c);
      line += separator + QuoteField(text, separator);
      if (std::find(dataColumns.begin(), dataColumns.end(), c) != dataColumns.end())
        line += separator + std::to_string(grid.Data(r, c));
    }
    lines.push_back(std::move(line));
  }
  return WriteSummaryLines(path, lines) ? 1 : 0;
}

namespace {

/// "3, 7, 12 行目" of the first lines, with the number of the others after.
std::string LineList(const std::vector<int>& lines) {
  constexpr std::size_t kShown = 10;
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(lines[i]);
  }
  text += " 行目";
  if (lines.size() > kShown) text += FormatString(" ほか %zu 行", lines.size() - kShown);
  return text;
}

/// Splits a line into its fields.  The writers end a line whose last cell
/// is empty with the separator: that empty field is one of the line's.
bool SplitFields(std::string_view text, std::vector<std::string>& fields, bool* loose = nullptr) {
  const bool closed = SplitCsvLine(text, fields, loose);
  if (closed && text.ends_with(',')) fields.emplace_back();
  return closed;
}

/// The dashes a heading begins with, as they are typed: "-", the
/// full-width "－", the "ー" of the minus key in kana mode and its
/// half-width form, the minus signs an input method gives, and the code
/// page's dash "―" (0x815C) with the em dash "—" that editors outside the
/// code page write for it.
constexpr std::string_view kHeadingDashes[] = {"-", "－", "ー", "ｰ", "−", "‐", "―", "—"};

/// Marks drawn as a line around a heading's words, besides its dashes: a
/// rule of equals signs, waves or box-drawing lines.
constexpr std::string_view kHeadingRules[] = {"＝", "=", "～", "〜", "~", "─", "━"};

/// Whether `mark` is a long vowel mark "ー" (or its half-width form): a
/// dash before a heading's words, and at their end only two or more, since
/// a word ends in one ("ﾁｬﾝﾊﾞｰ").
bool IsLongVowelMark(std::string_view mark) { return mark == "ー" || mark == "ｰ"; }

/// The bytes that a dash or a rule begins with (`first`) and ends with
/// (`last`): a text whose ends hold none of them is passed at once.
struct HeadingMarkBytes {
  std::array<bool, 256> first{}, last{};
};
constexpr HeadingMarkBytes kHeadingMarkBytes = [] {
  HeadingMarkBytes bytes;
  const auto add = [&](std::string_view mark) {
    bytes.first[static_cast<unsigned char>(mark.front())] = true;
    bytes.last[static_cast<unsigned char>(mark.back())] = true;
  };
  for (const std::string_view mark : kHeadingDashes) add(mark);
  for (const std::string_view mark : kHeadingRules) add(mark);
  return bytes;
}();

/// The text without the blanks, dashes and rules (`kHeadingRules`) at its
/// start (`front`) and at its end (`back`).
std::string_view PastHeadingMarks(std::string_view text, bool front, bool back) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  for (bool more = true; more;) {
    more = false;
    text = WithoutBlanks(text);
    // A mark of three bytes ends in one that a mark ends in.
    const bool atFront = front && !text.empty() && kHeadingMarkBytes.first[byte(0)] &&
                         (byte(0) < 0x80 || (text.size() >= 3 && kHeadingMarkBytes.last[byte(2)]));
    const bool atBack = back && !text.empty() && kHeadingMarkBytes.last[byte(text.size() - 1)];
    if (!atFront && !atBack) break;
    const auto pass = [&](std::string_view mark) {
      if (atFront && text.starts_with(mark)) {
        text.remove_prefix(mark.size());
        more = true;
      }
      if (atBack && text.ends_with(mark) &&
          (!IsLongVowelMark(mark) || text.substr(0, text.size() - mark.size()).ends_with(mark))) {
        while (text.ends_with(mark)) text.remove_suffix(mark.size());
        more = true;
      }
    };
    std::for_each(std::begin(kHeadingDashes), std::end(kHeadingDashes), pass);
    std::for_each(std::begin(kHeadingRules), std::end(kHeadingRules), pass);
  }
  return text;
}

/// Whether a text holds a subtotal's bracket, as typed: a heading's mark
/// without its dashes.
bool HoldsSubtotalMark(std::string_view text) {
  constexpr std::string_view kSubtotal = "小計";
  for (std::size_t at = text.find(kSubtotal); at != std::string_view::npos; at = text.find(kSubtotal, at + 1)) {
    const std::string_view after = text.substr(at + kSubtotal.size());
    if (after.starts_with('[') || after.starts_with("［")) return true;
  }
  return false;
}

/// The text without the dashes it begins with; `dashes` receives how many.
std::string_view WithoutDashes(std::string_view text, int* dashes) {
  *dashes = 0;
  if (text.empty() || !kHeadingMarkBytes.first[static_cast<unsigned char>(text[0])]) return text;
  for (bool more = true; more;) {
    more = false;
    for (const std::string_view dash : kHeadingDashes)
      if (text.starts_with(dash)) {
        text.remove_prefix(dash.size());
        ++*dashes;
        more = true;
        break;
      }
  }
  return text;
}

/// The heading a label reads as (see `SummaryLineFields::headings`);
/// nothing for a label that is no heading.
std::optional<std::string> ReadHeading(std::string_view label) {
  int dashes = 0;
  std::string_view text = WithoutBlanks(WithoutDashes(WithoutBlanks(label), &dashes));
  if (dashes == 0 && !HoldsSubtotalMark(text)) return std::nullopt;
  // A rule drawn before the words ("＝＝保温小計[x]＝＝") is no word of them.
  text = PastHeadingMarks(text, true, false);
  std::string heading = "--";
  heading += text;
  // Full-width brackets, as every full-width form from "！" to "＿", begin
  // with these bytes.
  if (text.find("\xEF\xBC") != std::string_view::npos) {
    ReplaceAll(heading, "［", "[");
    ReplaceAll(heading, "］", "]");
  }
  return heading;
}

/// Whether a field holds no part of a row: blanks, or the number 0 (a
/// heading's code), a stray quote apart.
bool HoldsNothing(std::string_view field) {
  // Most fields tell by their first character: a size, a name or a value
  // other than 0 begins otherwise than "0" or "." (a code "0" is all of it).
  const std::size_t first = field.find_first_not_of(" \t\"");
  if (first == std::string_view::npos) return true;
  const auto c = static_cast<unsigned char>(field[first]);
  if (c < 0x80 && c != '0' && c != '.') return false;
  if (field.find_first_not_of(" \t\"0", first) == std::string_view::npos) return true;
  std::string unquoted;
  if (field.find('"') != std::string_view::npos) {
    unquoted = field;
    std::erase(unquoted, '"');
    field = unquoted;
  }
  field = WithoutBlanks(field);
  if (field.empty()) return true;
  if (field[0] != '0' && field[0] != '.' && !field.starts_with("０") && !field.starts_with("．")) return false;
  double value = 1.0;
  return ReadValueField(field, &value) == ValueFieldReading::Number && value == 0.0;
}

/// Whether the fields of a line after its label, as far as its `whole`,
/// hold no row: no size, code or value.  Fields past them are another
/// line's (two files joined), told by themselves.
bool HoldsNoRow(const std::vector<std::string>& fields, std::size_t whole) {
  for (std::size_t k = 2; k < std::min(fields.size(), whole); ++k)
    if (!HoldsNothing(fields[k])) return false;
  return true;
}

/// Whether a text begins with an opening bracket.
bool BeginsWithBracket(std::string_view text) {
  for (const std::string_view open : {"[", "［", "(", "（", "【"})
    if (text.starts_with(open)) return true;
  return false;
}

/// Whether a heading's words name a total: "小計" or "合計" in them, or
/// "計" before a bracket, blanks between apart ("保温計[x]", "保温計 （x）").
bool NamesTotal(std::string_view words) {
  constexpr std::string_view kTotal = "計";
  if (words.find("小計") != std::string_view::npos || words.find("合計") != std::string_view::npos) return true;
  for (std::size_t at = words.find(kTotal); at != std::string_view::npos; at = words.find(kTotal, at + 1))
    if (BeginsWithBracket(WithoutBlanks(words.substr(at + kTotal.size())))) return true;
  return false;
}

/// Whether a heading's words end in a plan's name in brackets after them
/// ("保温[x]", "保温 【x】").
bool EndsInPlan(std::string_view words) {
  static constexpr std::pair<std::string_view, std::string_view> kBrackets[] = {{"[", "]"}, {"［", "］"}, {"【", "】"}};
  for (const auto& [open, close] : kBrackets)
    if (words.ends_with(close))
      if (const std::size_t at = words.rfind(open); at != std::string_view::npos && !IsBlankText(words.substr(0, at)))
        return true;
  return false;
}

/// The heading that the label of a line holding no row reads as (see
/// `SummaryLineFields::headings`); nothing for a label that begins with no
/// rule and names no total, plan or category.
std::optional<std::string> ReadRowlessHeading(std::string_view label, const SummaryLineFields& layout) {
  // The words without the marks and the quotes (a stray one) around them.
  std::string_view words = label;
  for (std::size_t size = 0; size != words.size();) {
    size = words.size();
    words = WithoutHeadingMarks(words);
    while (words.starts_with('"')) words.remove_prefix(1);
    while (words.ends_with('"')) words.remove_suffix(1);
  }
  if (words.empty()) return std::nullopt;
  // A rule drawn before the words marks a heading, as dashes do.
  const std::string_view ruled = WithoutBlanks(label);
  bool heading = std::any_of(std::begin(kHeadingRules), std::end(kHeadingRules),
                             [&](std::string_view rule) { return ruled.starts_with(rule); }) ||
                 NamesTotal(words) || EndsInPlan(words);
  if (!heading && layout.category) {
    // A category's name, or its name and "計" ("保温 計").
    constexpr std::string_view kTotal = "計";
    const std::string_view name =
        words.ends_with(kTotal) ? WithoutBlanks(words.substr(0, words.size() - kTotal.size())) : words;
    heading = layout.category(words) || (name.size() < words.size() && !name.empty() && layout.category(name));
  }
  if (!heading) return std::nullopt;
  return ReadHeading("--" + std::string(words));
}

/// The heading that a line split into its fields reads as: its label's
/// (`ReadHeading`), or, when it holds no row, the one its label names
/// (`ReadRowlessHeading`); nothing for a line that is no heading.
std::optional<std::string> LineHeading(const std::vector<std::string>& fields, const SummaryLineFields& layout) {
  if (fields.size() < 2) return std::nullopt;
  std::optional<std::string> heading = ReadHeading(fields[1]);
  if (!heading && HoldsNoRow(fields, layout.whole)) heading = ReadRowlessHeading(fields[1], layout);
  return heading;
}

/// The text past the blanks, quotes and control characters (a NUL that
/// left a line unread) before it.
std::string_view PastMarks(std::string_view text) {
  for (bool passed = true; passed;) {
    while (!text.empty() && (static_cast<unsigned char>(text[0]) < 0x20 || text[0] == ' ' || text[0] == '"'))
      text.remove_prefix(1);
    passed = false;
    for (const std::string_view blank : {"\u3000", "\u00A0"})
      if (text.starts_with(blank)) {
        text.remove_prefix(blank.size());
        passed = true;
      }
  }
  return text;
}

/// A line's label (field 1) as its text stands, past the blanks, quotes and
/// control characters before it: past the first field (a quoted one to its
/// closing quote, where a quote closes it) and its separator, to the next
/// separator.  Empty for a line of one field.  `after`, when given,
/// receives the text past the label's separator (empty for none).
std::string_view RawLabel(std::string_view line, std::string_view* after = nullptr) {
  std::size_t at = 0;
  const std::size_t start = line.find_first_not_of(" \t");
  if (start != std::string_view::npos && line[start] == '"') {
    at = start + 1;
    for (std::size_t i = start + 1; i < line.size(); ++i) {
      if (line[i] != '"') continue;
      if (i + 1 < line.size() && line[i + 1] == '"') {
        ++i;
        continue;
      }
      at = i + 1;
      break;
    }
  }
  at = line.find(',', at);
  if (after) *after = {};
  if (at == std::string_view::npos) return {};
  const std::string_view rest = line.substr(at + 1);
  const std::size_t end = rest.find(',');
  if (after && end != std::string_view::npos) *after = rest.substr(end + 1);
  return PastMarks(rest.substr(0, std::min(end, rest.size())));
}

/// Whether the text past a line's label (`RawLabel`), as it stands, holds
/// no row: its pieces between separators up to the line's `whole` hold
/// nothing (`HoldsNothing`), whatever quotes a damage moved.
bool HoldsNoRowAsItStands(std::string_view after, std::size_t whole) {
  for (std::size_t k = 2; k < whole && !after.empty(); ++k) {
    const std::size_t end = std::min(after.find(','), after.size());
    if (!HoldsNothing(after.substr(0, end))) return false;
    after.remove_prefix(std::min(end + 1, after.size()));
  }
  return true;
}

/// Whether a text begins with a number's figure or point, in half or full
/// width ("3", ".5", "３", "．５").
bool BeginsWithFigure(std::string_view text) {
  if (!text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '.')) return true;
  // "０" to "９" are EF BC 90 to EF BC 99, "．" EF BC 8E.
  if (text.size() < 3 || !text.starts_with("\xEF\xBC")) return false;
  const auto third = static_cast<unsigned char>(text[2]);
  return (third >= 0x90 && third <= 0x99) || third == 0x8E;
}

/// Whether a field after a line's label holds a heading's mark: two dashes
/// before text other than a number ("--" alone, "--3" and "－－３" are
/// none), or, with `subtotal`, a subtotal's bracket.
bool HoldsHeadingMark(std::string_view field, bool subtotal) {
  int dashes = 0;
  const std::string_view rest = WithoutBlanks(WithoutDashes(WithoutBlanks(field), &dashes));
  if (dashes >= 2 && !rest.empty() && !BeginsWithFigure(rest)) return true;
  return subtotal && HoldsSubtotalMark(field);
}

/// Whether a field after a line's label holds a heading that moved there (a
/// corner that lost its quotes, a heading of a file joined on after a last
/// line without its end): a heading's mark (`HoldsHeadingMark`).  `line`
/// is the line's text, `fields` its fields as far as they split.
bool MovedHeading(std::string_view line, const std::vector<std::string>& fields) {
  const bool marks = line.find("小計") != std::string_view::npos;
  for (std::size_t k = 2; k < fields.size(); ++k)
    if (HoldsHeadingMark(fields[k], marks)) return true;
  return false;
}

bool HoldsMovedHeading(std::string_view text, const std::vector<std::string>& line, const SummaryLineFields& layout,
                       bool leftOut);

/// Whether a line that was not read as a heading holds one: its label, as
/// its text stands (`RawLabel`), reads as a heading, by itself or on a line
/// of no row as its text stands, or a field after it holds one that moved
/// there (`MovedHeading`; of a line left out that split whole, as
/// `HoldsMovedHeading` finds it, with `splitWhole`).  A line whose first
/// field is quoted is looked at as split at each separator too, as a corner
/// that lost its closing quote leaves it.
bool HoldsHeading(std::string_view line, const std::vector<std::string>& fields, const SummaryLineFields& layout,
                  bool splitWhole = false) {
  std::string_view after;
  const std::string_view label = RawLabel(line, &after);
  if (ReadHeading(label) ||
      (splitWhole ? HoldsMovedHeading(line, fields, layout, true) : MovedHeading(line, fields)) ||
      (HoldsNoRowAsItStands(after, layout.whole) && ReadRowlessHeading(label, layout)))
    return true;
  const std::size_t first = line.find(',');
  if (!WithoutBlanks(line).starts_with('"') || first == std::string_view::npos) return false;
  const std::string_view rest = line.substr(first + 1);
  const std::size_t end = std::min(rest.find(','), rest.size());
  return HoldsNoRowAsItStands(rest.substr(std::min(end + 1, rest.size())), layout.whole) &&
         ReadRowlessHeading(PastMarks(rest.substr(0, end)), layout);
}

/// Whether a line read in neither code holds a heading (`HoldsHeading`),
/// its bytes without the NUL bytes that may have left it unread read in
/// either code: in UTF-8 without the bytes that break it (a byte added or
/// lost in a character), and in the code page; of one that splits whole, a
/// field after its label as `HoldsMovedHeading` finds it.
bool BytesHoldHeading(std::string_view bytes, const SummaryLineFields& layout) {
  std::string text(bytes);
  std::erase(text, '\0');
  std::vector<std::string> fields;
  if (!IsUtf8(text)) {
    std::string utf8;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t from = at;
      if (NextUtf8CodePoint(text, at) != 0xFFFFFFFF) utf8.append(text, from, at - from);
    }
    if (HoldsHeading(utf8, fields, layout, SplitFields(utf8, fields))) return true;
    text = Cp932ToUtf8(text);
  }
  return HoldsHeading(text, fields, layout, SplitFields(text, fields));
}

/// Whether fields past the `whole` of a line hold more than blanks.
bool HasExtraFields(const std::vector<std::string>& fields, std::size_t whole) {
  return fields.size() > whole && !std::all_of(fields.begin() + static_cast<std::ptrdiff_t>(whole), fields.end(),
                                               [](const std::string& field) { return IsBlankText(field); });
}

/// Whether a heading's value field carries a value: a number other than 0.
bool CarriesValue(std::string_view value) {
  double read = 0.0;
  return TryEvaluateQuantityText(value, &read) && read != 0.0;
}

/// Whether a value holds text right after a number, blanks and comments
/// between them apart ("12.51F", "2.5 m", "3[x]個"): a word that the
/// evaluator passes over after the figures it reads.  Figures are digits,
/// half- or full-width, with points and digit-group commas, and an exponent
/// after them ("1.23e+03"); a "%" or a degree sign after them is the
/// evaluator's.
bool HasTextAfterNumber(std::string_view text) {
  const auto isDigit = [](char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９'); };
  const auto isBlank = [](char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u00A0'; };
  // Characters that the evaluator reads as no word: operators, signs,
  // brackets, points, commas and the suffixes after a number.
  static constexpr std::u32string_view kNoWord = U"+-*/^<>=(){}|.,%°ﾟ×÷＋－＊／（）｛｝｜．，−ー‐";
  bool afterNumber = false;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = NextUtf8CodePoint(text, at);
    if (c == U'[' || c == U'［') {
      const std::size_t close = text.find(c == U'[' ? "]" : "］", at);
      if (close == std::string_view::npos) return false;  // no number: the evaluator refuses it
      at = close + (c == U'[' ? 1 : std::string_view("］").size());
      continue;
    }
    if (isDigit(c)) {
      afterNumber = true;
    } else if (afterNumber && (c == U'e' || c == U'E' || c == U'd' || c == U'D')) {
      // An exponent: a digit after it, a sign between them allowed.
      std::size_t next = at;
      char32_t d = next < text.size() ? NextUtf8CodePoint(text, next) : 0;
      if ((d == U'+' || d == U'-') && next < text.size()) d = NextUtf8CodePoint(text, next);
      if (!isDigit(d)) return true;
    } else if (isBlank(c)) {
      continue;
    } else if (kNoWord.find(c) != std::u32string_view::npos) {
      // A point, a digit-group comma or a suffix goes on with the number.
      if (c != U'.' && c != U'．' && c != U',' && c != U'，' && c != U'%' && c != U'°' && c != U'ﾟ') afterNumber = false;
    } else if (afterNumber) {
      return true;
    }
  }
  return false;
}

/// Whether a data line of `whole` fields lacks its value: a blank one
/// beside a calculation that reads as a value.
bool LacksValue(const std::vector<std::string>& line, std::size_t whole) {
  return IsBlankText(line[whole - 1]) && EvaluateJoinedCalculation(line[whole - 2]) != 0.0;
}

/// Whether a number field reads as a number that the bars write with "%u":
/// decimal digits, half- or full-width, with blanks around them passed over
/// (`IsBlankText`), as typed or as a spreadsheet writes it; a blank field
/// is 0.
bool ReadNumberField(std::string_view text, std::uint32_t* number) {
  text = WithoutBlanks(text);
  std::string half;
  if (std::any_of(text.begin(), text.end(), [](char c) { return c & 0x80; })) text = half = ToHalfWidth(text);
  std::uint32_t read = 0;
  if (!text.empty()) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, read);
    if (error != std::errc() || stop != end) return false;
  }
  *number = read;
  return true;
}

/// Whether field `k` of a line holds one of its numbers.
bool IsNumberField(const SummaryLineFields& layout, std::size_t k) {
  return std::find(layout.numbers.begin(), layout.numbers.end(), k) != layout.numbers.end();
}

/// Whether a line's fields before its calculation, after its label, read
/// as a row's: its numbers (`SummaryLineFields::numbers`) as numbers and,
/// in a file with headings, its size and the like without a heading's mark
/// (`HoldsHeadingMark`).  Of a line cut short, the fields it has.
bool NamesARow(const std::vector<std::string>& line, const SummaryLineFields& layout) {
  const std::size_t end = std::min(line.size(), layout.whole - 2);
  for (std::size_t k = 2; k < end; ++k) {
    std::uint32_t number = 0;
    const bool reads = IsNumberField(layout, k) ? ReadNumberField(line[k], &number)
                                                : !layout.headings || !HoldsHeadingMark(line[k], true);
    if (!reads) return false;
  }
  return true;
}

/// Whether a field past a line's `whole` holds a heading's mark: a heading
/// of a file joined on.
bool HeadingPastLast(const std::vector<std::string>& line, std::size_t whole) {
  for (std::size_t k = whole; k < line.size(); ++k)
    if (HoldsHeadingMark(line[k], true)) return true;
  return false;
}

/// Whether a line holds a heading of a file joined on where its first line
/// began with an empty field: a heading's mark past the line's last field,
/// or in its calculation or value (the line cut short of them) with the
/// fields after it a heading's, as far as the line goes and at least to its
/// numbers: its numbers 0, as the writers write a heading's, the others
/// blank.
bool HoldsJoinedHeading(const std::vector<std::string>& line, const SummaryLineFields& layout) {
  const std::size_t whole = layout.whole;
  if (HeadingPastLast(line, whole)) return true;
  // Field `at` + k - 1 as the heading's field k.
  const std::size_t lastNumber = layout.numbers.empty() ? 1 : layout.numbers.back();
  for (std::size_t at = whole - 2; at < whole && at + lastNumber - 1 < line.size(); ++at) {
    if (!HoldsHeadingMark(line[at], true)) continue;
    bool shaped = true;
    for (std::size_t k = 2; shaped && k < whole && at + k - 1 < line.size(); ++k) {
      const std::string& field = line[at + k - 1];
      std::uint32_t number = 0;
      shaped = IsNumberField(layout, k) ? !IsBlankText(field) && ReadNumberField(field, &number) && number == 0
                                        : IsBlankText(field);
    }
    if (shaped) return true;
  }
  return false;
}

/// Whether a line whose label reads as no heading holds one that moved into
/// its fields (`MovedHeading`), so that it takes the rows below it: a line
/// whose name, size and numbers read as a row's (`NamesARow`) is a row,
/// whatever its calculation and value hold ("--abc", "小計[x]"), unless it
/// is left out (`leftOut`: cut short, or of more fields than the bar writes)
/// and holds a heading of a file joined on (`HoldsJoinedHeading`).
bool HoldsMovedHeading(std::string_view text, const std::vector<std::string>& line, const SummaryLineFields& layout,
                       bool leftOut) {
  return MovedHeading(text, line) && (!NamesARow(line, layout) || (leftOut && HoldsJoinedHeading(line, layout)));
}

/// Whether a line of `whole` fields or more is shaped by its own fields as
/// a heading (`heading`) or as a row: its name, size and numbers as a row's
/// (`NamesARow`), and a heading's other fields after its label blank.
bool ShapedByItsOwnFields(const std::vector<std::string>& line, const SummaryLineFields& layout, bool heading) {
  if (!NamesARow(line, layout)) return false;
  for (std::size_t k = 2; heading && k + 1 < layout.whole; ++k)
    if (!IsNumberField(layout, k) && !IsBlankText(line[k])) return false;
  return true;
}

/// Whether a line of `whole` fields or more reads by its own fields: shaped
/// so (`ShapedByItsOwnFields`), its value a number (`ReadValueField`).
bool ReadsByItsOwnFields(const std::vector<std::string>& line, const SummaryLineFields& layout, bool heading) {
  return ShapedByItsOwnFields(line, layout, heading) &&
         ReadValueField(line[layout.whole - 1]) == ValueFieldReading::Number;
}

/// Whether the fields past a line's last, one of them holding more than
/// blanks, are a note after the line (a spreadsheet's user added one in a
/// column after its fields), to be read without them: the line reads by its
/// own fields (`ReadsByItsOwnFields`), its numbers written, holds no
/// heading of a file joined on (`HoldsJoinedHeading`) and no row of one:
/// no field past its last begins one, a name and its numbers written (each
/// beginning with a figure, whatever follows it), nor do its last fields
/// read as one as the bars write it (a name, its numbers and its value
/// written, its calculation reading as its value; a name begins with no
/// figure, as a size or a value does).  Two
/// files joined where the first lacked its last line end give a line whose
/// joined field is no number ("2.0－1F－配管", "12.51F", a heading's empty
/// value and the next file's first field) or, where that field was empty
/// (or ended a note, or the first file's line was cut short of its empty
/// fields), that holds the next file's first line.
bool NoteAfterLine(const std::vector<std::string>& line, const SummaryLineFields& layout, bool heading) {
  const std::size_t whole = layout.whole;
  if (!ReadsByItsOwnFields(line, layout, heading)) return false;
  for (const std::size_t k : layout.numbers)
    if (IsBlankText(line[k])) return false;
  if (layout.headings && HoldsJoinedHeading(line, layout)) return false;
  // Field `from` as the next file's label, field 1 of its line.
  for (std::size_t from = whole; from + whole - 1 <= line.size(); ++from) {
    const auto written = [&](std::size_t k) { return BeginsWithFigure(WithoutBlanks(line[from + k - 1])); };
    if (!IsBlankText(line[from]) && std::all_of(layout.numbers.begin(), layout.numbers.end(), written)) return false;
  }
  // The line's last fields as the next file's line, the first file's line
  // cut short of its empty calculation and value.
  const std::size_t from = line.size() - (whole - 1);
  if (from < whole) {
    const auto field = [&](std::size_t k) -> const std::string& { return line[from + k - 1]; };
    double value = 0.0;
    const double calculated = EvaluateJoinedCalculation(field(whole - 2));
    bool reads = !IsBlankText(field(1)) && !BeginsWithFigure(WithoutBlanks(field(1))) &&
                 !IsBlankText(field(whole - 1)) &&
                 ReadValueField(field(whole - 1), &value) == ValueFieldReading::Number &&
                 std::fabs(calculated - value) <= 1e-9 * std::max(1.0, std::fabs(value));
    for (std::size_t k = 2; reads && k + 1 < whole; ++k) {
      std::uint32_t number = 0;
      reads = !IsNumberField(layout, k) || (!IsBlankText(field(k)) && ReadNumberField(field(k), &number));
    }
    if (reads) return false;
  }
  return true;
}

/// Whether a record of several lines with more fields than the bar writes
/// (`record`, its first line `first`) is one, read as a line of as many
/// fields is: its fields past the bar's blank, as a spreadsheet pads every
/// line with empty fields to its widest, and its cell over several lines
/// holding no separator.  A stray quote that a quote lines below closes
/// gives a cell that holds the fields of the lines between.
bool PaddedRecord(const std::vector<std::string>& record, std::string_view first, std::size_t whole) {
  if (HasExtraFields(record, whole)) return false;
  std::vector<std::string> alone;
  SplitFields(first, alone);
  return record[alone.size() - 1].find(',') == std::string::npos;
}

}  // namespace

std::string_view WithoutHeadingMarks(std::string_view text) { return PastHeadingMarks(text, true, true); }

ValueFieldReading ReadValueField(std::string_view text, double* value) {
  text = WithoutBlanks(text);
  double read = 0.0;
  ValueFieldReading reading = ValueFieldReading::Number;
  if (text.empty()) {
    // Blanks alone: 0.
  } else if (text.find('"') != std::string_view::npos) {
    reading = ValueFieldReading::Quoted;
  } else if (HasTextAfterNumber(text)) {
    reading = ValueFieldReading::TextAfterNumber;
  } else if (!TryEvaluateQuantityText(text, &read)) {
    reading = ValueFieldReading::NoNumber;
  }
  if (value) *value = read;
  return reading;
}

TypedCellText TakeTypedCellText(const SummaryGrid& grid, int row, int column, std::string_view typed, bool headings) {
  const bool quantity = grid.ColumnRole(column) == SummaryColumnRole::Total;
  TypedCellText cell{std::string(quantity ? WithoutBlanks(typed) : typed), {}};
  const char* why = nullptr;
  if (headings && column > 1 && ReadHeading(grid.Text(row, 1))) {
    // A heading's line is taken whatever it holds but a value.
    if (quantity && CarriesValue(cell.text)) why = "見出しの行では合計されない";
  } else {
    // A load looks at a row's name and size (a column before its
    // calculation, as its line is written) for a heading's mark; its
    // numbers are item data, its calculation and quantity its own.
    if (headings && column > 1 && grid.ColumnRole(column) == SummaryColumnRole::Name &&
        HoldsHeadingMark(cell.text, true))
      why = "見出しの印（-- や 小計[）を含む";
    switch (why || !quantity ? ValueFieldReading::Number : ReadValueField(cell.text)) {
      case ValueFieldReading::Number:
        break;
      case ValueFieldReading::Quoted:
        why = "引用符（\"）を含む";
        break;
      case ValueFieldReading::TextAfterNumber:
        why = "数値のあとに文字がある";
        break;
      case ValueFieldReading::NoNumber:
        why = "数値として読めない";
        break;
    }
  }
  if (why) {
    // A calculation may run to thousands of characters.
    constexpr std::size_t kShownChars = 40;
    std::string shown = FirstChars(typed, kShownChars);
    if (shown.size() < typed.size()) shown += "…";
    cell.refusal = FormatString("%s「%s」は%sため入力できません", grid.Text(0, column).c_str(), shown.c_str(), why);
  }
  return cell;
}

SummaryRecords::SummaryRecords(const std::vector<std::string>& lines, const std::vector<std::size_t>& unreadable)
    : lines_(lines),
      unreadable_(lines.size()),
      cellEnd_(lines.size() + 1, lines.size()),
      begun_(lines.size() + 1),
      looseBefore_(lines.size() + 1) {
  for (const std::size_t k : unreadable)
    if (k < lines.size()) unreadable_[k] = true;
  // A line entered inside a quoted field reads as it would after an opening
  // quote: the break before it is a blank inside that field, and the field
  // is closed at the line's end or goes on into the next line, by the line
  // alone.  A line without a quote neither closes the field nor begins one.
  std::vector<std::string> fields;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    std::size_t begun = 0;
    bool loose = false;
    if (lines[k].find('"') != std::string::npos) {
      if (SplitFields("\"" + lines[k], fields, &loose)) cellEnd_[k] = k;
      begun = fields.size() - 1;
    }
    if (unreadable_[k]) cellEnd_[k] = k;
    begun_[k + 1] = begun_[k] + begun;
    looseBefore_[k + 1] = looseBefore_[k] + (loose ? 1 : 0);
  }
  for (std::size_t k = lines.size(); k-- > 0;)
    if (cellEnd_[k] != k) cellEnd_[k] = cellEnd_[k + 1];
}

bool SummaryRecords::Split(std::size_t& at, std::size_t whole, std::vector<std::string>& fields, bool* loose,
                           std::size_t fewest) const {
  bool lineLoose = false;
  const bool closed = SplitFields(lines_[at], fields, &lineLoose);
  if (loose) *loose = lineLoose;
  if (closed) return true;
  // The field goes on to the first line that ends it; the record holds the
  // line's fields, the open one among them, and those that the lines after
  // it begin.  A quote that no separator follows in them is none of a cell.
  const std::size_t last = at + 1 < lines_.size() ? cellEnd_[at + 1] : lines_.size();
  if (last == lines_.size() || unreadable_[last] || last - at >= kMaxSpannedLines || lineLoose ||
      looseBefore_[last + 1] != looseBefore_[at + 1])
    return false;
  const std::size_t spanned = fields.size() + begun_[last + 1] - begun_[at + 1];
  if (spanned < (fewest ? fewest : whole)) return false;
  std::string joined = lines_[at];
  for (std::size_t k = at + 1; k <= last; ++k) {
    joined += ' ';
    joined += lines_[k];
  }
  SplitFields(joined, fields);
  at = last;
  return true;
}

int SummaryLoad::ReadFile(const std::string& path, const SummaryLineFields& fields,
                          const std::function<bool(const std::vector<std::string>&, int)>& row) {
  for (std::vector<int>& lines : leftOut_) lines.clear();
  renamed_.clear();
  section_.clear();
  // A file that is not there (or no file at all) reads as nothing, as a
  // file that could not be opened.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return 0;
  std::string bytes;
  std::vector<std::string> lines;
  std::vector<std::size_t> unreadable;
  if (std::string why; !ReadWholeFile(path, &bytes, &why, kMaxSummaryFileBytes) ||
                       !DecodeSummaryLines(path, bytes, lines, &why, &unreadable)) {
    MessagePrintf("Unable to load data\n%s", why.c_str());
    return 0;
  }
  for (const std::size_t i : unreadable) LeaveOut(static_cast<int>(i + 1), LeftOutLine::Code);
  // A line read in neither code is looked at as its bytes stand, for a
  // heading that it holds (`BytesHoldHeading`).
  const std::vector<std::string_view> bytesOfLines =
      fields.headings && !unreadable.empty() ? SplitTextLines(bytes) : std::vector<std::string_view>();
  // What the lines stand below: nothing yet, a heading taken, or a heading
  // left out; the file's rows count only below a heading taken.
  enum class Below { Nothing, Heading, LeftOut } below = Below::Nothing;
  int rows = 0;
  const SummaryRecords records(lines, unreadable);
  // For each line, the first line from it on that looks like a heading
  // (the number of lines for none): worked out once, where a record first
  // spans lines, so that a record costs the lines it spans.
  std::vector<std::size_t> nextHeading;
  const auto headingAmong = [&](std::size_t from, std::size_t to) {
    if (nextHeading.empty()) {
      nextHeading.assign(lines.size() + 1, lines.size());
      std::vector<std::string> alone;
      for (std::size_t k = lines.size(); k-- > 0;) {
        SplitFields(lines[k], alone);
        nextHeading[k] = !records.Unreadable(k) && HoldsHeading(lines[k], alone, fields) ? k : nextHeading[k + 1];
      }
    }
    return nextHeading[from] <= to;
  };
  std::vector<std::string> line;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (records.Unreadable(i)) {
      if (i < bytesOfLines.size() && BytesHoldHeading(bytesOfLines[i], fields)) below = Below::LeftOut;
      continue;
    }
    const std::size_t first = i;
    const int number = static_cast<int>(i + 1);
    bool loose = false;
    bool closed = records.Split(i, fields.whole, line, &loose);
    if (!closed && fields.headings) {
      // A heading needs its label alone: one whose cell a spreadsheet broke
      // into lines, its empty fields after it trimmed, spans them.
      std::size_t last = i;
      std::vector<std::string> spanned;
      bool spannedLoose = false;
      if (records.Split(last, fields.whole, spanned, &spannedLoose, 2) && last != i && LineHeading(spanned, fields)) {
        i = last;
        line = std::move(spanned);
        loose = spannedLoose;
        closed = true;
      }
    }
    if (closed && std::all_of(line.begin(), line.end(), IsBlankText)) continue;
    std::optional<std::string> heading;
    if (fields.headings && closed) heading = LineHeading(line, fields);
    // A heading is a line of its own (no writer breaks one): a record of
    // several lines that begins with a heading, or takes a line that looks
    // like one, was cut short, and the lines after its first read by
    // themselves, so that no heading takes the rows below it, nor a row a
    // heading.  Only a label that a spreadsheet's cell broke into lines
    // spans them: its first line ends inside the label, and no separator
    // follows in it.
    if (fields.headings && i != first) {
      std::vector<std::string> alone;
      const bool brokenLabel = heading && !SplitFields(lines[first], alone) && alone.size() == 2 &&
                               line[1].find(',') == std::string::npos && !headingAmong(first + 1, i);
      // A record that reads as a row by its name, size and numbers is one
      // whatever its calculation and value hold, which a line of it read
      // alone may show as a heading moved there: only a line whose label
      // reads as a heading is one among its lines.
      const auto labelAmong = [&] {
        for (std::size_t k = first + 1; k <= i; ++k)
          if (ReadHeading(RawLabel(lines[k]))) return true;
        return false;
      };
      const bool row = !heading && closed && NamesARow(line, fields) && !HoldsJoinedHeading(line, fields);
      if (!brokenLabel && (heading || (row ? labelAmong() : headingAmong(first + 1, i)))) {
        i = first;
        heading.reset();
        closed = false;
        SplitFields(lines[first], line);
      }
    }
    // A record of several lines with more fields than the bar writes that
    // is no padded record (a stray quote's, that a quote lines below
    // closes) has its lines read by themselves, none taken by it unread.
    if (closed && i != first && line.size() > fields.whole && !PaddedRecord(line, lines[first], fields.whole)) {
      i = first;
      heading.reset();
      closed = false;
      SplitFields(lines[first], line);
    }
    // Fields past the line's last that hold text are a note after a line
    // that reads by its own fields; else (a file joined on after its last
    // line without an end) they are told, never cut.  Blank ones are none.
    const bool extra =
        closed && HasExtraFields(line, fields.whole) && (loose || !NoteAfterLine(line, fields, heading.has_value()));
    if (closed && !extra && line.size() > fields.whole) line.resize(fields.whole);
    if (heading && !extra) {
      if (line.size() < fields.whole) line.resize(fields.whole);
      line[1] = std::move(*heading);
      // A row named as a heading: its value counts nowhere.
      if (CarriesValue(WithoutBlanks(line[fields.whole - 1]))) LeaveOut(number, LeftOutLine::NamedAsHeading);
      section_ = line[1];
      below = Below::Heading;
      row(line, number);
      continue;
    }
    // A quote lost after a quoted field's text shifts the fields after it
    // ("ABC 計,"15A" reads as a label "ABC 計," and a size "5A\""): the
    // line is cut short, as one whose quote is never closed.
    if (!closed || loose || extra || line.size() < fields.whole || LacksValue(line, fields.whole)) {
      LeaveOut(number, extra ? LeftOutLine::Extra : LeftOutLine::Cut);
      // A heading left out takes its rows with it, as far as the next
      // heading: they count under no other heading.  A row left out takes
      // none.  The label of a line split whole was read already.
      if (fields.headings && (closed && !loose ? heading || HoldsMovedHeading(lines[first], line, fields, true)
                                               : HoldsHeading(lines[first], line, fields)))
        below = Below::LeftOut;
      continue;
    }
    if (fields.headings) {
      // A heading whose fields moved (a corner that lost its quotes): its
      // rows count under no other heading.  A row's calculation or value
      // holding a heading's mark is its own.
      if (HoldsMovedHeading(lines[first], line, fields, false)) {
        LeaveOut(number, LeftOutLine::MisplacedHeading);
        below = Below::LeftOut;
        continue;
      }
      if (below != Below::Heading) {
        LeaveOut(number, below == Below::Nothing ? LeftOutLine::BeforeHeading : LeftOutLine::UnreadHeading);
        continue;
      }
    }
    // The value is read, shown and totalled without the blanks around it.
    std::string& value = line[fields.whole - 1];
    if (const std::string_view read = WithoutBlanks(value); read.size() != value.size()) value = std::string(read);
    if (row(line, number)) ++rows;
  }
  const std::string shown = PathForDisplay(path);
  std::string told;
  const auto tell = [&](const std::string& text) { told += (told.empty() ? "" : "\n") + text; };
  static constexpr const char* kWhy[] = {"項目が足りない",
                                         "項目が多すぎる",
                                         "値が数値でないか、合計が大きすぎる",
                                         "番号が数値でない",
                                         "名称か細目が登録されていない",
                                         "シフトJIS でも UTF-8 でも読めない",
                                         "見出しの位置がずれた",
                                         "名称が見出しの形の",
                                         "見出しより前の",
                                         "見出しが読めない",
                                         "分類のわからない見出しの下の"};
  static_assert(std::size(kWhy) == std::tuple_size_v<decltype(leftOut_)>);
  for (std::size_t why = 0; why < leftOut_.size(); ++why)
    if (!leftOut_[why].empty())
      tell(FormatString("%s の%s行を合計から除きました（%s）", shown.c_str(), kWhy[why],
                        LineList(leftOut_[why]).c_str()));
  if (!renamed_.empty())
    tell(FormatString("%s の名称か細目が番号の登録と異なる行を登録の名称で合計しました（%s）", shown.c_str(),
                      LineList(renamed_).c_str()));
  // A file all of whose rows were left out gives no row to total either.
  if (rows == 0) tell(FormatString("%s には合計できる行がありません", shown.c_str()));
  if (!told.empty()) MessagePrintf("%s", told.c_str());
  return 1;
}

bool SummaryLoad::TakeValue(int line, const std::string& text, double* value) {
  double read = 0.0;
  if (ReadValueField(text, &read) == ValueFieldReading::Number && std::isfinite(magnitude_ + std::fabs(read))) {
    magnitude_ += std::fabs(read);
    if (value) *value = read;
    return true;
  }
  LeaveOut(line, LeftOutLine::Value);
  return false;
}

bool SummaryLoad::TakeNumber(int line, std::string_view text, std::uint32_t* number, std::uint32_t largest) {
  std::uint32_t read = 0;
  if (!ReadNumberField(text, &read) || read > largest) {
    LeaveOut(line, LeftOutLine::Number);
    return false;
  }
  *number = read;
  return true;
}

void SummaryLoad::LeaveOut(int line, LeftOutLine why) { leftOut_[static_cast<std::size_t>(why)].push_back(line); }

void SummaryLoad::TotalUnderRegisteredName(int line) { renamed_.push_back(line); }
