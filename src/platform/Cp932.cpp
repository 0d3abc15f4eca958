#include "platform/Cp932.h"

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

/// How one line of a text file reads.
enum class LineCode : unsigned char {
  Ascii,     ///< the same in both codes
  Both,      ///< UTF-8 throughout and characters of the code page throughout
  Utf8,      ///< UTF-8, and no text in the code page or unlike any in it
  CodePage,  ///< the code page, keeping a byte that is no character
  Neither,   ///< a NUL byte, or UTF-8 with a byte damaged
  /// UTF-8 throughout with a kana or kanji, and as likely a text of the
  /// code page: the lines around it tell.
  Utf8OrCodePage,
  /// No UTF-8, and as likely UTF-8 with a byte damaged: the lines around
  /// it tell, the code page where they disagree or none tells.
  CodePageOrDamaged,
};

/// Where a line that reads in the code page is rather UTF-8 damaged.
enum class DamagedBeside : unsigned char {
  Never,
  OneSide,    ///< lines of UTF-8 on one side, and none of the code page on the other
  BothSides,  ///< lines of UTF-8 on both sides
  /// As `OneSide` where it holds a byte that is no character of the code
  /// page (looked at only there).
  OneSideUnlessText,
};

/// How a line reads by itself, and what the lines around it need of it
/// (all 0, `LineCode::Ascii`, when value-initialized).
struct LineReading {
  LineCode code;
  DamagedBeside damaged;  ///< of a line of the code page
  bool lookAlikes;  ///< in UTF-8, it holds a look-alike of a code page character
  bool tells;       ///< it tells the file's code by itself
  /// Of a line of UTF-8 throughout that the lines around leave undecided
  /// (they disagree, or none tells), whether it reads rather as UTF-8 than
  /// in the code page.
  bool leansUtf8;
  /// Of a line that is `Both`, whether it reads as `leansUtf8` tells where
  /// the lines around disagree, rather than as the line before it.
  bool leans;
  /// Of a line that is `Utf8OrCodePage`, whether its reading in UTF-8 is
  /// odd as that of the code page's bytes ("撞J" of "謦曷") and clearly
  /// less likely: in a file without the mark of UTF-8, it reads in the code
  /// page unless lines of UTF-8 stand on both sides.
  bool oddInUtf8;
  /// Of a line that is `Both`, whether its reading in the code page puts
  /// half-width katakana next to a double-byte character ("×G" reads
  /// "ﾃ宥"), unlike "ﾂｧ".
  bool utf8Like;
};

/// A line of the file: how it reads, the count of its bytes and of the
/// bytes of its end (each line begins where the one before ended), and
/// what the lines around it tell.
struct FileLine : LineReading {
  std::uint32_t length;
  std::uint8_t ending : 2;  ///< CR LF, LF or CR, none
  /// Whether a line that stands for UTF-8 (a `utf8Like` one) stands
  /// between it and the nearest line before it that tells, or the file's
  /// start; and after it.
  bool bothBefore : 1;
  bool bothAfter : 1;
  LineCode before;  ///< the code of the nearest line before it that tells the file's code
  LineCode after;  ///< and after it (Both: none)
};

constexpr std::uint64_t kEveryByte = 0x0101010101010101;

/// Whether a byte of the word is 0.
constexpr bool HasZeroByte(std::uint64_t word) { return ((word - kEveryByte) & ~word & (kEveryByte * 0x80)) != 0; }

/// Whether a code point is one that `CodePageFormOf` changes.
constexpr bool IsLookAlike(char32_t cp) {
  return cp == 0x301C || cp == 0x2212 || cp == 0x2016 || cp == 0x2014 || cp == 0x00A2 || cp == 0x00A3 ||
         cp == 0x00AC || cp == 0x00A6;
}

/// Whether the bytes begin no character of the code page anywhere.
bool IsCodePageText(std::string_view bytes) {
  for (std::size_t pos = 0; pos < bytes.size();) {
    int length = 0;
    Cp932CharacterAt(bytes, pos, &length);
    if (length == 0) return false;
    pos += static_cast<std::size_t>(length);
  }
  return true;
}

/// The count of the places in a text where a character of three bytes of
/// UTF-8 could begin: a byte 0xE0-0xEF before two continuation bytes.
std::size_t ThreeByteStarts(std::string_view text) {
  const auto* b = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  const auto starts = [&](std::size_t at) { return at + 2 < n && (b[at + 1] & 0xC0) == 0x80 && (b[at + 2] & 0xC0) == 0x80; };
  std::size_t count = 0;
  std::size_t i = 0;
  for (std::uint64_t word; i + 8 <= n; i += 8) {
    std::memcpy(&word, b + i, 8);
    // A byte of 0xE0-0xEF is 0 here, and only such a byte; its top bit
    // marks it in `leads`.
    const std::uint64_t high = (word ^ (kEveryByte * 0xE0)) & (kEveryByte * 0xF0);
    for (std::uint64_t leads = ~(((high & (kEveryByte * 0x7F)) + kEveryByte * 0x7F) | high) & (kEveryByte * 0x80);
         leads != 0; leads &= leads - 1)
      count += starts(i + static_cast<std::size_t>(std::countr_zero(leads)) / 8);
  }
  for (; i < n; ++i) count += (b[i] & 0xF0) == 0xE0 && starts(i);
  return count;
}

