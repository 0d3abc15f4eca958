#include "platform/Cp932LineCodes.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace cp932lines {

namespace {

// What the readings cost: about the bits of how seldom each character
// stands in a summary file (half-width katakana 6, kana, a common symbol
// or a level 1 kanji 10), chosen on the four bars' lines of random names
// of kanji and kana, of the catalogues' texts and of a dictionary's words
// in either code, so that as few as can be read otherwise, a damaged line
// rather told than read.

/// The classes of characters, by what they cost.
enum CharacterClass : std::uint8_t {
  kCommon,        ///< kana, and the symbols and units that summary files hold (・, ×, φ, ㎡ ...)
  kKanji,         ///< level 1 kanji
  kRareKanji,     ///< level 2 kanji
  kSymbol,        ///< the other symbols and punctuation, Greek, the NEC specials
  kCyrillic,      ///< Cyrillic, box drawing
  kIbmKanji,      ///< the IBM kanji
  kUtf8Lead,      ///< "縲", "縺", "繧", "繝": their codes begin every kana of UTF-8
  kUserDefined,   ///< the code page's user-defined area
  kDuplicate,     ///< a code of the code page that duplicates another's
  kMissingKanji,  ///< in UTF-8: a kanji that the code page lacks
  kControl,       ///< a control character
  kExotic,        ///< a letter of a script that no summary file holds
  kLatin,         ///< a Latin letter that the code page lacks (é, ř)
  kMissing,       ///< any other character that the code page lacks
  kHalf,          ///< half-width katakana
  kBeyond,        ///< a character of four bytes of UTF-8
};
constexpr int kCosts[16] = {10, 10, 17, 14, 14, 20, 14, 18, 14, 28, 24, 40, 22, 24, 6, 24};
/// What a byte that begins no character of the code page costs there.
constexpr int kNoCharacter = 30;
/// What half-width katakana right before or after a kanji or a kana costs
/// more ("繧｢" of "ア" in UTF-8).
constexpr int kHalfWidthBesideWord = 16;
/// What an ASCII character costs right after a kanji, a kana or a rarer
/// character: a digit, a blank or a common mark nothing ("1個用"), a
/// capital letter 18 ("弁A", "管SUS"), a small letter and the marks that
/// seldom follow one ("@", "[", "\\", "]", "^", "_", "`", "{", "|", "}",
/// "~") 24: the UTF-8 reading of the code page puts a kanji's second byte
/// there ("莉子" reads "从q").
constexpr int kCapitalAfterWord = 18;
constexpr int kOtherAfterWord = 20;
/// What a change of code between two lines costs, in halves: twelve, as
/// much as a kanji and a half, for a file is most often of one code.  A
/// line among lines of its own code reads in it unless its reading there
/// costs twice that more; first or last of a file, once that more.
constexpr int kHalfChange = 24;
/// What a damage of one byte of a line of UTF-8 costs, as rare as a line
/// of the code page between two of UTF-8 (two changes of code); first in a
/// file without the mark, or last, so much more where the line is a text
/// in the code page (and not a last line cut in a character).
constexpr int kDamage = 24;
constexpr int kDamageAtAnEdge = 20;
/// The cost of a reading that cannot be, beyond that of any line.
constexpr std::int64_t kNever = std::int64_t{1} << 52;

constexpr int AsciiAfterWord(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return kCapitalAfterWord;
  return (c >= 'a' && c <= 'z') || c == '@' || c == '[' || c == '\\' || c == ']' || c == '^' || c == '_' ||
                 c == '`' || c == '{' || c == '|' || c == '}' || c == '~'
             ? kOtherAfterWord
             : 0;
}

/// What an ASCII character costs after a character that makes a letter
/// after it odd, by how odd (`Oddness`).
constexpr std::array<std::array<std::uint8_t, 128>, 3> kAsciiAfter = [] {
  std::array<std::array<std::uint8_t, 128>, 3> table{};
  for (int c = 0; c < 128; ++c) {
    const int cost = AsciiAfterWord(static_cast<unsigned char>(c));
    table[1][c] = static_cast<std::uint8_t>(cost == kCapitalAfterWord ? 0 : cost);
    table[2][c] = static_cast<std::uint8_t>(cost);
  }
  return table;
}();

/// How odd an ASCII letter or mark is right after a character of the
/// class: not after the common symbols and half-width katakana ("×G",
/// "ｱﾙﾐA"); after the other symbols a small letter or a rare mark alone
/// ("A→B", "AΒΟB" are not, "〕k" is); after any other character each.
constexpr std::uint8_t Oddness(std::uint8_t what) {
  const int kind = what & kClassBits;
  if (what & kWord) return 2;
  if (kind == kCommon || kind == kHalf) return 0;
  return kind == kSymbol || kind == kCyrillic ? 1 : 2;
}

/// The sum of what the characters of a reading cost where they stand.
class Weigher {
 public:
  void Ascii(unsigned char c) {
    cost_ += kAsciiAfter[oddBeforeLetter_][c];
    oddBeforeLetter_ = 0;
    previous_ = 0;
  }
  void Character(std::uint8_t what) {
    cost_ += kCosts[what & kClassBits];
    if (((what & kHalfWidth) && (previous_ & kCharacter) && !(previous_ & kHalfWidth)) || (!(what & kHalfWidth) && (previous_ & kHalfWidth)))
      cost_ += kHalfWidthBesideWord;
    previous_ = what;
    oddBeforeLetter_ = Oddness(what);
  }
  /// An ASCII character after the last character costs nothing more.
  void Plain() { oddBeforeLetter_ = 0; }
  /// A character of the class that its neighbours do not weigh.
  void Other(CharacterClass what) {
    cost_ += kCosts[what];
    previous_ = kCharacter;
    oddBeforeLetter_ = 2;
  }
  /// A byte that begins no character, costing `cost`.
  void Broken(int cost) {
    cost_ += cost;
    previous_ = kCharacter;
    oddBeforeLetter_ = 0;
  }
  std::int64_t Cost() const { return cost_; }
  /// What stood before, as far as the characters after it cost.
  std::uint16_t State() const { return static_cast<std::uint16_t>(previous_ << 2 | oddBeforeLetter_); }
  /// Weighs on after what `before` weighed, from nothing.
  void Continue(const Weigher& before) {
    previous_ = before.previous_;
    oddBeforeLetter_ = before.oddBeforeLetter_;
  }

