#include "platform/Cp932.h"

#include "platform/Cp932LineCodes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <utility>

namespace {

#include "platform/Cp932Table.inc"

constexpr char32_t kInvalid = 0xFFFFFFFF;
// A byte that is no valid character on its own.
constexpr char32_t kRawByteBase = 0xF700;
// Tag characters marking the duplicate codes (TAG DIGIT ZERO and on).
constexpr char32_t kAlternateTag = 0xE0030;
constexpr int kMaxAlternates = 4;

int LeadRow(unsigned char lead) {
  if (lead >= 0x81 && lead <= 0x9F) return lead - 0x81;
  if (lead >= 0xE0 && lead <= 0xFC) return lead - 0xE0 + 31;
  return -1;
}

/// The character that the bytes at `pos` begin, `*length` the count of
/// its bytes; kInvalid with `*length` 0 where they begin none (0x80, 0xA0,
/// 0xFD-0xFF, or a lead byte whose next byte makes no character with it).
/// A duplicate code gives its character; its tag is left to the caller.
inline char32_t Cp932CharacterAt(std::string_view bytes, std::size_t pos, int* length) {
  const unsigned char b = static_cast<unsigned char>(bytes[pos]);
  *length = 1;
  if (b < 0x80) return b;
  if (b >= 0xA1 && b <= 0xDF) return 0xFF61 + (b - 0xA1);
  const int row = LeadRow(b);
  if (row >= 0 && pos + 1 < bytes.size()) {
    *length = 2;
    if (const char32_t cp = kCp932Double[row][static_cast<unsigned char>(bytes[pos + 1])]) return cp;
  }
  *length = 0;
  return kInvalid;
}

struct EncodeTables {
  // Preferred code of each BMP character, 0 when none.
  std::array<unsigned short, 0x10000> preferred{};
  // Alternate codes for a character, in ascending order of code.
  struct Alternates {
    char32_t cp;
    unsigned short codes[kMaxAlternates];
    int count;
  };
  std::array<unsigned short, 0x10000> alternateIndex{};  // 1-based into list
  std::array<Alternates, sizeof(kCp932Alternates) / sizeof(kCp932Alternates[0])> list{};
  int listSize = 0;
  // For each double-byte code that is an alternate: its tag number + 1.
  std::array<unsigned char, 0x10000> tagOfCode{};

  EncodeTables() {
    for (const auto& alt : kCp932Alternates) {
      unsigned short code = alt[0];
      char32_t cp = alt[1];
      unsigned short idx = alternateIndex[cp];
      if (!idx) {
        list[listSize] = Alternates{cp, {}, 0};
        idx = static_cast<unsigned short>(++listSize);
        alternateIndex[cp] = idx;
      }
      Alternates& a = list[idx - 1];
      tagOfCode[code] = static_cast<unsigned char>(a.count + 1);
      a.codes[a.count++] = code;
    }
    // Every character has exactly one code that is not an alternate.
    for (int lead = 0; lead < 256; ++lead) {
      int row = LeadRow(static_cast<unsigned char>(lead));
      if (row < 0) continue;
      for (int trail = 0; trail < 256; ++trail) {
        char32_t cp = kCp932Double[row][trail];
        unsigned short code = static_cast<unsigned short>(lead << 8 | trail);
        if (cp && !tagOfCode[code]) preferred[cp] = code;
      }
    }
  }
};

const EncodeTables& Tables() {
  static const auto tables = std::make_unique<EncodeTables>();
  return *tables;
}

void AppendCode(std::string& out, unsigned short code) {
  out.push_back(static_cast<char>(code >> 8));
  out.push_back(static_cast<char>(code & 0xFF));
}

}  // namespace

char32_t NextUtf8CodePoint(std::string_view s, std::size_t& pos) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int len = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++pos;
    return kInvalid;
  }
  if (pos + len > s.size()) {
    ++pos;
    return kInvalid;
  }
  for (int i = 1; i < len; ++i) {
    unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return kInvalid;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kInvalid;
  }
  pos += len;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