/// The most bytes that begin no character of UTF-8 that a damage of one
/// byte of a line of UTF-8 leaves: one to three, four where it ends a
/// character of four bytes.
constexpr std::size_t kDamagedBytes = 4;

/// How unlikely a reading of a line is as the text of a summary file: the
/// sum of what each character costs where it stands.  The texts are
/// Japanese, of ASCII, kana, kanji, symbols and half-width katakana; the
/// code page's reading of UTF-8 interleaves rarely used kanji with
/// half-width katakana and symbols ("アク" reads "繧｢繧ｯ"), and the UTF-8
/// reading of the code page holds characters that the code page lacks and
/// Latin letters right after a kanji ("莉子" reads "从q").
class Unlikeliness {
 public:
  /// What a character is, as far as its likeliness goes: how seldom it is
  /// (`Rarity`), whether a kanji, a kana, a double-byte character, half-width
  /// katakana, or (of UTF-8) a character that the code page lacks; 0 for
  /// ASCII.
  static constexpr std::uint8_t kRarity = 7;
  static constexpr std::uint8_t kKanji = 8;
  static constexpr std::uint8_t kWide = 16;
  static constexpr std::uint8_t kHalfWidth = 32;
  static constexpr std::uint8_t kForeign = 64;
  static constexpr std::uint8_t kKana = 128;

  /// Of the reading of a line in UTF-8 (`utf8`), or in the code page.
  explicit Unlikeliness(bool utf8 = false) : utf8_(utf8) {}

  /// Of a character of the code page by its code (a byte, or two for a
  /// double-byte character).
  static constexpr std::uint8_t Class(unsigned code) {
    if (code < 0x80) return 0;
    if (code >= 0xA1 && code <= 0xDF) return kHalfWidth;
    return static_cast<std::uint8_t>(Rarity(code) | (IsKanji(code) ? kKanji : 0) | kWide |
                                     (code >= 0x829F && code <= 0x8396 ? kKana : 0));
  }

  /// An ASCII character: a letter or a mark that a kanji's second byte can
  /// be (@, A to Z, [, ... ~) right after a kanji is odd.  The UTF-8
  /// reading of the code page's bytes puts one there wherever a character
  /// of UTF-8 ends in a byte that begins a kanji (`before` it)
  /// before its second ("莉子" reads "从q",
  /// "謦曷" "撞J", "繝群" "ヌQ", "ﾅ兒" "řZ", "雋ひ郎" "貂ИY"), where texts
  /// of UTF-8 seldom have one: in that reading it costs two after a kanji,
  /// three after a kana or a mark of Japanese punctuation (the code page's
  /// "縲", "縺", "繧" and "繝" before a kanji read so: "縲斌" reads "〕k"),
  /// and one after a character that the code page lacks or
  /// a rarely used one (Greek, Cyrillic, the symbols of logic), but not
  /// after the common symbols ("×G", "＋E", "・D").
  void AddAscii(unsigned char b, unsigned char before = 0) {
    if (previous_ == 0) return;
    if (b >= 0x40 && b <= 0x7E) {
      if (!utf8_) odd_ += (previous_ & kKanji) != 0;
      else if (!IsCp932LeadByte(before)) {
      } else if (previous_ & kKanji) odd_ += 2;
      else if (previous_ & kKana) odd_ += 3;
      else if ((previous_ & kForeign) || ((previous_ & kWide) && (previous_ & kRarity))) odd_ += 1;
    }
    previous_ = 0;
  }
  /// A character of its class, `odd` unlike a text by itself (a character
  /// that the code page lacks, a byte that begins none), and so much more
  /// as half-width katakana after a double-byte character.
  void Add(std::uint8_t what, int odd = 0) {
    rare_ += what & kRarity;
    if ((what & kHalfWidth) && (previous_ & kWide)) odd += 2;
    odd_ += odd;
    previous_ = what;
  }
  void AddOdd(int odd) { odd_ += odd; }
  int Odd() const { return odd_; }
  int Cost() const { return rare_ + odd_; }