 private:
  std::int64_t cost_ = 0;
  std::uint8_t previous_ = 0;
  std::uint8_t oddBeforeLetter_ = 0;
};

/// The cost of a line's reading in the code page, counted until it
/// reaches `enough`.
std::int64_t CodePageCost(const unsigned char* b, std::size_t n, const CharacterCosts& costs, std::int64_t enough) {
  Weigher weigher;
  for (std::size_t i = 0; i < n;) {
    const unsigned char c = b[i];
    if (c < 0x80) {
      weigher.Ascii(c);
      ++i;
      continue;
    }
    if (weigher.Cost() >= enough) break;
    if (c >= 0xA1 && c <= 0xDF) {
      weigher.Character(kCharacter | kHalfWidth | kHalf);
      ++i;
      continue;
    }
    if (i + 1 < n) {
      if (const std::uint8_t what = costs.codePage[c << 8 | b[i + 1]]) {
        weigher.Character(what);
        i += 2;
        continue;
      }
    }
    weigher.Broken(kNoCharacter);
    ++i;
  }
  return weigher.Cost();
}

/// The most bytes that begin no character of UTF-8 that a damage of one
/// byte of a line of UTF-8 leaves, and the most bytes they lie apart.
constexpr std::size_t kDamagedBytes = 4;

constexpr bool Continues(unsigned char c) { return (c & 0xC0) == 0x80; }

/// The count of the bytes of the character of UTF-8 that begins at `i`,
/// or 0 where none does; `*cp` its code point (0x10000 for any of four
/// bytes).
inline int Utf8CharacterAt(const unsigned char* b, std::size_t i, std::size_t n, char32_t* cp) {
  const unsigned char c = b[i];
  if (c < 0x80) {
    *cp = c;
    return 1;
  }
  if (c >= 0xC2 && c <= 0xDF) {
    if (i + 1 >= n || !Continues(b[i + 1])) return 0;
    *cp = static_cast<char32_t>((c & 0x1F) << 6 | (b[i + 1] & 0x3F));
    return 2;
  }
  if (c >= 0xE0 && c <= 0xEF) {
    if (i + 2 >= n || !Continues(b[i + 1]) || !Continues(b[i + 2])) return 0;
    if ((c == 0xE0 && b[i + 1] < 0xA0) || (c == 0xED && b[i + 1] >= 0xA0)) return 0;
    *cp = static_cast<char32_t>((c & 0x0F) << 12 | (b[i + 1] & 0x3F) << 6 | (b[i + 2] & 0x3F));
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (i + 3 >= n || !Continues(b[i + 1]) || !Continues(b[i + 2]) || !Continues(b[i + 3])) return 0;
    if ((c == 0xF0 && b[i + 1] < 0x90) || (c == 0xF4 && b[i + 1] >= 0x90)) return 0;
    *cp = 0x10000;
    return 4;
  }
  return 0;
}

/// A Latin letter that the code page lacks (é, ř).
constexpr bool LatinLetter(char32_t cp) { return cp >= 0xC0 && cp < 0x250; }

/// Weighs the characters of UTF-8 of `b` from `i` to `n` until a byte
/// that begins none, and returns where it stopped.  `lookAlikes` tells
/// whether one was a look-alike.
std::size_t WeighUtf8(Weigher& weigher, const unsigned char* b, std::size_t i, std::size_t n,
                      const CharacterCosts& costs, bool& lookAlikes) {
  while (i < n) {
    const unsigned char c = b[i];
    if (c < 0x80) {
      weigher.Ascii(c);
      ++i;
      continue;
    }
    char32_t cp = 0;
    const int length = Utf8CharacterAt(b, i, n, &cp);
    if (length == 0) return i;
    if (length == 4) {
      weigher.Other(kBeyond);
    } else {
      const std::uint8_t what = costs.unicode[cp];
      lookAlikes |= (what & kLookAlike) != 0;
      weigher.Character(what);
      // A letter after it stands where the code page's reading of the
      // bytes puts a kanji's second byte only after a byte that begins
      // one there (81-9F): after any other it is no sign of the code page.
      if ((b[i + length - 1] < 0x81 || b[i + length - 1] > 0x9F)) weigher.Plain();
    }
    i += static_cast<std::size_t>(length);
  }
  return n;
}

/// A line's reading in UTF-8: its cost, and the bytes that begin no
/// character of UTF-8 (their count, the first and the last; more than
/// kDamagedBytes, or further apart, are not all counted).
struct Utf8Reading {
  std::int64_t cost = 0;
  std::size_t broken = 0;
  std::size_t firstBroken = 0;
  std::size_t lastBroken = 0;
  bool lookAlikes = false;
};

/// Whether every character of a line beyond ASCII is two bytes of UTF-8
/// that the code page reads as two half-width katakana ("ﾂｧ" is "§", "ﾃｩ"
/// "é"): the line reads alike in both codes.  `lookAlikes` tells whether
/// one is a look-alike ("¢", "£", "¦", "¬").
bool AlikeInBothCodes(const unsigned char* b, std::size_t n, bool* lookAlikes) {
  *lookAlikes = false;
  for (std::size_t i = 0; i < n; ++i) {
    if (b[i] < 0x80) continue;
    if (b[i] < 0xC2 || b[i] > 0xDF || i + 1 == n || b[i + 1] < 0xA1 || b[i + 1] > 0xBF) return false;
    *lookAlikes |= b[i] == 0xC2 && (b[i + 1] == 0xA2 || b[i + 1] == 0xA3 || b[i + 1] == 0xA6 || b[i + 1] == 0xAC);
    ++i;
  }
  return true;
}

Utf8Reading Utf8Cost(const unsigned char* b, std::size_t n, const CharacterCosts& costs, bool mayBeDamaged) {
  Utf8Reading reading;
  Weigher weigher;
  for (std::size_t i = WeighUtf8(weigher, b, 0, n, costs, reading.lookAlikes); i < n;
       i = WeighUtf8(weigher, b, i + 1, n, costs, reading.lookAlikes)) {
    if (reading.broken++ == 0) reading.firstBroken = i;
    reading.lastBroken = i;
    weigher.Broken(0);
    // More such bytes, or further apart, than a damage of one byte
    // leaves, or any where the line may not be damaged: no UTF-8,
    // whatever the rest.
    if (!mayBeDamaged || reading.broken > kDamagedBytes || i - reading.firstBroken > kDamagedBytes + 1)
      return reading;
  }
  reading.cost = weigher.Cost();
  return reading;
}

/// The most bytes of the characters around the bytes of a line that begin
/// no character of UTF-8 that a damage of one byte can change.
constexpr std::size_t kMostMended = 24;

/// The cheapest cost of the characters around a damage that one byte
/// mended makes UTF-8, by what stood before them and their bytes: a file
/// of many lines damaged alike weighs each once.
class MendedCosts {
 public:
  /// The cost found for the bytes after a character of `before`'s state,
  /// or where to put it (`Found` false).
  struct Entry {
    std::uint16_t state;
    std::uint8_t length;
    unsigned char bytes[kMostMended];
    std::int64_t cost;
  };
  Entry& At(std::uint16_t state, const unsigned char* bytes, std::size_t length, bool* found) {
    std::uint32_t hash = state * 0x9E3779B1u;
    for (std::size_t i = 0; i < length; ++i) hash = (hash ^ bytes[i]) * 0x01000193u;
    Entry& entry = entries_[hash % entries_.size()];
    *found = entry.length == length && entry.state == state && std::memcmp(entry.bytes, bytes, length) == 0 &&
             length > 0;
    return entry;
  }