namespace {

// Writes the UTF-8 form of a code point at `out` and returns its end.
char* PutUtf8(char* out, char32_t cp) {
  if (cp < 0x80) {
    *out++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *out++ = static_cast<char>(0xC0 | (cp >> 6));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (cp >> 12));
    *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (cp >> 18));
    *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// Decodes the characters that begin before `limit` (the last may end one
// byte after it) into `out`, which has room for 4 bytes per byte decoded (a
// double-byte character and its tag take at most 8).  Returns the end of
// the output; `*used` is the count of bytes decoded.
char* DecodeCp932(std::string_view bytes, std::size_t limit, char* out, std::size_t* used) {
  const EncodeTables* tables = nullptr;
  std::size_t i = 0;
  while (i < limit) {
    unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      *out++ = static_cast<char>(b);
      ++i;
      continue;
    }
    int length = 0;
    char32_t cp = Cp932CharacterAt(bytes, i, &length);
    if (length == 0) {
      // A byte that is no character keeps a code point of its own.
      if (b == 0x80) cp = 0x80;
      else if (b == 0xA0) cp = 0xF8F0;
      else if (b >= 0xFD) cp = 0xF8F1 + (b - 0xFD);
      else cp = kRawByteBase + b;  // a lead byte
      length = 1;
    }
    out = PutUtf8(out, cp);
    if (length == 2) {
      if (!tables) tables = &Tables();
      const unsigned char tag = tables->tagOfCode[(b << 8) | static_cast<unsigned char>(bytes[i + 1])];
      if (tag) out = PutUtf8(out, kAlternateTag + tag - 1);
    }
    i += static_cast<std::size_t>(length);
  }
  *used = i;
  return out;
}

/// Appends the code page bytes decoded, on the stack a piece at a time.
void AppendCp932(std::string& out, std::string_view bytes) {
  constexpr std::size_t kPiece = 128;
  char buffer[4 * (kPiece + 1)];
  std::size_t used = 0;
  for (std::size_t at = 0; at < bytes.size(); at += used) {
    const std::string_view rest = bytes.substr(at);
    const char* end = DecodeCp932(rest, std::min(kPiece, rest.size()), buffer, &used);
    out.append(buffer, static_cast<std::size_t>(end - buffer));
  }
}

}  // namespace

std::string Cp932ToUtf8(std::string_view bytes) {
  std::string out;
  Cp932ToUtf8(bytes, out);
  return out;
}

void Cp932ToUtf8(std::string_view bytes, std::string& out) {
  out.clear();
  // A short text (nearly all of a drawing's) takes only the memory it needs.
  if (bytes.size() > 128) out.reserve(bytes.size() + bytes.size() / 2);
  AppendCp932(out, bytes);
}

namespace {

/// Characters that input methods outside Windows give where the code page
/// has its own form ("〜" typed on Linux is U+301C, the code page's "～" is
/// U+FF5E): written as that form instead of "?".  Reading gives the code
/// page's own character, so texts read from files come back byte for byte.
/// The look-alike does not read back as the character typed: a writer that
/// has a Unicode form (the drawing archive) uses that form instead.
char32_t CodePageFormOf(char32_t cp) {
  switch (cp) {
    case 0x301C: return 0xFF5E;  // WAVE DASH
    case 0x2212: return 0xFF0D;  // MINUS SIGN
    case 0x2016: return 0x2225;  // DOUBLE VERTICAL LINE
    case 0x2014: return 0x2015;  // EM DASH
    case 0x00A2: return 0xFFE0;  // CENT SIGN
    case 0x00A3: return 0xFFE1;  // POUND SIGN
    case 0x00AC: return 0xFFE2;  // NOT SIGN
    case 0x00A6: return 0xFFE4;  // BROKEN BAR
    default: return cp;
  }
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) { return Utf8ToCp932(utf8, nullptr); }

std::string Utf8ToCp932(std::string_view utf8, bool* lossy) {
  if (lossy) *lossy = false;
  std::string out;
  out.reserve(utf8.size());
  const EncodeTables& t = Tables();
  for (std::size_t pos = 0; pos < utf8.size();) {
    unsigned char b = static_cast<unsigned char>(utf8[pos]);
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      ++pos;
      continue;
    }
    char32_t cp = NextUtf8CodePoint(utf8, pos);
    if (cp == kInvalid) {
      if (lossy) *lossy = true;
      out.push_back('?');
      continue;
    }
    if (cp < 0x10000 && !t.preferred[cp]) cp = CodePageFormOf(cp);
    if (cp == 0x80) {
      out.push_back(static_cast<char>(0x80));
    } else if (cp == 0xF8F0) {
      out.push_back(static_cast<char>(0xA0));
    } else if (cp >= 0xF8F1 && cp <= 0xF8F3) {
      out.push_back(static_cast<char>(0xFD + (cp - 0xF8F1)));
    } else if (cp >= 0xFF61 && cp <= 0xFF9F) {
      out.push_back(static_cast<char>(0xA1 + (cp - 0xFF61)));
    } else if (cp >= kRawByteBase + 0x80 && cp <= kRawByteBase + 0xFF) {
      out.push_back(static_cast<char>(cp - kRawByteBase));
    } else if (cp < 0x10000 && t.preferred[cp]) {
      unsigned short code = t.preferred[cp];
      if (unsigned short idx = t.alternateIndex[cp]; idx && pos < utf8.size()) {
        std::size_t next = pos;
        char32_t tag = NextUtf8CodePoint(utf8, next);
        const auto& alts = t.list[idx - 1];
        if (tag >= kAlternateTag && tag < kAlternateTag + static_cast<char32_t>(alts.count)) {
          code = alts.codes[tag - kAlternateTag];
          pos = next;
        }
      }
      AppendCode(out, code);
    } else if (cp >= kAlternateTag && cp < kAlternateTag + kMaxAlternates) {
      // A stray duplicate tag carries nothing on its own.
    } else {
      if (lossy) *lossy = true;
      out.push_back('?');
    }
  }
  return out;
}

