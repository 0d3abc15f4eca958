/*
 * Splits, measures, cuts, trims and rewrites UTF-8 text and checks file names, counting widths in
 * code page 932 columns. The measuring functions step through a text with NextCharColumns, so they
 * agree on where a character ends and how wide it is. ShownName, TipText and ShownMessage build on
 * CutToColumns. No function keeps state between calls; a returned string_view is a part of the
 * caller's text, which must outlive it.
 */
#include "geometry/util/TextHelpers.h"

#include <algorithm>

#include "platform/Cp932.h"

namespace {

const std::string_view kFullWidthBlank("\xE3\x80\x80", 3);  // U+3000

/// Length in bytes of the UTF-8 character at `pos` (1 for an invalid byte).
std::size_t CharLength(std::string_view text, std::size_t pos) {
  std::size_t next = pos;
  NextUtf8CodePoint(text, next);
  return next - pos;
}

std::string EncodeChar(char32_t ch) {
  std::string s;
  AppendUtf8(s, ch);
  return s;
}

/// Moves `pos` past the character there and returns its columns: 1 for a
/// half-width character, 2 for a full-width one.  The tag of a duplicate
/// code stays with its character.
int NextCharColumns(std::string_view text, std::size_t& pos) {
  const char32_t ch = NextUtf8CodePoint(text, pos);
  // The condition reads one character ahead into `next`, and `pos` follows only when that
  // character was a tag. The first character that is no tag therefore stays unread for the next
  // call.
  for (std::size_t next = pos; next < text.size() && IsCp932DuplicateTag(NextUtf8CodePoint(text, next));)
    pos = next;
  return IsHalfWidthChar(ch) ? 1 : 2;
}

}  // namespace

void SplitString(std::string_view text, std::string_view separator, std::vector<std::string>& parts) {
  if (separator.empty()) {
    parts.emplace_back(text);
    return;
  }
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) break;
    parts.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.emplace_back(text.substr(start));
}

void SplitByDelimiter(std::string_view text, std::string_view delimiter, std::vector<std::string>& parts) {
  parts.clear();
  if (text.empty()) return;
  if (delimiter.empty()) {
    parts.emplace_back(text);
    return;
  }
  // Only the first character counts, but with all its bytes: the delimiter ", " splits "a, b" into
  // "a" and " b".
  const std::string_view first = delimiter.substr(0, CharLength(delimiter, 0));
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t at = text.find(first, start);
    if (at == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + first.size();
  }
}

bool IsHalfWidthChar(char32_t ch) { return IsCp932SingleByte(ch); }

int TextColumns(std::string_view text) {
  int width = 0;
  for (std::size_t pos = 0; pos < text.size();) width += NextCharColumns(text, pos);
  return width;
}

int WrapTextByColumns(std::string_view text, int columns, std::vector<std::string>& lines) {
  if (columns <= 0) return -1;
  std::string line;
  int width = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    width += NextCharColumns(text, pos);
    line.append(text.substr(start, pos - start));
    // The width is tested after the character is added: with 4 columns, "abc" and a full-width
    // character close a line of 5.
    if (width >= columns) {
      lines.push_back(std::move(line));
      line.clear();
      width = 0;
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return static_cast<int>(lines.size());
}

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026, a double-byte character
constexpr int kEllipsisColumns = 2;
constexpr int kTipColumns = 64;
constexpr int kTipLines = 16;

}  // namespace

std::string OnOneLine(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return text;
}

// `fit` stays behind `pos` by the room for the ellipsis, since the need for a cut shows only
// later. With 5 columns, "abcdef" leaves `fit` at 3, passes the width at "f" and gives "abc…",
// while "abcde" comes back whole. Below 2 columns a text that is too wide gives an empty string.
std::string CutToColumns(std::string_view text, int columns) {
  int width = 0;
  std::size_t pos = 0, fit = 0;
  while (pos < text.size()) {
    width += NextCharColumns(text, pos);
    if (width > columns) {
      std::string cut(text.substr(0, fit));
      if (columns >= kEllipsisColumns) cut += kEllipsis;
      return cut;
    }
    if (width <= columns - kEllipsisColumns) fit = pos;
  }
  return std::string(text);
}

std::string ShownName(std::string_view name) { return OnOneLine(CutToColumns(name, kShownNameColumns)); }

std::string NameTip(std::string_view name) {
  return ShownName(name) == name ? std::string() : TipText(name);
}