 private:
  std::array<Entry, 64> entries_{};
};

/// The cost of a line as UTF-8 damaged in one byte (replaced, lost or
/// added), where its bytes that begin no character of UTF-8 lie from
/// `first` to `last`: that of the cheapest line of UTF-8 throughout that
/// one byte mended makes, kNever where none does.  Only the characters
/// around them can change: the bytes from the start of the character of
/// UTF-8 before `first` to the end of the one after `last` must become
/// UTF-8 throughout, by a byte mended no further than a character's length
/// after `first`.
std::int64_t DamagedCost(const unsigned char* b, std::size_t n, std::size_t first, std::size_t last,
                const CharacterCosts& costs, MendedCosts& mended) {
  std::size_t from = first;
  if (from > 0) {
    --from;
    while (from > 0 && Continues(b[from])) --from;
  }
  char32_t cp = 0;
  const auto after = [&](std::size_t at) {
    return at < n ? at + static_cast<std::size_t>(std::max(Utf8CharacterAt(b, at, n, &cp), 1)) : n;
  };
  const std::size_t to = after(last + 1);
  // The character after them, weighed with them, as it costs after them.
  const std::size_t next = after(to);
  const std::size_t size = next - from;
  if (size > kMostMended) return kNever;
  bool lookAlikes = false;
  Weigher before;
  if (WeighUtf8(before, b, 0, from, costs, lookAlikes) != from) return kNever;
  Weigher rest;
  WeighUtf8(rest, b, to, next, costs, lookAlikes);
  const std::int64_t nextCost = rest.Cost();
  if (WeighUtf8(rest, b, next, n, costs, lookAlikes) != n) return kNever;
  const std::int64_t restCost = rest.Cost() - nextCost;
  const unsigned char* part = b + from;
  // A line of ASCII but for bytes that begin no character is no damaged
  // UTF-8 ("300×150" of the code page is "300", 81 and "~150"): mended, it
  // holds a character beyond ASCII.
  const bool beyondAscii = std::any_of(b, b + from, [](unsigned char c) { return c >= 0x80; }) ||
                           std::any_of(b + next, b + n, [](unsigned char c) { return c >= 0x80; });
  const auto state = static_cast<std::uint16_t>(before.State() | (beyondAscii ? 0x8000 : 0));
  bool found = false;
  MendedCosts::Entry& entry = mended.At(state, part, size, &found);
  if (found) return entry.cost >= kNever ? kNever : before.Cost() + entry.cost + restCost;
  // The bytes that can stand at a place, in runs whose every byte makes
  // the same bytes around valid or not.
  static constexpr struct {
    unsigned char first, last;
  } kRuns[] = {{'0', '0'},   {0x80, 0x8F}, {0x90, 0x9F}, {0xA0, 0xBF}, {0xC2, 0xDF}, {0xE0, 0xE0},
               {0xE1, 0xEC}, {0xED, 0xED}, {0xEE, 0xEF}, {0xF0, 0xF0}, {0xF1, 0xF3}, {0xF4, 0xF4}};
  unsigned char window[kMostMended + 1];
  std::int64_t best = kNever;
  const auto weigh = [&](std::size_t length) {
    Weigher weigher;
    weigher.Continue(before);
    if (WeighUtf8(weigher, window, 0, length, costs, lookAlikes) != length) return false;
    if (beyondAscii || std::any_of(window, window + length, [](unsigned char c) { return c >= 0x80; }))
      best = std::min(best, weigher.Cost());
    return true;
  };
  for (std::size_t at = 0; at <= std::min(size, first - from + 4); ++at) {
    if (at < size) {
      // Added: the byte at `at`.
      std::memcpy(window, part, at);
      std::memcpy(window + at, part + at + 1, size - at - 1);
      weigh(size - 1);
    }
    for (const auto& run : kRuns)
      for (int replaced = 0; replaced < 2 - (at == size); ++replaced) {
        // Lost before `at`, or replaced at `at`: each byte of the run
        // where its first makes the bytes UTF-8.
        const std::size_t length = replaced ? size : size + 1;
        std::memcpy(window, part, at);
        std::memcpy(window + at + 1, part + at + replaced, size - at - replaced);
        for (unsigned byte = run.first; byte <= run.last; ++byte) {
          window[at] = static_cast<unsigned char>(byte);
          if (!weigh(length)) break;
        }
      }
  }
  entry.state = state;
  entry.length = static_cast<std::uint8_t>(size);
  std::memcpy(entry.bytes, part, size);
  entry.cost = best;
  return best >= kNever ? kNever : before.Cost() + best + restCost;
}

/// The costs of a line's readings: in the code page, and in UTF-8
/// (throughout or damaged; kNever where it can be neither).
struct LineCosts {
  std::int64_t codePage;
  std::int64_t utf8;
  std::uint8_t flags;  ///< kDamaged where UTF-8 is damaged, kLookAlikes
};

LineCosts CostsOfLine(const unsigned char* b, std::size_t n, const CharacterCosts& costs, MendedCosts& mended,
                      bool mayBeDamaged) {
  // Alike in both codes, it tells nothing: the lines around decide.
  if (bool lookAlikes = false; AlikeInBothCodes(b, n, &lookAlikes))
    return LineCosts{0, 0, static_cast<std::uint8_t>(lookAlikes ? kLookAlikes : 0)};
  const Utf8Reading utf8 = Utf8Cost(b, n, costs, mayBeDamaged);
  LineCosts line{0, kNever, static_cast<std::uint8_t>(utf8.lookAlikes ? kLookAlikes : 0)};
  if (utf8.broken == 0) {
    line.utf8 = utf8.cost;
  } else if (const std::int64_t damaged = mayBeDamaged && utf8.broken <= kDamagedBytes &&
                                                  utf8.lastBroken - utf8.firstBroken <= kDamagedBytes + 1
                                     ? DamagedCost(b, n, utf8.firstBroken, utf8.lastBroken, costs, mended)
                                     : kNever;
             damaged < kNever) {
    line.utf8 = kDamage + damaged;
    line.flags |= kDamaged;
  } else {
    // Read in the code page whatever the lines around: its cost tells
    // nothing.
    return line;
  }
  // Beyond this much more than the UTF-8 reading, the line reads in UTF-8
  // wherever it stands.
  line.codePage = CodePageCost(b, n, costs, line.utf8 + kHalfChange + 2 * kDamageAtAnEdge + 1);
  return line;
}

/// Where the cheapest sequence to a line read in a way came from: the
/// line before it read in the other code, or (of a line of UTF-8, damaged
/// or not) damaged.
constexpr std::uint8_t kCodePageAfterUtf8 = 0x08;
constexpr std::uint8_t kUtf8AfterCodePage = 0x10;
constexpr std::uint8_t kUtf8AfterDamaged = 0x20;
constexpr std::uint8_t kDamagedAfterDamaged = 0x40;

/// Whether every byte of a line begins a character of the code page.
bool CodePageText(std::string_view line, const CharacterCosts& costs) {
  const auto* b = reinterpret_cast<const unsigned char*>(line.data());
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (b[i] < 0x80 || (b[i] >= 0xA1 && b[i] <= 0xDF)) continue;
    if (i + 1 == line.size() || costs.codePage[b[i] << 8 | b[i + 1]] == 0) return false;
    ++i;
  }
  return true;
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

}  // namespace