std::string Cp932MissingCharacters(std::string_view utf8) {
  std::string missing;
  std::string one;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t begin = pos;
    char32_t cp = NextUtf8CodePoint(utf8, pos);
    bool lossy = false;
    if (cp == kInvalid) {
      cp = 0xFFFD;
      lossy = true;
    } else {
      Utf8ToCp932(utf8.substr(begin, pos - begin), &lossy);
    }
    if (!lossy) continue;
    one.clear();
    AppendUtf8(one, cp);
    if (missing.find(one) == std::string::npos) missing += one;
  }
  return missing;
}

bool IsCp932SingleByte(char32_t cp) {
  return cp <= 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F) || (cp >= 0xF8F0 && cp <= 0xF8F3) ||
         (cp >= kRawByteBase + 0x80 && cp <= kRawByteBase + 0xFF);
}

bool IsCp932DuplicateTag(char32_t cp) { return cp >= kAlternateTag && cp < kAlternateTag + kMaxAlternates; }

std::size_t Cp932Length(std::string_view utf8) {
  bool ascii = true;
  for (char c : utf8) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
  }
  return ascii ? utf8.size() : Utf8ToCp932(utf8).size();
}

int Cp932Compare(std::string_view a, std::string_view b) {
  std::string ea = Utf8ToCp932(a);
  std::string eb = Utf8ToCp932(b);
  std::size_t n = std::min(ea.size(), eb.size());
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char ca = static_cast<unsigned char>(ea[i]);
    unsigned char cb = static_cast<unsigned char>(eb[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (ea.size() == eb.size()) return 0;
  return ea.size() < eb.size() ? -1 : 1;
}

namespace {

/// The code page 932 character at `pos`, `pos` moved past it; kInvalid
/// (`pos` unmoved) when the bytes there are no character.  A duplicate code
/// gives its character without the tag.
char32_t NextCp932Character(std::string_view bytes, std::size_t& pos) {
  int length = 0;
  const char32_t cp = Cp932CharacterAt(bytes, pos, &length);
  pos += static_cast<std::size_t>(length);
  return cp;
}

/// One part of a path (no "/" in it) as text.
void AppendPartForDisplay(std::string& out, std::string_view part) {
  if (IsUtf8(part)) {
    out.append(part);
    return;
  }
  const std::size_t start = out.size();
  std::size_t pos = 0;
  while (pos < part.size()) {
    const char32_t cp = NextCp932Character(part, pos);
    if (cp == kInvalid) break;
    AppendUtf8(out, cp);
  }
  if (pos == part.size()) return;
  // Neither: character by character, UTF-8 where a sequence is whole (its
  // rules are strict, code page 932 bytes seldom form one).
  out.resize(start);
  for (pos = 0; pos < part.size();) {
    std::size_t next = pos;
    char32_t cp = NextUtf8CodePoint(part, next);
    if (cp == kInvalid) {
      next = pos;
      cp = NextCp932Character(part, next);
    }
    if (cp == kInvalid) {
      cp = 0xFFFD;
      next = pos + 1;
    }
    AppendUtf8(out, cp);
    pos = next;
  }
}

}  // namespace

bool IsUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();)
    if (NextUtf8CodePoint(text, pos) == kInvalid) return false;
  return true;
}