std::string TipText(std::string_view text) {
  std::vector<std::string> lines;
  // The cut leaves at most 64 * 16 = 1024 columns. Every wrapped line but the last takes at least
  // 64 of them, so a 17th line cannot arise.
  WrapTextByColumns(OnOneLine(CutToColumns(text, kTipColumns * kTipLines)), kTipColumns, lines);
  std::string tip;
  for (const std::string& line : lines) tip += (tip.empty() ? "" : "\n") + line;
  return tip;
}

std::string ShownMessage(std::string_view text, int lines) {
  std::string shown;
  for (std::size_t start = 0, line = 1;; ++line) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (line > 1) shown += '\n';
    // A line feed after the last permitted line means that more text follows, so "…" takes that
    // line's place: lines a, b, c with a limit of 2 give a and "…", while a, b alone stay whole.
    if (end < text.size() && static_cast<int>(line) >= lines) return shown + std::string(kEllipsis);
    shown += CutToColumns(text.substr(start, end - start), kShownMessageColumns);
    if (end == text.size()) return shown;
    start = end + 1;
  }
}

namespace {

/// Spaces, tabs, line ends, vertical tabs and form feeds.
bool IsBlankByte(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Both kinds of blank are tried again after each removal, because single-byte and full-width
// blanks can alternate; a text of blanks alone ends up empty.
std::string_view WithoutTrailingBlanks(std::string_view text) {
  for (;;) {
    if (!text.empty() && IsBlankByte(text.back()))
      text.remove_suffix(1);
    else if (text.ends_with(kFullWidthBlank))
      text.remove_suffix(kFullWidthBlank.size());
    else
      return text;
  }
}

}  // namespace

void TrimTrailingBlanks(std::string& text) { text.resize(WithoutTrailingBlanks(text).size()); }

std::string_view TrimOuterBlanks(std::string_view text) {
  for (;;) {
    if (!text.empty() && IsBlankByte(text.front()))
      text.remove_prefix(1);
    else if (text.starts_with(kFullWidthBlank))
      text.remove_prefix(kFullWidthBlank.size());
    else
      return WithoutTrailingBlanks(text);
  }
}

void CollapseBlanks(std::string& text) {
  std::string out;
  out.reserve(text.size());
  bool previousBlank = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const char32_t ch = NextUtf8CodePoint(text, pos);
    const bool blank = ch == U' ' || ch == U'\u3000';
    // The original bytes are copied rather than the decoded character encoded again, so an invalid
    // byte passes through unchanged.
    if (!(blank && previousBlank)) out.append(text, start, pos - start);
    previousBlank = blank;
  }
  text = std::move(out);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  // The result is built apart, so inserted text is not searched again: replacing "a" with "aa" in
  // "aba" gives "aabaa".
  std::string out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(from, start);
    if (at == std::string::npos) break;
    out.append(text, start, at - start);
    out.append(to);
    start = at + from.size();
  }
  // `from` is not empty, so any occurrence found moves `start` past 0; 0 here means none was found
  // and `text` stays untouched.
  if (start == 0) return;
  out.append(text, start, std::string::npos);
  text = std::move(out);
}

std::string RemoveEnclosedPart(std::string_view text, char32_t open, char32_t close) {
  const std::string openText = EncodeChar(open);
  const std::string closeText = EncodeChar(close);
  const std::size_t first = text.find(openText);
  const std::size_t last = text.rfind(closeText);
  std::string result(text);
  if (first == std::string_view::npos || last == std::string_view::npos || last < first) return result;
  // The part may span several pairs: "A [x] B [y] C" loses "[x] B [y]" as a whole.
  const std::string part(text.substr(first, last + closeText.size() - first));
  ReplaceAll(result, part, "");
  return result;
}

int ValidateFileName(std::string_view name) {
  const std::size_t nul = name.find('\0');
  if (nul != std::string_view::npos) name = name.substr(0, nul);
  const std::string bytes = Utf8ToCp932(name);
  if (bytes.empty()) return 1;

  // The folding below can also change the second byte of a double-byte character, so it works on a
  // copy and the byte tests use `bytes`.
  std::string upper = bytes;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL") return 4;
  if (upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
      upper[3] <= '9')
    return 4;

  const std::string_view forbidden("<>:\"/\\|*?");
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if ((c >= 0x01 && c <= 0x1F) || forbidden.find(static_cast<char>(c)) != std::string_view::npos) return 2;
    // Only the final byte matters here: "a.b" passes and "ab." gives 3. The scan stops at the
    // first problem, so "a?b." gives 2.
    if ((c == ' ' || c == '.') && i + 1 == bytes.size()) return 3;
    if (IsCp932LeadByte(c)) {
      if (i + 1 >= bytes.size()) return 5;
      ++i;  // the second byte is never tested ("ソ" ends in the backslash code)
    }
  }
  return 0;
}