/// The symbols and units that summary files hold: the blank, "・", "ー",
/// "々", "〆", "〇", "―", "－", "～", "／", "×", "÷", "±", "＋", "＝",
/// "（", "）", "「", "」", "【", "】", "％", "°", "℃", "＆", "○", "●",
/// "□", "■", "△", "▲", "▽", "▼", "◇", "◆", "☆", "★", "※", "φ", "①" to "⑳", and the units ("㎜", "㎡" ...).
constexpr bool CommonSymbol(unsigned code) {
  constexpr unsigned kCodes[] = {0x8140, 0x8145, 0x815B, 0x8158, 0x8159, 0x815A, 0x815C, 0x817C, 0x8160, 0x815E,
                                 0x817E, 0x8180, 0x817D, 0x817B, 0x8181, 0x8169, 0x816A, 0x8175, 0x8176, 0x8179,
                                 0x817A, 0x8193, 0x818B, 0x818E, 0x8195, 0x819B, 0x819C, 0x81A0, 0x81A1, 0x81A2,
                                 0x81A3, 0x81A4, 0x81A5, 0x819E, 0x819F, 0x8199, 0x819A, 0x81A6, 0x83D3,
                                 0x815D, 0x8165, 0x8166, 0x8167, 0x8168, 0x81A8, 0x81A9, 0x81AA, 0x81AB};
  for (const unsigned common : kCodes)
    if (code == common) return true;
  return (code >= 0x8740 && code <= 0x8753) || (code >= 0x875F && code <= 0x8775);
}