  /// How seldom a character of the code page stands in a text, by its code:
  /// 0 for ASCII, half-width katakana, the common symbols, kana and level 1
  /// kanji; 1 for the symbols of logic and mathematics, Greek, the NEC
  /// specials (①, ㎜) and level 2 kanji; 2 for Cyrillic, box drawing and
  /// the IBM kanji; 3 for the four kanji whose codes begin every kana and
  /// Japanese punctuation of UTF-8 ("縲", "縺", "繧", "繝"); 4 for the
  /// user-defined area.
  static constexpr int Rarity(unsigned code) {
    if (code < 0x81AD) return 0;
    if (code < 0x8240) return 1;  // ∈, ⇒, ∠, ≒, √, ♪ ...
    if (code < 0x839F) return 0;
    if (code < 0x8440) return 1;  // Greek
    if (code < 0x8700) return 2;  // Cyrillic, box drawing
    if (code < 0x889F) return 1;  // the NEC specials
    if (code < 0x989F) return 0;  // level 1 kanji
    if (code >= 0xE380 && code < 0xE384) return 3;
    if (code < 0xEB00) return 1;  // level 2 kanji
    return code >= 0xF040 && code < 0xFA40 ? 4 : 2;
  }

 private:
  static constexpr bool IsKanji(unsigned code) { return code >= 0x889F && (code < 0xF040 || code >= 0xFA40); }

  bool utf8_;
  int rare_ = 0;
  int odd_ = 0;
  std::uint8_t previous_ = 0;
};

/// The `Unlikeliness::Class` of each character of the Basic Multilingual
/// Plane in the code page (a look-alike as its form there), the marks of
/// Japanese punctuation but its space counted with the kana; 0 where the
/// code page lacks it, and for a private-use one.
const std::array<std::uint8_t, 0x10000>& Utf8Classes(const EncodeTables& tables) {
  static const auto classes = [&tables] {
    auto table = std::make_unique<std::array<std::uint8_t, 0x10000>>();
    for (char32_t cp = 0x80; cp < 0x10000; ++cp)
      if (cp >= 0xFF61 && cp <= 0xFF9F) (*table)[cp] = Unlikeliness::kHalfWidth;
      else if (const unsigned code = tables.preferred[CodePageFormOf(cp)]; code && (cp < 0xE000 || cp > 0xF8FF))
        (*table)[cp] = static_cast<std::uint8_t>(Unlikeliness::Class(code) |
                                                 (cp > 0x3000 && cp < 0x3040 ? Unlikeliness::kKana : 0));
    return table;
  }();
  return *classes;
}

/// How unlikely a line's reading in the code page is (`Unlikeliness`),
/// counted until it reaches `enough`; a byte that is no character costs
/// 5, a duplicate code 2.  `text` tells whether every byte began a
/// character, where the count went to the end, and `odd` (if given) what
/// of the count is `Unlikeliness::Odd`.
int CodePageUnlikeliness(std::string_view line, const EncodeTables& tables, int enough, bool* text, int* odd = nullptr) {
  Unlikeliness reading;
  *text = true;
  const auto* b = reinterpret_cast<const unsigned char*>(line.data());
  for (std::size_t pos = 0; pos < line.size() && reading.Cost() < enough;) {
    int length = 0;
    Cp932CharacterAt(line, pos, &length);
    if (length == 0) {
      *text = false;
      reading.Add(Unlikeliness::kWide, 5);
      ++pos;
      continue;
    }
    if (length == 1) {
      if (b[pos] < 0x80) reading.AddAscii(b[pos]);
      else reading.Add(Unlikeliness::kHalfWidth);
      ++pos;
      continue;
    }
    const unsigned code = b[pos] << 8 | b[pos + 1];
    reading.Add(Unlikeliness::Class(code), tables.tagOfCode[code] ? 2 : 0);
    pos += 2;
  }
  if (odd) *odd = reading.Odd();
  return reading.Cost();
}

/// Whether a line ends in the first bytes of a character of UTF-8.
bool EndsInPartOfACharacter(std::string_view line) {
  const auto* b = reinterpret_cast<const unsigned char*>(line.data());
  for (std::size_t k = 1; k <= 3 && k <= line.size(); ++k) {
    const unsigned char c = b[line.size() - k];
    if ((c & 0xC0) == 0x80) continue;
    return k < (c >= 0xF0 && c <= 0xF4 ? 4u : c >= 0xE0 && c <= 0xEF ? 3u : c >= 0xC2 && c <= 0xDF ? 2u : 0u);
  }
  return false;
}

/// Whether a character of the code page's reading of a line ends at `end`.
bool CodePageCharacterEndsAt(std::string_view line, std::size_t end) {
  std::size_t pos = 0;
  while (pos < end) {
    int length = 0;
    Cp932CharacterAt(line, pos, &length);
    pos += static_cast<std::size_t>(std::max(length, 1));
  }
  return pos == end;
}

/// Whether the code page's reading of a line puts half-width katakana right
/// before or after a double-byte character.
bool HalfWidthBesideDoubleByte(std::string_view line) {
  const auto* b = reinterpret_cast<const unsigned char*>(line.data());
  int previous = 0;  // 1 half-width katakana, 2 a double-byte character
  for (std::size_t pos = 0; pos < line.size();) {
    int length = 0;
    Cp932CharacterAt(line, pos, &length);
    const int what = length == 2 ? 2 : length == 1 && b[pos] >= 0x80 ? 1 : 0;
    if (what && previous && what != previous) return true;
    previous = what;
    pos += static_cast<std::size_t>(std::max(length, 1));
  }
  return false;
}

