/*
 * Shapes cell texts for display, files and copying. The functions that convert or cut text step
 * through it with NextUtf8CodePoint, which moves the position on, so that cuts fall between
 * characters and not inside their bytes. The two copy functions read the grid through Text and
 * join cells with tabs and rows with CR LF; only the selection copy applies a CopyStyle, through
 * CellForCopy.
 */
#include "summary/SummaryText.h"

#include <algorithm>
#include <vector>

#include "geometry/util/NumberFormat.h"
#include "platform/Cp932.h"
#include "summary/SummaryGrid.h"

std::string FormatDecimals(double value, std::string_view decimalsSetting) {
  // Any setting other than these two texts gives one decimal.
  const int decimals = decimalsSetting == "3桁" ? 3 : decimalsSetting == "2桁" ? 2 : 1;
  return FormatDecimalValue(value, decimals, DecimalPlaces::Fixed);
}

namespace {

// Full-width forms of the half-width katakana block U+FF61-U+FF9F, in
// that block's order.
constexpr std::u32string_view kKatakanaFull =
    U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
constexpr char32_t kHalfVoiced = 0xFF9E;
constexpr char32_t kHalfSemiVoiced = 0xFF9F;

/// The half-width character of a full-width one from the table; 0 when none.
char32_t HalfKatakana(char32_t c) {
  const std::size_t at = kKatakanaFull.find(c);
  // The position in the table is the offset in the block: ア stands at 16 and becomes U+FF71.
  return at == std::u32string_view::npos ? 0 : static_cast<char32_t>(0xFF61 + at);
}

// Appends one character in half-width form, or unchanged when it has none. The plain table is
// tried before the voiced forms, so a kana with a half-width form of its own is never taken for
// its neighbour with a mark.
void AppendHalf(std::string& out, char32_t c) {
  if (c == 0x3000) {
    out += ' ';
  } else if (c >= 0xFF01 && c <= 0xFF5E) {
    // Ａ (U+FF21) becomes 0x41, "A".
    out += static_cast<char>(c - 0xFF01 + 0x21);
  } else if (c == 0xFFE5) {
    out += '\\';
  } else if (c == 0x2018 || c == 0x2019) {
    out += '\'';
  } else if (c == 0x201C || c == 0x201D) {
    out += '"';
  } else if (char32_t half = HalfKatakana(c)) {
    AppendUtf8(out, half);
  } else if (c == 0x30F4) {  // ヴ
    // ヴ does not follow ウ in Unicode, so the neighbour rule below cannot find its base.
    AppendUtf8(out, HalfKatakana(U'ウ'));
    AppendUtf8(out, kHalfVoiced);
  } else if (char32_t base = HalfKatakana(c - 1); base && c >= U'ガ' && c <= U'ボ') {
    // A voiced kana directly follows its plain one, so ガ becomes ｶ and a mark. The range keeps out
    // others such as ヮ, which follows ロ.
    AppendUtf8(out, base);
    AppendUtf8(out, kHalfVoiced);
  } else if (char32_t base2 = HalfKatakana(c - 2); base2 && c >= U'パ' && c <= U'ポ') {
    // パ comes two after ハ, with バ between them.
    AppendUtf8(out, base2);
    AppendUtf8(out, kHalfSemiVoiced);
  } else {
    AppendUtf8(out, c);
  }
}

}  // namespace

std::string ToHalfWidth(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) AppendHalf(out, NextUtf8CodePoint(text, pos));
  return out;
}

std::string FirstChars(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < count && pos < text.size(); ++n) NextUtf8CodePoint(text, pos);
  return std::string(text.substr(0, pos));
}

std::string FirstChar(std::string_view text) { return FirstChars(text, 1); }

std::string LastChar(std::string_view text) {
  std::size_t pos = 0, last = 0;
  while (pos < text.size()) {
    // Remembers where the current character starts; after the loop that is the last one, or 0 for
    // an empty text.
    last = pos;
    NextUtf8CodePoint(text, pos);
  }
  return std::string(text.substr(last));
}

std::string QuoteField(std::string_view text, char separator) {
  if (text.find(separator) == std::string_view::npos && text.find('"') == std::string_view::npos)
    return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    // Inner quotes are doubled, so a"b is written as "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

namespace {

void ReplaceEvery(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text; otherwise doubling a quote would find its own
  // result forever. The text sought must not be empty.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::string CellForCopy(std::string text, CopyStyle style) {
  // The styles build on one another: each return ends one, and what follows applies to the later
  // ones only.
  if (style == CopyStyle::AsIs) return text;
  if (text.empty()) text.assign(1, ' ');
  if (style == CopyStyle::BlankOnly) return text;
  // Only a text that begins with "--" is changed, but then in every pair: "----" becomes "■■",
  // while "3--4" stays.
  if (text.starts_with("--")) ReplaceEvery(text, "--", "■");
  if (style == CopyStyle::Plain) return text;
  // A bracketed part starts a new line inside the cell; the "+" before it is kept, a blank before
  // it is replaced.
  ReplaceEvery(text, "+[", "+\n[");
  ReplaceEvery(text, " [", "\n[");
  // Doubled quotes keep a spreadsheet's cell whole.
  ReplaceEvery(text, "\"", "\"\"");
  return "\"" + text + "\"";
}

}  // namespace

std::string CopyAllText(const SummaryGrid& grid) {
  std::string out;
  for (int r = 0; r < grid.RowCount(); ++r) {
    if (r > 0) out += "\r\n";
    for (int c = 0; c < grid.ColumnCount(); ++c) {
      if (c > 0) out += '\t';
      const std::string text = grid.Text(r, c);
      // An empty cell is copied as one blank.
      out += text.empty() ? " " : text;
    }
  }
  return out;
}

std::string CopySelectionText(const SummaryGrid& grid, const std::function<bool(int, int)>& selected, CopyStyle style) {
  // The bounds start reversed, so with nothing selected the loops below do not run and the result
  // is empty.
  int top = grid.RowCount(), bottom = -1, left = grid.ColumnCount(), right = -1;
  for (int r = 0; r < grid.RowCount(); ++r)
    for (int c = 0; c < grid.ColumnCount(); ++c)
      if (selected(r, c)) {
        top = std::min(top, r);
        bottom = std::max(bottom, r);
        left = std::min(left, c);
        right = std::max(right, c);
      }
  std::string out;
  for (int r = top; r <= bottom; ++r) {
    if (r > top) out += "\r\n";
    for (int c = left; c <= right; ++c) {
      if (c > left) out += '\t';
      // Unselected cells inside the bounding rectangle stay empty but keep their tab, so columns
      // line up.
      if (selected(r, c)) out += CellForCopy(grid.Text(r, c), style);
    }
  }
  return out;
}