std::uint8_t CodePageCharacter(unsigned code, bool duplicate) {
  const bool kana = code >= 0x829F && code < 0x8397;
  const CharacterClass what = duplicate                         ? kDuplicate
                              : kana || CommonSymbol(code)      ? kCommon
                              : code < 0x824F                   ? kSymbol
                              : code < 0x829F                   ? kCommon
                              : code < 0x8440                   ? kSymbol
                              : code < 0x8700                   ? kCyrillic
                              : code < 0x889F                   ? kSymbol
                              : code < 0x989F                   ? kKanji
                              : code >= 0xE380 && code < 0xE384 ? kUtf8Lead
                              : code < 0xEB00                   ? kRareKanji
                              : code >= 0xF040 && code < 0xFA40 ? kUserDefined
                                                                : kIbmKanji;
  const bool word = kana || (code >= 0x889F && (code < 0xF040 || code >= 0xFA40));
  return static_cast<std::uint8_t>(kCharacter | (word ? kWord : 0) | what);
}

std::uint8_t HalfWidthKatakana() { return kCharacter | kHalfWidth | kHalf; }

std::uint8_t MissingCharacter(char32_t cp) {
  // A kanji; a control character; a letter of a script or a set that no
  // text of a summary file holds, where the UTF-8 reading of the code
  // page's bytes often yields one: Cyrillic beyond Russian's letters and
  // the scripts up to Latin Extended Additional (Armenian, Hebrew, Arabic,
  // the Indic scripts, Thai, Georgian, Ethiopic, the Canadian syllabics,
  // Mongolian ...), Greek Extended, Braille, the supplemental arrows and
  // mathematical operators, Glagolitic to Cyrillic Extended-A, the radicals
  // of kanji, and Yi to the Hangul syllables; a Latin letter; and any other.
  if ((cp >= 0x3400 && cp < 0x4DC0) || (cp >= 0x4E00 && cp < 0xA000) || (cp >= 0xF900 && cp < 0xFB00))
    return kCharacter | kWord | kMissingKanji;
  if (cp < 0xA0) return kCharacter | kControl;
  if ((cp >= 0x460 && cp < 0x1E00) || (cp >= 0x1F00 && cp < 0x2000) || (cp >= 0x2800 && cp < 0x2B00) ||
      (cp >= 0x2C00 && cp < 0x2E00) || (cp >= 0x2E80 && cp < 0x3000) || (cp >= 0xA000 && cp < 0xD7B0))
    return kCharacter | kExotic;
  return static_cast<std::uint8_t>(kCharacter | (LatinLetter(cp) ? kLatin : kMissing));
}