/// Whether a line of UTF-8 throughout reads as a text a summary file holds:
/// each character beyond ASCII one that the code page holds (or a
/// look-alike of one), a kanji, one of four bytes, or a Latin letter after
/// ASCII ("Café"); not a letter of another script, nor a Latin letter after
/// a kanji or kana, as the UTF-8 reading of the code page's bytes yields.
bool ReadsAsText(std::string_view line, const std::array<std::uint8_t, 0x10000>& classes) {
  bool afterAscii = true;
  for (std::size_t pos = 0; pos < line.size();) {
    const char32_t cp = NextUtf8CodePoint(line, pos);
    const bool ascii = cp < 0x80;
    if (!ascii && cp < 0x10000 && !classes[cp] && !(cp >= 0x3400 && cp <= 0x9FFF) &&
        !(afterAscii && cp >= 0xA0 && cp < 0x250))
      return false;
    afterAscii = ascii;
  }
  return true;
}

/// Whether one byte replaced, lost or added between `first` and `last`
/// (the first and the last byte of the line that begin no character of
/// UTF-8) makes the line UTF-8 throughout and a text (`ReadsAsText`), as a
/// damage of one byte leaves a line of UTF-8: its bytes that begin none a
/// character cut or split.
bool OneByteFromUtf8(std::string_view line, std::size_t first, std::size_t last,
                     const std::array<std::uint8_t, 0x10000>& classes) {
  // A lone byte that begins a character of three or four bytes between a
  // character of UTF-8 beyond ASCII and ASCII is none that a byte lost or
  // replaced in such characters leaves, but the code page's second byte of
  // a kanji whose first byte ended one ("闌れ" is E8 8C 82 EA, "茂" and EA).
  const auto* b = reinterpret_cast<const unsigned char*>(line.data());
  if (first == last && b[first] >= 0xE0 && first > 0 && b[first - 1] >= 0x80 &&
      (first + 1 == line.size() || b[first + 1] < 0x80))
    return false;
  const auto text = [&classes](const std::string& changed) { return IsUtf8(changed) && ReadsAsText(changed, classes); };
  const std::size_t from = first < 3 ? 0 : first - 3;
  const std::size_t to = std::min(line.size(), last + 4);
  std::string changed;
  for (std::size_t at = from; at <= to; ++at) {
    if (at < to) {
      changed.assign(line).erase(at, 1);
      if (text(changed)) return true;
    }
    // ASCII (any one of it reads alike), and every byte that can stand in
    // a character of UTF-8 beyond it.
    for (unsigned byte = 0x7F; byte <= 0xF4; ++byte) {
      changed.assign(line).insert(at, 1, static_cast<char>(byte));
      if (text(changed)) return true;
      if (at == to) continue;
      changed[at + 1] = changed[at];
      changed.erase(at, 1);
      if (text(changed)) return true;
    }
  }
  return false;
}

/// How much more unlikely its reading in the code page must be than its
/// reading in UTF-8 for a line of UTF-8 throughout to tell UTF-8 by itself:
/// more than one rarely used kanji before half-width katakana ("タ" reads
/// "繧ｿ", as a name of the code page may be).
constexpr int kClearlyUtf8 = 3;
/// How much more unlikely its reading in UTF-8 must be than its reading in
/// the code page for a line that is no UTF-8 to tell the code page by
/// itself, where each character of three bytes of UTF-8 that the code page
/// holds counts one in the UTF-8 reading's favour: a line of UTF-8 damaged
/// keeps them, and they seldom read as likely in the code page.
constexpr int kClearlyCodePage = 2;
/// And for a line of UTF-8 throughout whose UTF-8 reading is odd to read
/// in the code page beside lines of UTF-8 (`FileLine::oddInUtf8`).
constexpr int kOddlyUtf8 = 3;

/// Whether a character that the code page lacks is of a script or a set
/// that no text of a summary file holds, where the UTF-8 reading of the
/// code page's bytes often yields them: Cyrillic beyond Russian's letters
/// and the scripts up to Latin Extended Additional (Armenian, Hebrew,
/// Arabic, the Indic scripts, Thai, Georgian, Ethiopic, the Canadian
/// syllabics, Mongolian ...), Greek Extended, Braille, the supplemental
/// arrows and mathematical operators, Glagolitic to Cyrillic Extended-A,
/// the radicals of kanji, and Yi to Hangul.
constexpr bool ExoticScript(char32_t cp) {
  return (cp >= 0x460 && cp < 0x1E00) || (cp >= 0x1F00 && cp < 0x2000) || (cp >= 0x2800 && cp < 0x2B00) ||
         (cp >= 0x2C00 && cp < 0x2E00) || (cp >= 0x2E80 && cp < 0x3000) || (cp >= 0xA000 && cp < 0xAC00);
}