namespace {

/// Whether a code point is one that `CodePageFormOf` changes.
constexpr bool IsLookAlike(char32_t cp) {
  return cp == 0x301C || cp == 0x2212 || cp == 0x2016 || cp == 0x2014 || cp == 0x00A2 || cp == 0x00A3 ||
         cp == 0x00AC || cp == 0x00A6;
}

/// What each character costs in a line's reading in the code page and in
/// UTF-8: a look-alike as the code page's form of it, half-width katakana
/// as such, a private-use character as one that the code page lacks.
const cp932lines::CharacterCosts& CharacterCosts() {
  static const auto costs = [] {
    const EncodeTables& tables = Tables();
    auto table = std::make_unique<cp932lines::CharacterCosts>();
    for (int lead = 0x81; lead <= 0xFC; ++lead)
      for (int trail = 0; trail < 256; ++trail)
        if (const int row = LeadRow(static_cast<unsigned char>(lead)); row >= 0 && kCp932Double[row][trail]) {
          const unsigned code = static_cast<unsigned>(lead << 8 | trail);
          table->codePage[code] = cp932lines::CodePageCharacter(code, kCp932Double[row][trail], tables.tagOfCode[code] != 0);
        }
    for (char32_t cp = 0x80; cp < 0x10000; ++cp) {
      const unsigned code = tables.preferred[CodePageFormOf(cp)];
      if (cp >= 0xFF61 && cp <= 0xFF9F)
        table->unicode[cp] = cp932lines::HalfWidthKatakana();
      else if (code && (cp < 0xE000 || cp > 0xF8FF))
        table->unicode[cp] = static_cast<std::uint8_t>(cp932lines::CodePageCharacter(code, CodePageFormOf(cp), false) |
                                                       (IsLookAlike(cp) ? cp932lines::kLookAlike : 0));
      else
        table->unicode[cp] = cp932lines::MissingCharacter(cp);
    }
    cp932lines::DeriveMending(*table);
    return table;
  }();
  return *costs;
}

/// Appends a line read in UTF-8, its look-alikes as the code page's forms.
void AppendUtf8Line(std::string& text, std::string_view line, bool lookAlikes) {
  if (!lookAlikes) {
    text.append(line);
    return;
  }
  for (std::size_t pos = 0; pos < line.size();) {
    const std::size_t at = pos;
    const char32_t cp = NextUtf8CodePoint(line, pos);
    if (IsLookAlike(cp)) AppendUtf8(text, CodePageFormOf(cp));
    else text.append(line.substr(at, pos - at));
  }
}

}  // namespace

const cp932lines::CharacterCosts& cp932lines::DecodingCosts() { return ::CharacterCosts(); }

std::string WithCodePageForms(std::string_view utf8) {
  std::string text;
  text.reserve(utf8.size());
  AppendUtf8Line(text, utf8, true);
  return text;
}

TextFileCoding DecodeTextFile(std::string_view bytes, std::string& text, std::vector<std::size_t>* unreadable) {
  text.clear();
  if (unreadable) unreadable->clear();
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  const bool marked = bytes.starts_with(kUtf8Mark);
  if (marked) bytes.remove_prefix(kUtf8Mark.size());
  // The marks of UTF-16 and UTF-32 (FF FE 00 00 is UTF-32's).
  else if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
           bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
    return TextFileCoding::Neither;
  // Each line on its own: a file joined from two, or damaged in a line,
  // loses no more than the lines that read in neither code.  A line ends
  // at CR LF, LF or a CR alone, bytes that neither code uses inside a
  // character.
  static thread_local std::vector<std::uint8_t> readings;
  cp932lines::DecideLineCodes(bytes, marked, CharacterCosts(), readings);
  text.reserve(bytes.size() + bytes.size() / 2);
  bool codePage = false;
  bool utf8 = false;
  bool readable = false;
  bool unread = false;
  std::size_t k = 0;
  for (std::size_t number = 0, begin = 0; begin < bytes.size(); ++number) {
    const cp932lines::Line line = cp932lines::LineAt(bytes, begin);
    const std::string_view content = bytes.substr(begin, line.end - begin);
    begin = line.next;
    const std::uint8_t reading = line.nul || !line.beyondAscii ? 0 : readings[k++];
    if (line.nul || (reading & cp932lines::kDamaged)) {
      if (unreadable) unreadable->push_back(number);
      unread = true;
    } else if (!line.beyondAscii) {
      text.append(content);
    } else if (reading & cp932lines::kReadUtf8) {
      AppendUtf8Line(text, content, (reading & cp932lines::kLookAlikes) != 0);
      utf8 = true;
    } else {
      AppendCp932(text, content);
      codePage = true;
    }
    readable |= !content.empty() && !line.nul && !(reading & cp932lines::kDamaged);
    if (line.next > line.end) text.push_back('\n');
  }
  if (unread && !readable) {
    text.clear();
    if (unreadable) unreadable->clear();
    return TextFileCoding::Neither;
  }
  if (codePage) return utf8 ? TextFileCoding::Mixed : TextFileCoding::CodePage;
  return utf8 || marked ? TextFileCoding::Utf8 : TextFileCoding::CodePage;
}

std::string PathForDisplay(std::string_view path) {
  if (IsUtf8(path)) return std::string(path);
  std::string out;
  out.reserve(path.size() * 3 / 2);
  for (std::size_t begin = 0;;) {
    const std::size_t slash = path.find('/', begin);
    AppendPartForDisplay(out, path.substr(begin, slash == std::string_view::npos ? std::string_view::npos : slash - begin));
    if (slash == std::string_view::npos) return out;
    out.push_back('/');
    begin = slash + 1;
  }
}