void DecideLineCodes(std::string_view bytes, bool marked, const CharacterCosts& costs,
                     std::vector<std::uint8_t>& readings) {
  readings.clear();
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  // The cheapest sequences of readings so far, the last line read in the
  // code page, in UTF-8, or as UTF-8 damaged; in halves, each cost counted
  // twice.  Only how far apart they are counts.
  constexpr std::int64_t kNo = std::int64_t{1} << 56;
  // The mark is a line of UTF-8 before the first: the mark tells where
  // UTF-8 starts, not that no part of the code page follows (a file joined
  // from two).  Without it a file starts in the code page, in UTF-8 for a
  // hair more: a line about as likely in both codes reads in the code page
  // alone in its file, and in UTF-8 before lines of UTF-8.
  std::int64_t codePage = marked ? kHalfChange : 0;
  std::int64_t utf8 = marked ? 0 : 1;
  std::int64_t damaged = kNo;
  bool first = true;
  // The last line read, which may be damaged without UTF-8 after it where
  // it is cut in a character or no text in the code page.
  std::string_view last;
  // A short line the same as the line before costs the same (a file of
  // many lines alike weighs one).
  std::string_view before;
  bool beforeMayBeDamaged = false;
  LineCosts cost{};
  MendedCosts mended;
  constexpr std::size_t kShort = 64;
  for (std::size_t begin = 0; begin < bytes.size();) {
    const Line line = LineAt(bytes, begin);
    const std::string_view content = bytes.substr(begin, line.end - begin);
    begin = line.next;
    if (!line.beyondAscii || line.nul) continue;
    // A damaged line stands in a part of UTF-8: after a line of UTF-8 (or
    // the mark), or a damaged line; first in a file without the mark only
    // where it is no text in the code page.  Where it cannot stand, its
    // mending is not weighed.
    const bool textAtTheStart = first && !marked && CodePageText(content, costs);
    const bool mayBeDamaged = first || utf8 < kNo || damaged < kNo;
    // (Lines in turn differ most often in their last byte.)
    if (content.size() > kShort || content.size() != before.size() || content.back() != before.back() ||
        content != before || mayBeDamaged != beforeMayBeDamaged) {
      cost = CostsOfLine(b + (content.data() - bytes.data()), content.size(), costs, mended, mayBeDamaged);
      before = content.size() > kShort ? std::string_view() : content;
      beforeMayBeDamaged = mayBeDamaged;
    }
    std::uint8_t reading = cost.flags;
    // Where staying and changing cost the same, the line before keeps its
    // code the longer: a line alike in both codes after it reads in it.
    std::int64_t toCodePage = codePage;
    if (utf8 + kHalfChange <= toCodePage) toCodePage = utf8 + kHalfChange, reading |= kCodePageAfterUtf8;
    std::int64_t toUtf8 = utf8;
    if (codePage + kHalfChange <= toUtf8) toUtf8 = codePage + kHalfChange, reading |= kUtf8AfterCodePage;
    if (damaged < toUtf8) toUtf8 = damaged, reading = (reading & ~kUtf8AfterCodePage) | kUtf8AfterDamaged;
    // A damaged line stands in a part of UTF-8: between lines of UTF-8 (or
    // the mark and a line of UTF-8).
    const bool isDamaged = (cost.flags & kDamaged) != 0;
    std::int64_t toDamaged = textAtTheStart ? utf8 + 2 * kDamageAtAnEdge : utf8;
    if (damaged < toDamaged) toDamaged = damaged, reading |= kDamagedAfterDamaged;
    first = false;
    // Where the two readings cost the same, the code page's is the likelier
    // by a hair, but for a line alike in both.
    const std::int64_t hair = cost.codePage != 0 || cost.utf8 != 0;
    const std::int64_t utf8Cost = cost.utf8 < kNever ? 2 * static_cast<std::int64_t>(cost.utf8) + hair : kNo;
    codePage = toCodePage + 2 * static_cast<std::int64_t>(cost.codePage);
    utf8 = isDamaged ? kNo : toUtf8 + utf8Cost;
    damaged = isDamaged ? toDamaged + utf8Cost : kNo;
    const std::int64_t least = std::min({codePage, utf8, damaged});
    codePage = std::min(codePage - least, kNo);
    utf8 = std::min(utf8 - least, kNo);
    damaged = std::min(damaged - least, kNo);
    last = content;
    readings.push_back(reading);
  }
  // Back from the last line, along the cheapest sequence.  A damaged line
  // is followed by a line of UTF-8, but for a last line cut short.
  enum { kInCodePage, kInUtf8, kDamagedUtf8 } state = utf8 < codePage ? kInUtf8 : kInCodePage;
  if (damaged < kNo) {
    const bool cut = last.data() + last.size() == bytes.data() + bytes.size() && EndsInPartOfACharacter(last);
    // A text in the code page last in a file is damaged for so much more
    // unless it is cut in a character.
    if (damaged + (cut || !CodePageText(last, costs) ? 0 : 2 * kDamageAtAnEdge) < std::min(codePage, utf8))
      state = kDamagedUtf8;
  }
  for (auto reading = readings.rbegin(); reading != readings.rend(); ++reading) {
    const std::uint8_t was = *reading;
    switch (state) {
      case kInCodePage:
        *reading = 0;
        state = was & kCodePageAfterUtf8 ? kInUtf8 : kInCodePage;
        break;
      case kInUtf8:
        *reading = static_cast<std::uint8_t>((was & kLookAlikes) | kReadUtf8);
        state = was & kUtf8AfterCodePage ? kInCodePage : was & kUtf8AfterDamaged ? kDamagedUtf8 : kInUtf8;
        break;
      case kDamagedUtf8:
        *reading = static_cast<std::uint8_t>((was & (kDamaged | kLookAlikes)) | kReadUtf8);
        state = was & kDamagedAfterDamaged ? kDamagedUtf8 : kInUtf8;
        break;
    }
  }
}

}  // namespace cp932lines