/// How a line that holds a byte beyond ASCII and no NUL reads, by itself.
///
/// UTF-8 throughout, it is UTF-8 when it is no text in the code page, or
/// holds a character of three bytes that the code page holds too (or a
/// look-alike of one) other than a private-use one (every kana, kanji and
/// full-width or half-width form is one) and reads clearly less likely in
/// the code page (`Unlikeliness`).  The code page's text seldom is UTF-8
/// throughout, but where it is ("莉子" is E4 BB 8E 71, "从q" in UTF-8) the
/// lines around it tell, and else the reading it finds likelier, UTF-8 where it finds
/// nothing odd in it.  A line without such a character that is text in
/// both codes is both (half-width katakana: "ﾂｧ" is C2 A7, "§" in UTF-8);
/// of the code page when its UTF-8 reading holds characters that no text
/// of a summary file holds (Hebrew, Syriac, ...) and is clearly less likely.
///
/// A line that is no UTF-8 is UTF-8 damaged (a byte replaced, lost or
/// added in a transfer or an edit) when its UTF-8 reading holds at least
/// three such characters and no more bytes that begin none, and reads less
/// likely in the code page: a damage leaves one to three of them, where the
/// code page's text has one for almost every character (its lead bytes
/// 0x81-0x9F never begin a character of UTF-8) and seldom a character of
/// three bytes ("手動弁" is 8E E8 93 AE 95 D9, "蓮" and three bytes that
/// begin none).  Otherwise it is of the code page, surely so when it has
/// more bytes that begin no character of UTF-8 than a damage leaves, or
/// further apart, or when its UTF-8 reading is clearly less likely than its
/// reading in the code page ("低圧" is 92 E1 88 B3, a byte that begins none
/// and an Ethiopic syllable); else the lines around it tell.
LineReading ReadingOfLine(std::string_view line, const EncodeTables& tables) {
  const auto* b = reinterpret_cast<const unsigned char*>(line.data());
  const std::size_t n = line.size();
  const auto continuation = [&](std::size_t at) { return (b[at] & 0xC0) == 0x80; };
  const std::array<std::uint8_t, 0x10000>& classes = Utf8Classes(tables);
  LineReading reading{};
  reading.code = LineCode::CodePage;
  Unlikeliness utf8(true);
  // Of a character that the code page lacks: a kanji, a control character,
  // a Latin letter or any other.
  int exotic = 0;
  const auto addForeign = [&](char32_t cp, int odd) {
    const bool kanji = (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF);
    exotic += ExoticScript(cp);
    if (cp < 0xA0) odd = 6;
    else if (cp >= 0xC0 && cp < 0x250) odd = 1;
    utf8.Add(Unlikeliness::kWide | (kanji ? Unlikeliness::kKanji : Unlikeliness::kForeign), odd);
  };
  std::size_t notUtf8 = 0;
  // Characters of three bytes: whether one of them is such a character is
  // looked up until one is; their count bounds the count of them, and with
  // the places ahead that could begin one, the count there can be.
  std::size_t threeBytes = 0;
  std::size_t startsAhead = 0;  // counted from the first byte that begins none
  std::size_t firstNotUtf8 = 0;
  std::size_t lastNotUtf8 = 0;
  bool anyJapanese = false;
  std::size_t i = 0;
  while (i < n) {
    const unsigned char b0 = b[i];
    if (b0 < 0x80) {
      utf8.AddAscii(b0, i > 0 ? b[i - 1] : 0);
      ++i;
      continue;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF) {
      if (i + 2 < n && continuation(i + 1) && continuation(i + 2)) {
        if (notUtf8 > 0) --startsAhead;
        const char32_t cp = static_cast<char32_t>((b0 & 0x0F) << 12 | (b[i + 1] & 0x3F) << 6 | (b[i + 2] & 0x3F));
        if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) {
          ++threeBytes;
          if (const std::uint8_t what = classes[cp]) {
            anyJapanese = true;
            utf8.Add(what);
          } else {
            addForeign(cp, 4);
          }
          reading.lookAlikes |= IsLookAlike(cp);
          i += 3;
          continue;
        }
      }
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
      if (i + 1 < n && continuation(i + 1)) {
        const char32_t cp = static_cast<char32_t>((b0 & 0x1F) << 6 | (b[i + 1] & 0x3F));
        // One before a byte that continues a character is rather a
        // character of three bytes whose first byte a damage replaced.
        if (const std::uint8_t what = classes[cp]) utf8.Add(what);
        else if (i + 2 < n && continuation(i + 2)) utf8.Add(Unlikeliness::kWide);
        else addForeign(cp, 3);
        reading.lookAlikes |= IsLookAlike(cp);
        i += 2;
        continue;
      }
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      if (i + 3 < n && continuation(i + 1) && continuation(i + 2) && continuation(i + 3)) {
        const char32_t cp = static_cast<char32_t>((b0 & 0x07) << 18 | (b[i + 1] & 0x3F) << 12 |
                                                  (b[i + 2] & 0x3F) << 6 | (b[i + 3] & 0x3F));
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
          addForeign(cp, 3);
          i += 4;
          continue;
        }
      }
    }
    if (notUtf8++ == 0) {
      startsAhead = ThreeByteStarts(line.substr(i + 1));
      firstNotUtf8 = i;
    }
    lastNotUtf8 = i;
    // A lead byte of the code page before a second byte of ASCII reads as
    // a kanji before a letter.
    utf8.Add(Unlikeliness::kWide | (IsCp932LeadByte(b0) ? Unlikeliness::kKanji : 0));
    ++i;
    // Too few characters of three bytes ahead to make it damaged UTF-8, and
    // more bytes that begin none than a damage leaves.
    const std::size_t most = threeBytes + startsAhead;
    if ((most < 3 || notUtf8 > most) && notUtf8 > kDamagedBytes) {
      reading.tells = true;
      reading.damaged = DamagedBeside::OneSideUnlessText;
      return reading;
    }
  }
  bool codePageText = true;
  if (notUtf8 == 0) {
    // Of a line of UTF-8 throughout, such characters are no damage's.
    utf8.AddOdd(2 * exotic);
    if (!anyJapanese) {
      reading.code = IsCodePageText(line) ? LineCode::Both : LineCode::Utf8;
      // Its UTF-8 reading odd as the code page's bytes make it ("řZ"), it
      // leans to the likelier reading; not "§" nor "Café".
      const int codePage =
          reading.code == LineCode::Both && utf8.Odd() >= 2 ? CodePageUnlikeliness(line, tables, utf8.Cost(), &codePageText) : 0;
      if (reading.code == LineCode::Both && utf8.Odd() >= 3 && codePage + kClearlyCodePage < utf8.Cost()) {
        reading.code = LineCode::CodePage;
      } else if (reading.code == LineCode::Both) {
        reading.utf8Like = HalfWidthBesideDoubleByte(line);
        reading.leans = utf8.Odd() >= 2;
        reading.leansUtf8 = utf8.Cost() <= codePage;
      }
    } else {
      const int codePage = CodePageUnlikeliness(line, tables, utf8.Cost() + kClearlyUtf8, &codePageText);
      reading.code = !codePageText || codePage >= utf8.Cost() + kClearlyUtf8 ? LineCode::Utf8 : LineCode::Utf8OrCodePage;
      // Odd in UTF-8 as the code page's bytes make it ("撞J" of "謦曷"), and
      // clearly less likely so.
      reading.oddInUtf8 = reading.code == LineCode::Utf8OrCodePage && utf8.Odd() > 0 &&
                          utf8.Cost() >= codePage + kOddlyUtf8;
      reading.leansUtf8 = utf8.Odd() == 0 || utf8.Cost() < codePage;
    }
    reading.tells = reading.code == LineCode::Utf8 || reading.code == LineCode::CodePage;
    return reading;
  }
  int codePageOdd = 0;
  const int codePage = CodePageUnlikeliness(line, tables, std::numeric_limits<int>::max(), &codePageText, &codePageOdd);
  // The characters of three bytes that the code page holds, where they can
  // be enough to make it damaged UTF-8.
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < n;) {
    const std::size_t at = pos;
    const char32_t cp = NextUtf8CodePoint(line, pos);
    if (pos - at == 3 && classes[cp]) ++count;
  }
  const int japanese = static_cast<int>(count);
  if (count >= 3 && notUtf8 <= count && codePage > utf8.Cost()) {
    reading.code = LineCode::Neither;
  } else if (notUtf8 > kDamagedBytes) {
    reading.tells = true;
    reading.damaged = codePageText ? DamagedBeside::Never : DamagedBeside::OneSide;
  } else if (!codePageText) {
    reading.damaged = DamagedBeside::OneSide;
  } else if (threeBytes == 0) {
    // A short line such as "弁,15A", or a single character of UTF-8 with a
    // byte lost; with more bytes that begin none, half-width katakana of
    // UTF-8 whose first byte another replaced, where a byte mended makes
    // it a text and the code page reads half-width katakana right after a
    // double-byte character ("A-ｻ" as "A-誠ｻ").
    reading.tells = true;
    reading.damaged = notUtf8 <= 2 || ((codePageOdd >= 2 || (lastNotUtf8 - firstNotUtf8 == 2 &&
                                                             CodePageCharacterEndsAt(line, lastNotUtf8 + 1))) &&
                                       OneByteFromUtf8(line, firstNotUtf8, lastNotUtf8, classes))
                          ? DamagedBeside::BothSides
                          : DamagedBeside::Never;
  } else if (lastNotUtf8 - firstNotUtf8 >= kDamagedBytes || utf8.Cost() >= codePage + japanese + kClearlyCodePage ||
             !OneByteFromUtf8(line, firstNotUtf8, lastNotUtf8, classes)) {
    // Bytes that begin no character of UTF-8 further apart than a damage
    // of one byte leaves them, or that no damage of one byte leaves, or a
    // reading in UTF-8 clearly less likely.
    reading.tells = true;
  } else {
    reading.code = LineCode::CodePageOrDamaged;
  }
  return reading;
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
  const EncodeTables& tables = Tables();
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  // A line as long as 4 GiB would be cut: no file read here is as large.
  if (n > std::numeric_limits<std::uint32_t>::max()) return TextFileCoding::Neither;
  std::vector<FileLine> lines;
  bool damageable = false;  // a line may be UTF-8 damaged
  lines.reserve(n / 32 + 1);
  for (std::size_t begin = 0; begin < n;) {
    // Eight bytes at a time up to the word that holds the line's end.
    std::size_t i = begin;
    std::uint64_t all = 0;
    bool nul = false;
    for (std::uint64_t word; i + 8 <= n; i += 8) {
      std::memcpy(&word, b + i, 8);
      if (HasZeroByte(word ^ (kEveryByte * '\n')) || HasZeroByte(word ^ (kEveryByte * '\r'))) break;
      all |= word;
      nul |= HasZeroByte(word);
    }
    for (; i < n && b[i] != '\n' && b[i] != '\r'; ++i) {
      all |= b[i];
      nul |= b[i] == 0;
    }
    const unsigned char ending = i == n ? 0 : b[i] == '\r' && i + 1 < n && b[i + 1] == '\n' ? 2 : 1;
    FileLine line{};
    line.length = static_cast<std::uint32_t>(i - begin);
    line.ending = ending;
    if (nul)
      line.code = LineCode::Neither;
    else if (all & (kEveryByte * 0x80))
      static_cast<LineReading&>(line) = ReadingOfLine(bytes.substr(begin, i - begin), tables);
    damageable |= line.code == LineCode::CodePageOrDamaged || line.damaged != DamagedBeside::Never;
    lines.push_back(line);
    begin = i + ending;
  }
  // The code of the lines around each line: that of the nearest line before
  // it, and after it, that tells the file's code by itself.  The mark
  // stands for a line of UTF-8 before the first.
  // Once lines are found UTF-8 damaged (`damagedFound`), a line that is
  // `Both` and not `utf8Like` keeps the codes around it that it had: the
  // damage may be of a line of the code page ("ﾃｨ" next to it).
  const auto findAround = [&lines, marked](bool damagedFound) {
    LineCode last = marked ? LineCode::Utf8 : LineCode::Both;
    // A line found UTF-8 damaged tells UTF-8.
    const auto told = [](const FileLine& line) { return line.code == LineCode::Neither ? LineCode::Utf8 : line.code; };
    bool both = false;
    // A line that reads alike in both codes, oddly in the code page, stands
    // for UTF-8 on its side of a line (`bothBefore`), unless it leans to the
    // code page ("ǃZ" of "ﾇセ").
    const auto standsForUtf8 = [](const FileLine& line) {
      return line.code == LineCode::Both && line.utf8Like && (!line.leans || line.leansUtf8);
    };
    const auto keeps = [damagedFound](const FileLine& line) {
      return damagedFound && line.code == LineCode::Both && !line.utf8Like;
    };
    for (FileLine& line : lines) {
      if (!keeps(line)) line.before = last;
      line.bothBefore = both;
      if (line.tells) last = told(line);
      both = !line.tells && (both || standsForUtf8(line));
    }
    both = false;
    for (auto [line, next] = std::pair{lines.rbegin(), LineCode::Both}; line != lines.rend(); ++line) {
      if (!keeps(*line)) line->after = next;
      line->bothAfter = both;
      if (line->tells) next = told(*line);
      both = !line->tells && (both || standsForUtf8(*line));
    }
  };
  // Whether a line that is as likely either reads as UTF-8: the code of the
  // lines around it where they agree, or one side alone tells (of a line
  // of UTF-8 throughout, `valid`, UTF-8 only: the code page it takes from
  // lines of it on both sides); else its own leaning (of a line that is no
  // UTF-8, the code page).
  const auto utf8Around = [](const FileLine& line, bool valid) {
    const LineCode around = line.after == line.before         ? line.before
                            : line.before == LineCode::Both ? line.after
                            : line.after == LineCode::Both  ? line.before
                                                            : LineCode::Both;
    if (valid && around == LineCode::CodePage && line.before != line.after) return line.leansUtf8;
    return around == LineCode::Utf8 || (around == LineCode::Both && line.leansUtf8);
  };
  // A line of UTF-8 throughout that is as likely of the code page reads
  // as the lines around it (a part of a file joined from two may hold such
  // lines alone, next to the other part), and then tells the lines around
  // it its code, so that a line damaged among such lines is told.
  findAround(false);
  for (FileLine& line : lines)
    if (line.code == LineCode::Utf8OrCodePage) {
      line.code = (line.oddInUtf8 && !marked ? line.before == LineCode::Utf8 && line.after == LineCode::Utf8
                                             : utf8Around(line, true))
                      ? LineCode::Utf8
                      : LineCode::CodePage;
      line.tells = true;
    }
  findAround(false);
  // Whether the lines on both sides of a line are UTF-8: the nearest that
  // tell, or a line that stands for UTF-8 (`bothBefore`).  At the file's
  // start or end, where a line of the code page alone beside a part of
  // UTF-8 stands, nothing tells, but for a line that is no text in the
  // code page, and a last line cut in a character of UTF-8 (a file cut
  // short).
  const auto utf8Sides = [&lines, &bytes](const FileLine& line, std::string_view content) {
    if (line.before != LineCode::Utf8 && line.after != LineCode::Utf8) return false;
    if ((line.before == LineCode::Utf8 || (line.before == LineCode::Both && line.bothBefore)) &&
        (line.after == LineCode::Utf8 || (line.after == LineCode::Both && line.bothAfter)))
      return true;
    if (line.before == LineCode::CodePage || line.after == LineCode::CodePage) return false;
    return (&line == &lines.back() && line.ending == 0 && content.end() == bytes.end() &&
            EndsInPartOfACharacter(content)) ||
           !IsCodePageText(content);
  };
  // Lines of the code page that are rather UTF-8 damaged first: they tell
  // the lines that read alike in both codes UTF-8 ("×" next to one).
  bool damaged = false;
  for (std::size_t begin = 0; FileLine& line : damageable ? lines : std::span<FileLine>()) {
    const std::string_view content = bytes.substr(begin, line.length);
    begin += line.length + line.ending;
    switch (line.code) {
      case LineCode::CodePageOrDamaged: line.code = utf8Around(line, false) && utf8Sides(line, content) ? LineCode::Neither : LineCode::CodePage; break;
      case LineCode::CodePage: {
        // Between lines of UTF-8 (`utf8Sides`), a line of the code page may
        // be UTF-8 damaged: one that has as few bytes that begin no
        // character of UTF-8 as a damage leaves, or holds a byte that is no
        // character of the code page either ("×" without its first byte);
        // one that tells the code page by itself with one or two such
        // bytes, as a line of a single character of three bytes with a byte
        // lost leaves ("弁" of UTF-8 with a byte lost), where the code
        // page's "--付属品" has four.
        if (line.damaged != DamagedBeside::Never && utf8Sides(line, content) &&
            (line.damaged != DamagedBeside::OneSideUnlessText || !IsCodePageText(content)))
          line.code = LineCode::Neither;
        break;
      }
      default: continue;
    }
    if (line.code == LineCode::Neither) damaged = line.tells = true;
  }
  if (damaged) findAround(true);
  bool readable = false;
  bool unread = false;
  for (FileLine& line : lines) {
    // The code before it, else after it, so that each part of a file
    // joined from two reads in its own; the code page without either.
    // Where the two disagree, at the seam of such a file, a line that leans
    // reads as it leans.
    if (line.code == LineCode::Both && line.leans && line.before != LineCode::Both &&
        line.after != LineCode::Both && line.before != line.after)
      line.code = line.leansUtf8 ? LineCode::Utf8 : LineCode::CodePage;
    if (line.code == LineCode::Both)
      line.code = line.before != LineCode::Both ? line.before
                  : line.after != LineCode::Both ? line.after
                                                 : LineCode::CodePage;
    readable |= line.code != LineCode::Neither && line.length > 0;
    unread |= line.code == LineCode::Neither;
  }
  if (unread && !readable) return TextFileCoding::Neither;
  text.reserve(n + n / 2);
  bool codePage = false;
  bool utf8 = false;
  for (std::size_t k = 0, begin = 0; k < lines.size(); ++k) {
    const FileLine& line = lines[k];
    const std::string_view content = bytes.substr(begin, line.length);
    begin += line.length + line.ending;
    switch (line.code) {
      case LineCode::Ascii: text.append(content); break;
      case LineCode::Utf8: AppendUtf8Line(text, content, line.lookAlikes); break;
      case LineCode::Both:  // resolved above
      case LineCode::Utf8OrCodePage:
      case LineCode::CodePageOrDamaged:
      case LineCode::CodePage: AppendCp932(text, content); break;
      case LineCode::Neither:
        if (unreadable) unreadable->push_back(k);
        break;
    }
    if (line.ending > 0) text.push_back('\n');
    codePage |= line.code == LineCode::CodePage;
    utf8 |= line.code == LineCode::Utf8;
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
