#include "platform/Cp932LineCodes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <vector>

namespace cp932lines {

namespace {

// What the readings cost: about the bits of how seldom each character
// stands in a summary file (half-width katakana 6, kana, a common symbol
// or one of the thousand commonest kanji 10, another level 1 kanji 13, a
// level 2 kanji, which the catalogues' texts never hold and a dictionary's
// words in one of fifty kanji, 18), weighed on the catalogues' texts and a
// dictionary's words, and chosen on the four bars' lines of every
// character of the code page, of random names of kanji and kana, of the
// catalogues' texts and of a dictionary's words in either code, so that
// as few as can be read otherwise, a damaged line rather told than read.

/// The classes of characters, by what they cost.
enum CharacterClass : std::uint8_t {
  kCommon,        ///< kana, and the symbols and units that summary files hold (・, ×, φ, ㎡ ...)
  kCommonKanji,   ///< the thousand level 1 kanji that texts hold most
  kKanji,         ///< the other level 1 kanji
  kRareKanji,     ///< level 2 kanji
  kSymbol,        ///< the other symbols and punctuation, Greek, Cyrillic, box drawing, the NEC specials
  kIbmKanji,      ///< the IBM kanji, as rare as level 2
  kSmallLetter,   ///< a full-width small Latin letter but "ｍ"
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
constexpr int kCosts[16] = {10, 10, 13, 18, 14, 18, 16, 18, 14, 28, 24, 40, 22, 24, 6, 28};
/// What a byte that begins no character of the code page costs there.
constexpr int kNoCharacter = 30;
/// What half-width katakana right before or after a kanji or a kana costs
/// more ("繧｢" of "ア" in UTF-8).
constexpr int kHalfWidthBesideWord = 16;
/// What a letter, or a mark that seldom follows one ("@", "[", "\\", "]",
/// "^", "_", "`", "{", "|", "}", "~"), costs right after a kanji, a kana or
/// a rarer character ("弁A", "管SUS"; a digit, a blank or a common mark
/// nothing, "1個用"): the UTF-8 reading of the code page puts a kanji's
/// second byte there ("莉子" reads "从q").  After the other symbols a
/// capital letter costs nothing ("A→B").
constexpr int kLetterAfterWord = 18;
/// What a change of code between two lines costs, in halves: nine and a
/// half, about a common kanji, for a file is most often of one code.  A
/// line among lines of its own code reads in it unless its reading there
/// costs twice that more; first or last of a file, once that more.
constexpr int kHalfChange = 19;
/// What a damage of one byte of a line of UTF-8 costs, a little rarer
/// than a line of the code page between two of UTF-8 (two changes of code,
/// a line of one or two kanji of the code page between lines of UTF-8
/// rather read than told); first in a file without the mark, or last, so
/// much more where the line is a text in the code page (and not a last
/// line cut in a character).
constexpr int kDamage = 24;
constexpr int kDamageAtAnEdge = 20;
/// The cost of a reading that cannot be, beyond that of any line.
constexpr std::int64_t kNever = std::int64_t{1} << 52;

constexpr bool LetterOrRareMark(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '@' || c == '[' || c == '\\' || c == ']' ||
         c == '^' || c == '_' || c == '`' || c == '{' || c == '|' || c == '}' || c == '~';
}

/// What an ASCII character costs after a character that makes a letter
/// after it odd, by how odd (`Oddness`).
constexpr std::array<std::array<std::uint8_t, 128>, 3> kAsciiAfter = [] {
  std::array<std::array<std::uint8_t, 128>, 3> table{};
  for (unsigned char c = 0; c < 128; ++c) {
    const int cost = LetterOrRareMark(c) ? kLetterAfterWord : 0;
    table[1][c] = static_cast<std::uint8_t>(c >= 'A' && c <= 'Z' ? 0 : cost);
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
  if (kind == kCommon || kind == kSmallLetter || kind == kHalf) return 0;
  return kind == kSymbol ? 1 : 2;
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

/// Weighs a character of UTF-8, `cp` its code point (0x10000 for any of
/// four bytes) and `last` its last byte, and returns what it is (0 for
/// ASCII or one of four bytes).  It weighs as what `costs.unicode` says of
/// `cp`, and as its last byte's group (80, 81-8F, 90-9F, A0-BF) says: the
/// tables of the mending take every character of one reading and one
/// group as one.
inline std::uint8_t WeighUtf8Character(Weigher& weigher, const CharacterCosts& costs, char32_t cp,
                                       unsigned char last) {
  if (cp < 0x80) {
    weigher.Ascii(static_cast<unsigned char>(cp));
    return 0;
  }
  if (cp >= 0x10000) {
    weigher.Other(kBeyond);
    return 0;
  }
  const std::uint8_t what = costs.unicode[cp];
  weigher.Character(what);
  // A letter after it stands where the code page's reading of the bytes
  // puts a kanji's second byte only after a byte that begins one there
  // (81-9F): after any other it is no sign of the code page.
  if (last < 0x81 || last > 0x9F) weigher.Plain();
  return what;
}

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
    lookAlikes |= (WeighUtf8Character(weigher, costs, cp, b[i + length - 1]) & kLookAlike) != 0;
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
  // (Told at the end: kept in memory, each byte would wait for the last.)
  bool any = false;
  for (std::size_t i = 0; i < n; ++i) {
    if (b[i] < 0x80) continue;
    if (b[i] < 0xC2 || b[i] > 0xDF || i + 1 == n || b[i + 1] < 0xA1 || b[i + 1] > 0xBF) {
      *lookAlikes = any;
      return false;
    }
    any |= b[i] == 0xC2 && (b[i + 1] == 0xA2 || b[i + 1] == 0xA3 || b[i + 1] == 0xA6 || b[i + 1] == 0xAC);
    ++i;
  }
  *lookAlikes = any;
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
/// of many lines damaged alike weighs each once.  It keeps 64 at first,
/// four times as many each time it missed bytes that it had missed before
/// (as one in eight of them tells) as often as it keeps, up to 16,384 (640
/// KiB): a file of lines of one double-byte character each, of every code
/// in turn, weighs each code once, and one whose damages differ each from
/// each keeps to the 64.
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
    if (entries_.empty()) entries_.resize(64);
    Entry* entry = &entries_[hash % entries_.size()];
    *found = entry->length == length && entry->state == state &&
             std::memcmp(entry->bytes, bytes, length) == 0 && length > 0;
    if (!*found && hash % 8 == 0 && entries_.size() < kMostEntries) {
      if (missed_.empty()) missed_.resize(1024);
      if (std::uint32_t& before = missed_[hash / 8 % missed_.size()]; before == hash) ++missedAgain_;
      else before = hash;
      if (8 * missedAgain_ > entries_.size()) {
        entries_.assign(entries_.size() * 4, Entry{});
        missedAgain_ = 0;
        entry = &entries_[hash % entries_.size()];
      }
    }
    return *entry;
  }

  /// What the characters of a set of readings (`MendingTables`), their
  /// last byte `last`, cost after a weigher of a class: the least for each
  /// class they leave it in (`count` of them; kNoClass where more than it
  /// keeps).
  struct Characters {
    std::uint64_t set;
    unsigned char last;
    std::uint8_t before;
    std::uint8_t count;
    std::uint8_t after[8];
    std::int64_t cost[8];
  };
  /// The costs found for a set, or where to put them (`found` false).
  Characters& CharactersAt(std::uint64_t set, unsigned char last, std::uint8_t before, bool* found) {
    if (characters_.empty()) characters_.resize(512);
    const std::uint64_t hash = (set ^ (std::uint64_t{last} << 8 | before) * 0x9E3779B97F4A7C15u) * 0x9E3779B97F4A7C15u;
    Characters& entry = characters_[hash >> 55];
    *found = entry.set == set && entry.last == last && entry.before == before;
    return entry;
  }

 private:
  static constexpr std::size_t kMostEntries = 16384;
  // Grown four times over from 64, the table reaches the limit exactly.
  static_assert(kMostEntries == 64 * 4 * 4 * 4 * 4 && kMostEntries * sizeof(Entry) == 640 * 1024);
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> missed_;
  std::size_t missedAgain_ = 0;
  std::vector<Characters> characters_;
};

/// The bytes that a byte mended can be, in runs whose every byte makes the
/// same bytes around UTF-8 or not: ASCII as "0", which costs nothing after
/// any character, and every byte of UTF-8 beyond it.
constexpr struct {
  unsigned char first, last;
} kMendingRuns[] = {{'0', '0'},   {0x80, 0x8F}, {0x90, 0x9F}, {0xA0, 0xBF}, {0xC2, 0xDF}, {0xE0, 0xE0},
                    {0xE1, 0xEC}, {0xED, 0xED}, {0xEE, 0xEF}, {0xF0, 0xF0}, {0xF1, 0xF3}, {0xF4, 0xF4}};

/// The cheapest cost, weighed after `before`, of the `size` bytes of
/// `part` made UTF-8 throughout by one byte lost, added or replaced at a
/// place up to `lastPlace`; kNever where none does (or, unless
/// `beyondAscii`, none leaves a byte beyond ASCII).  Each byte that can
/// mend them is weighed with them at each place.
std::int64_t MendedByEachByte(const unsigned char* part, std::size_t size, std::size_t lastPlace,
                              const Weigher& before, bool beyondAscii, const CharacterCosts& costs) {
  unsigned char window[kMostMended + 1];
  std::int64_t best = kNever;
  bool lookAlikes = false;
  const auto weigh = [&](std::size_t length) {
    Weigher weigher;
    weigher.Continue(before);
    if (WeighUtf8(weigher, window, 0, length, costs, lookAlikes) != length) return false;
    if (beyondAscii || std::any_of(window, window + length, [](unsigned char c) { return c >= 0x80; }))
      best = std::min(best, weigher.Cost());
    return true;
  };
  for (std::size_t at = 0; at <= std::min(size, lastPlace); ++at) {
    if (at < size) {
      // Added: the byte at `at`.
      std::memcpy(window, part, at);
      std::memcpy(window + at, part + at + 1, size - at - 1);
      weigh(size - 1);
    }
    for (const auto& run : kMendingRuns)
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
  return best;
}

/// Whether the second byte of a character of UTF-8 may follow its first
/// (E0 A0-BF, ED 80-9F, F0 90-BF, F4 80-8F; any other 80-BF).
constexpr bool SecondByteFits(unsigned char first, unsigned char second) {
  return first == 0xE0 ? second >= 0xA0 : first == 0xED ? second < 0xA0 : first == 0xF0 ? second >= 0x90
                                                                          : first == 0xF4 ? second < 0x90
                                                                                          : true;
}

}  // namespace

/// The readings of the characters of UTF-8 that a byte mended may make, in
/// sets of up to 64, a bit each: a character's reading is what
/// `CharacterCosts::unicode` says of it, and a byte that continues a
/// character counts by its group (80, 81-8F, 90-9F, A0-BF) where it is the
/// character's last.
struct MendingTables {
  /// A character of each reading, by its bit.
  std::array<char32_t, 64> characters{};
  /// The byte mended the last of its character: by the character's code
  /// point >> 6 and the byte's group (of groups that weigh alike, the
  /// first).
  std::array<std::array<std::uint64_t, 4>, 0x400> last{};
  /// The middle of three: by the low four bits of the first byte and the
  /// low six of the last, and the byte's group.
  std::array<std::array<std::array<std::uint64_t, 4>, 64>, 16> middle{};
  /// The first of two (C2-DF): by the low six bits of the second.
  std::array<std::uint64_t, 64> firstOfTwo{};
  /// The first of three (E0-EF, where the second may follow it): by the
  /// low six bits of the second and of the third.
  std::array<std::uint64_t, 0x1000> firstOfThree{};
  /// The class of each state of a weigher (by `Weigher::State`) that
  /// weighing UTF-8 reaches, kNoClass for any other: weighers in states of
  /// a class weigh each character alike and after it stand in states of
  /// one class.
  std::array<std::uint8_t, 0x10000> classes{};
  /// A weigher in each class.
  std::vector<Weigher> inClass;
};

namespace {

constexpr std::uint8_t kNoClass = 0xFF;

/// The group of a byte that continues a character of UTF-8, and the first
/// byte of each group.
constexpr int ContinuationGroup(unsigned char c) { return c == 0x80 ? 0 : c < 0x90 ? 1 : c < 0xA0 ? 2 : 3; }
constexpr unsigned char kGroupFirst[4] = {0x80, 0x81, 0x90, 0xA0};

/// The groups of the bytes that may follow the first byte of a character
/// of UTF-8 as its second, a bit each.
constexpr unsigned SecondByteGroups(unsigned char first) {
  return first == 0xE0 ? 0b1000 : first == 0xED ? 0b0111 : first == 0xF0 ? 0b1100 : first == 0xF4 ? 0b0011 : 0b1111;
}

/// What the characters of each reading of `set`, their last byte `last`,
/// cost after `weigher`: the least for each class of states they leave it
/// in, as `mended` keeps them for the set and the class before; null where
/// a state has no class, or they leave it in more classes than are kept.
const MendedCosts::Characters* CharactersByClass(const Weigher& weigher, std::uint64_t set, unsigned char last,
                                                 const CharacterCosts& costs, const MendingTables& tables,
                                                 MendedCosts& mended) {
  const std::uint8_t before = tables.classes[weigher.State()];
  if (before == kNoClass) return nullptr;
  bool found = false;
  MendedCosts::Characters& known = mended.CharactersAt(set, last, before, &found);
  if (!found) {
    known = MendedCosts::Characters{set, last, before, 0, {}, {}};
    for (; set != 0; set &= set - 1) {
      Weigher character;
      character.Continue(tables.inClass[before]);
      WeighUtf8Character(character, costs, tables.characters[static_cast<std::size_t>(std::countr_zero(set))], last);
      const std::uint8_t after = tables.classes[character.State()];
      std::uint8_t k = 0;
      while (k < known.count && known.after[k] != after) ++k;
      if (after == kNoClass || k == std::size(known.after)) {
        known.count = kNoClass;
        break;
      }
      if (k == known.count) known.after[known.count++] = after, known.cost[k] = character.Cost();
      known.cost[k] = std::min(known.cost[k], character.Cost());
    }
  }
  return known.count == kNoClass ? nullptr : &known;
}

/// The same as `MendedByEachByte`, in one pass over the places: at each,
/// the characters that a byte lost, added or replaced there can make are
/// looked up in `tables` by reading, each weighed once, and the bytes after
/// them, which stay as they were, weighed once for what stands before them.
std::int64_t MendedByTables(const unsigned char* part, std::size_t size, std::size_t lastPlace, const Weigher& before,
                            bool beyondAscii, const CharacterCosts& costs, const MendingTables& tables,
                            MendedCosts& mended) {
  // The character of UTF-8 that begins at each place (its length, 0 where
  // none does, and its code point), and whether the bytes from there on
  // are UTF-8 throughout; the bytes beyond ASCII.
  std::uint8_t lengths[kMostMended + 1];
  char32_t points[kMostMended + 1];
  bool utf8From[kMostMended + 1];
  lengths[size] = 0;
  utf8From[size] = true;
  std::size_t beyond = 0;
  for (std::size_t i = size; i-- > 0;) {
    lengths[i] = static_cast<std::uint8_t>(Utf8CharacterAt(part, i, size, &points[i]));
    utf8From[i] = lengths[i] != 0 && utf8From[i + lengths[i]];
    beyond += part[i] >= 0x80;
  }
  // Whether a byte beyond ASCII stands but for the bytes from `at` to
  // `after` (one at most).
  const auto beyondBut = [&](std::size_t at, std::size_t after) {
    return beyondAscii || beyond > (after > at && part[at] >= 0x80);
  };
  const auto weigh = [&](Weigher& weigher, std::size_t i) {
    WeighUtf8Character(weigher, costs, points[i], part[i + lengths[i] - 1]);
  };
  const auto continues = [&](std::size_t from, std::size_t count) {
    if (from + count > size) return false;
    for (std::size_t i = from; i < from + count; ++i)
      if (!Continues(part[i])) return false;
    return true;
  };
  // The characters from the first byte up to the first byte that begins
  // none (`broken`), and what weighed before it and before the character
  // before it.  A byte mended before `broken` makes UTF-8 only where it
  // makes the character that ends there take bytes that continue one
  // after it: the bytes after any other character mended, or after that
  // one where the byte at `broken` begins a character, or none, hold it.
  std::size_t broken = 0;
  std::size_t previous = 0;
  Weigher atBroken;
  atBroken.Continue(before);
  Weigher atPrevious = atBroken;
  for (; lengths[broken] != 0; broken += lengths[broken]) {
    previous = broken;
    atPrevious = atBroken;
    weigh(atBroken, broken);
  }
  const bool fromPrevious = broken > 0 && broken < size && Continues(part[broken]);
  // What the bytes from a place on cost after a weigher's state, weighed
  // character by character and kept by the place and the state (in a
  // table of 32, open at the next free): after the first character the
  // states of most mendings meet.
  std::uint32_t keys[32];
  std::int64_t kept[32];
  std::uint32_t used = 0;
  std::size_t stored = 0;
  const auto restCost = [&](const Weigher& after, std::size_t from) {
    Weigher weigher;
    weigher.Continue(after);
    std::uint32_t path[kMostMended];
    std::int64_t sums[kMostMended];
    std::size_t steps = 0;
    std::int64_t known = 0;
    for (std::size_t i = from; i < size; i += lengths[i]) {
      const std::uint32_t key = static_cast<std::uint32_t>(i) << 16 | weigher.State();
      std::uint32_t slot = key * 0x9E3779B1u >> 27;
      while (used >> slot & 1 && keys[slot] != key) slot = (slot + 1) & 31;
      if (used >> slot & 1) {
        known = kept[slot];
        break;
      }
      path[steps] = key;
      sums[steps++] = weigher.Cost();
      weigh(weigher, i);
    }
    const std::int64_t cost = weigher.Cost() + known;
    for (std::size_t k = 0; k < steps && stored < 24; ++k, ++stored) {
      std::uint32_t slot = path[k] * 0x9E3779B1u >> 27;
      while (used >> slot & 1) slot = (slot + 1) & 31;
      used |= std::uint32_t{1} << slot;
      keys[slot] = path[k];
      kept[slot] = cost - sums[k];
    }
    return cost;
  };
  std::int64_t best = kNever;
  // A mending whose bytes from `from` on are as they were, UTF-8
  // throughout, weighed up to there by `weigher`.
  const auto mending = [&](const Weigher& weigher, std::size_t from) {
    best = std::min(best, weigher.Cost() + (from < size ? restCost(weigher, from) : 0));
  };
  // A character of each reading of `set`, its last byte `last` (as the
  // first of its group), after what `weigher` weighed; where bytes follow,
  // each class the characters leave the weigher in once.
  const auto readings = [&](const Weigher& weigher, std::uint64_t set, unsigned char last, std::size_t from) {
    if (set == 0) return;
    last = kGroupFirst[ContinuationGroup(last)];
    if (from < size)
      if (const MendedCosts::Characters* known = CharactersByClass(weigher, set, last, costs, tables, mended)) {
        for (std::uint8_t k = 0; k < known->count; ++k) {
          Weigher character;
          character.Continue(tables.inClass[known->after[k]]);
          best = std::min(best, weigher.Cost() + known->cost[k] + restCost(character, from));
        }
        return;
      }
    for (; set != 0; set &= set - 1) {
      Weigher character = weigher;
      WeighUtf8Character(character, costs, tables.characters[static_cast<std::size_t>(std::countr_zero(set))], last);
      mending(character, from);
    }
  };
  for (std::size_t at = fromPrevious ? previous : broken; at <= std::min(size, lastPlace); ++at) {
    const std::size_t start = at < broken ? previous : broken;
    const Weigher& weigher = at < broken ? atPrevious : atBroken;
    // The bytes after the mended place begin at `at` where a byte is
    // added, and after it where one is replaced.
    const std::size_t lastAfter = std::min(at + 1, size);
    if (at == start) {
      // Lost at a character's start: the bytes after it as they are.
      if (at < size && utf8From[at + 1] && beyondBut(at, at + 1)) mending(weigher, at + 1);
      // Added or replaced by ASCII, or by the first byte of a character
      // whose other bytes follow.
      for (std::size_t after = at; after <= lastAfter; ++after) {
        if (utf8From[after] && beyondBut(at, after)) {
          Weigher ascii = weigher;
          WeighUtf8Character(ascii, costs, '0', '0');
          mending(ascii, after);
        }
        if (!continues(after, 1)) continue;
        if (utf8From[after + 1]) readings(weigher, tables.firstOfTwo[part[after] & 0x3F], part[after], after + 1);
        if (!continues(after + 1, 1)) continue;
        if (utf8From[after + 2])
          readings(weigher, tables.firstOfThree[(part[after] & 0x3F) << 6 | (part[after + 1] & 0x3F)], part[after + 1],
                   after + 2);
        if (continues(after + 2, 1) && utf8From[after + 3]) {
          Weigher beyond = weigher;
          WeighUtf8Character(beyond, costs, 0x10000, part[after + 2]);
          mending(beyond, after + 3);
        }
      }
      continue;
    }
    // Within the character at `start`, or the bytes from a byte that
    // begins none: its first byte and those before `at` must begin and
    // continue one.
    const unsigned char first = part[start];
    const std::size_t into = at - start;
    const std::size_t length = first >= 0xC2 && first <= 0xDF   ? 2
                               : first >= 0xE0 && first <= 0xEF ? 3
                               : first >= 0xF0 && first <= 0xF4 ? 4
                                                                : 0;
    if (into >= length || !continues(start + 1, into - 1) || (into >= 2 && !SecondByteFits(first, part[start + 1])))
      continue;
    // Lost: the character of its bytes before and after.
    if (const std::size_t from = at + 1 + length - into; from <= size && utf8From[from]) {
      unsigned char bytes[4] = {};
      std::memcpy(bytes, part + start, into);
      std::memcpy(bytes + into, part + at + 1, length - into);
      if (char32_t cp = 0; Utf8CharacterAt(bytes, 0, length, &cp) != 0) {
        Weigher lost = weigher;
        WeighUtf8Character(lost, costs, cp, bytes[length - 1]);
        mending(lost, from);
      }
    }
    // Added or replaced by a byte that continues it, its other bytes
    // after.
    const std::size_t rest = length - into - 1;
    for (std::size_t after = at; after <= lastAfter; ++after) {
      const std::size_t from = after + rest;
      if (!continues(after, rest) || !utf8From[from]) continue;
      if (length == 4) {
        // Of four bytes: alike whatever the byte, but for the last.
        for (int group = 0; group < (rest == 0 ? 4 : 1); ++group) {
          Weigher beyond = weigher;
          WeighUtf8Character(beyond, costs, 0x10000, rest == 0 ? kGroupFirst[group] : part[from - 1]);
          mending(beyond, from);
        }
      } else if (rest == 0) {
        // The last byte: any of each group.
        const std::size_t high = length == 2 ? first & 0x1Fu : (first & 0x0Fu) << 6 | (part[start + 1] & 0x3Fu);
        for (int group = 0; group < 4; ++group) readings(weigher, tables.last[high][group], kGroupFirst[group], from);
      } else {
        // The middle one of three: any that may follow the first.
        std::uint64_t set = 0;
        for (int group = 0; group < 4; ++group)
          if (SecondByteGroups(first) >> group & 1) set |= tables.middle[first & 0x0F][part[after] & 0x3F][group];
        readings(weigher, set, part[from - 1], from);
      }
    }
  }
  return best;
}

/// The cost of a line as UTF-8 damaged in one byte (replaced, lost or
/// added), where its bytes that begin no character of UTF-8 lie from
/// `first` to `last`: that of the cheapest line of UTF-8 throughout that
/// one byte mended makes, kNever where none does.  Only the characters
/// around them can change: the bytes from the start of the character of
/// UTF-8 before `first` to the end of the one after `last` must become
/// UTF-8 throughout, by a byte mended no further than a character's length
/// after `first`.
std::int64_t DamagedCost(const unsigned char* b, std::size_t n, std::size_t first, std::size_t last,
                         const CharacterCosts& costs, MendedCosts& mended, Mending mending) {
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
  const std::size_t lastPlace = first - from + 4;
  const std::int64_t best =
      mending == Mending::kTables && costs.mending
          ? MendedByTables(part, size, lastPlace, before, beyondAscii, costs, *costs.mending, mended)
          : MendedByEachByte(part, size, lastPlace, before, beyondAscii, costs);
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
                      bool mayBeDamaged, Mending mending) {
  // Alike in both codes, it tells nothing: the lines around decide.
  if (bool lookAlikes = false; AlikeInBothCodes(b, n, &lookAlikes))
    return LineCosts{0, 0, static_cast<std::uint8_t>(lookAlikes ? kLookAlikes : 0)};
  const Utf8Reading utf8 = Utf8Cost(b, n, costs, mayBeDamaged);
  LineCosts line{0, kNever, static_cast<std::uint8_t>(utf8.lookAlikes ? kLookAlikes : 0)};
  if (utf8.broken == 0) {
    line.utf8 = utf8.cost;
  } else if (const std::int64_t damaged = mayBeDamaged && utf8.broken <= kDamagedBytes &&
                                                  utf8.lastBroken - utf8.firstBroken <= kDamagedBytes + 1
                                     ? DamagedCost(b, n, utf8.firstBroken, utf8.lastBroken, costs, mended, mending)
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

/// Whether two lines are the same: their last bytes first, where lines in
/// turn differ most often, and a short line by its first and last eight
/// bytes.
bool SameLine(std::string_view line, std::string_view other) {
  if (line.size() != other.size() || line.empty() || line.back() != other.back()) return false;
  if (line.size() < 8) return line == other;
  std::uint64_t words[4];
  std::memcpy(&words[0], line.data(), 8);
  std::memcpy(&words[1], other.data(), 8);
  std::memcpy(&words[2], line.data() + line.size() - 8, 8);
  std::memcpy(&words[3], other.data() + other.size() - 8, 8);
  return words[0] == words[1] && words[2] == words[3] && (line.size() <= 16 || line == other);
}

}  // namespace

void DeriveMending(CharacterCosts& costs) {
  costs.mending.reset();
  auto tables = std::make_shared<MendingTables>();
  // A bit for each reading; without a bit to spare, each byte is tried.
  std::array<int, 256> bitOf;
  bitOf.fill(-1);
  std::size_t readings = 0;
  for (char32_t cp = 0; cp < 0x10000; ++cp)
    if (int& bit = bitOf[costs.unicode[cp]]; bit < 0) {
      if (readings == tables->characters.size()) return;
      bit = static_cast<int>(readings);
      tables->characters[readings++] = cp;
    }
  // Each last byte of a group weighs as the group's first after whatever
  // stood before, else each byte is tried; groups that weigh alike are
  // looked up as one, the first of them.
  std::vector<char32_t> characters(tables->characters.begin(), tables->characters.begin() + readings);
  characters.push_back(0x10000);
  bool alike[4][4];
  std::fill(&alike[0][0], &alike[0][0] + 16, true);
  for (const char32_t character : characters)
    for (std::size_t before = 0; before <= characters.size(); ++before) {
      Weigher weigher;
      if (before < characters.size()) WeighUtf8Character(weigher, costs, characters[before], 0x80);
      const auto weighed = [&](unsigned char last) {
        Weigher byIt = weigher;
        WeighUtf8Character(byIt, costs, character, last);
        return std::pair(byIt.Cost(), byIt.State());
      };
      for (unsigned last = 0x80; last < 0xC0; ++last)
        if (weighed(static_cast<unsigned char>(last)) !=
            weighed(kGroupFirst[ContinuationGroup(static_cast<unsigned char>(last))]))
          return;
      for (int group = 0; group < 4; ++group)
        for (int other = 0; other < 4; ++other)
          alike[group][other] &= weighed(kGroupFirst[group]) == weighed(kGroupFirst[other]);
    }
  int firstAlike[4];
  for (int group = 0; group < 4; ++group) firstAlike[group] = static_cast<int>(std::find(alike[group], alike[group] + 4, true) - alike[group]);
  const auto bit = [&](char32_t cp) { return std::uint64_t{1} << bitOf[costs.unicode[cp]]; };
  for (char32_t high = 2; high < 0x400; ++high)
    for (unsigned c = 0x80; c < 0xC0; ++c)
      tables->last[high][firstAlike[ContinuationGroup(static_cast<unsigned char>(c))]] |= bit(high << 6 | (c & 0x3F));
  for (unsigned first = 0; first < 16; ++first)
    for (unsigned low = 0; low < 64; ++low)
      for (unsigned c = 0x80; c < 0xC0; ++c)
        tables->middle[first][low][ContinuationGroup(static_cast<unsigned char>(c))] |=
            bit(first << 12 | (c & 0x3F) << 6 | low);
  for (unsigned low = 0; low < 64; ++low)
    for (unsigned first = 0xC2; first <= 0xDF; ++first) tables->firstOfTwo[low] |= bit((first & 0x1F) << 6 | low);
  for (unsigned low = 0; low < 0x1000; ++low)
    for (unsigned first = 0xE0; first <= 0xEF; ++first)
      if (SecondByteFits(static_cast<unsigned char>(first), static_cast<unsigned char>(0x80 | low >> 6)))
        tables->firstOfThree[low] |= bit((first & 0x0F) << 12 | low);
  // The states that weighing UTF-8 reaches from a weigher of nothing, by
  // ASCII, a character of each reading and group of last bytes, and one
  // of four bytes; what each costs in each and where it leaves the weigher.
  // More than so many states, and each byte is tried.
  constexpr std::size_t kMostStates = 250;
  std::vector<std::pair<char32_t, unsigned char>> steps;
  for (char32_t c = 0; c < 0x80; ++c) steps.emplace_back(c, static_cast<unsigned char>(c));
  for (const char32_t character : characters)
    for (const unsigned char last : kGroupFirst) steps.emplace_back(character, last);
  std::vector<Weigher> states(1);
  std::vector<std::int16_t> stateAt(0x10000, -1);
  stateAt[states[0].State()] = 0;
  std::vector<std::vector<std::pair<std::int64_t, std::size_t>>> moves;
  for (std::size_t state = 0; state < states.size(); ++state) {
    moves.emplace_back();
    for (const auto& [cp, last] : steps) {
      Weigher next;
      next.Continue(states[state]);
      WeighUtf8Character(next, costs, cp, last);
      if (std::int16_t& at = stateAt[next.State()]; at < 0) {
        if (states.size() == kMostStates) return;
        at = static_cast<std::int16_t>(states.size());
        states.push_back(next);
      }
      moves.back().emplace_back(next.Cost(), static_cast<std::size_t>(stateAt[next.State()]));
    }
  }
  // The classes: states alike in what each step costs and in the classes
  // it leads to, found finer until no class splits.
  std::vector<std::size_t> classOf(states.size(), 0);
  for (std::size_t classes = 1;;) {
    std::map<std::vector<std::int64_t>, std::size_t> found;
    std::vector<std::size_t> finer(states.size());
    for (std::size_t state = 0; state < states.size(); ++state) {
      std::vector<std::int64_t> alikeIf{static_cast<std::int64_t>(classOf[state])};
      for (const auto& [cost, next] : moves[state]) {
        alikeIf.push_back(cost);
        alikeIf.push_back(static_cast<std::int64_t>(classOf[next]));
      }
      finer[state] = found.emplace(std::move(alikeIf), found.size()).first->second;
    }
    classOf = std::move(finer);
    if (found.size() == classes) break;
    classes = found.size();
  }
  tables->classes.fill(kNoClass);
  for (std::size_t state = 0; state < states.size(); ++state) {
    tables->classes[states[state].State()] = static_cast<std::uint8_t>(classOf[state]);
    if (classOf[state] == tables->inClass.size()) tables->inClass.push_back(states[state]);
  }
  costs.mending = std::move(tables);
}

/// The symbols and units that summary files hold: the blank, "・", "ー",
/// "々", "〆", "〇", "―", "‐", "－", "～", "／", "×", "±", "＋", "（", "）",
/// "「", "」", "【", "】", "‘", "’", "“", "”", "％", "°", "℃", "φ", "①" to
/// "⑳", and the units ("㎜", "㎡" ...).  The marks and arrows after "÷" in
/// the code page ("＝", "○", "●", "☆", "※", "→" ...) are other symbols: the
/// code page reads the last byte of a kana of UTF-8 and the first of the
/// next as one ("取っ" as "蜿悶▲").
constexpr bool CommonSymbol(unsigned code) {
  constexpr unsigned kCodes[] = {0x8140, 0x8145, 0x815B, 0x8158, 0x8159, 0x815A, 0x815C, 0x815D, 0x817C,
                                 0x8160, 0x815E, 0x817E, 0x817D, 0x817B, 0x8169, 0x816A, 0x8175, 0x8176,
                                 0x8179, 0x817A, 0x8165, 0x8166, 0x8167, 0x8168, 0x8193, 0x818B, 0x818E, 0x83D3};
  for (const unsigned common : kCodes)
    if (code == common) return true;
  return (code >= 0x8740 && code <= 0x8753) || (code >= 0x875F && code <= 0x8775);
}

namespace {

/// The thousand level 1 kanji that the catalogues' texts and a
/// dictionary's words hold most, in the code page's order: the other 1,965
/// are an eighth of the level 1 kanji a dictionary's words hold, each about
/// a fourteenth as often as one of these.
constexpr char kFrequentKanji[] =
    "亜阿愛悪旭芦圧安暗以伊位意易為移衣違医井育磯一稲印引飲院陰隠右宇烏羽雨浦運雲影映"
    "栄永英衛益駅越円園延煙猿縁遠鉛塩汚央奥応押横王黄岡沖屋乙温音下化何佳加可嘉夏家科"
    "果架歌河火花荷華過峨我画賀雅介会解回廻懐械海絵開階貝外垣柿各覚角学岳楽掛笠潟割活"
    "滑蒲釜鴨刈乾寒巻堪官干幹感換環甘管観貫間関館丸岸岩願喜器基寄岐忌期機帰気紀記貴起"
    "輝鬼亀技義菊吉詰逆丘久休吸宮急泣球究級給旧牛去居渠許魚京競共協境強恐教橋狂狭興郷"
    "鏡仰業局曲極玉琴筋近金銀九区苦躯駆駒具空窪熊栗繰桑君軍郡型形径恵慶敬桂経継計警軽"
    "芸撃決穴結血月健兼堅建懸検権犬研県見賢軒遣元原減源現言個古呼庫戸湖五呉後御語護交"
    "光公効厚口向好孝宏工幸広康弘攻校江浩港甲皇硬紅荒行鋼降香高号合国黒腰骨込今根混佐"
    "嵯左差沙砂座妻才済災細菜際在材坂阪咲崎作桜笹刷擦札殺雑錆三参山散産算酸残仕使刺司"
    "史四士子市師志思指支枝止死糸紙紫脂歯事似児字寺持時次治磁耳自鹿式軸七失室質実篠柴"
    "芝写射捨煮社者車借若弱主取守手狩種酒首受寿樹収宗州修洲秀秋臭舟集住十重宿縮出術俊"
    "春順処初所書諸助女除勝召商小少庄床昌昭松沼消焼焦照祥章笑粧衝証上乗城場常情条浄状"
    "蒸飾植織色触食蝕尻伸信寝心振新森深申真神親身辛進針人仁尽陣須図吹垂推水瑞数杉菅澄"
    "世瀬制勢性成政整星晴正清生盛精聖声製西請青静石積赤切接折設節説雪絶仙先千専川戦扇"
    "栓泉浅洗染線船選前善然全曽疎礎素組倉層掃掻早巣槽相総草荘装走送騒増憎蔵造則息足速"
    "属続損村他多太打体対耐帯待替泰袋退代台大第鷹滝沢達脱棚谷丹単炭短端団弾断段男知地"
    "恥智池置遅築竹茶着中仲忠虫鋳猪貯丁張朝潮町調跳長鳥直津追痛通塚辻潰坪釣鶴低貞定締"
    "泥鉄典天店添貼転点伝殿田電塗渡登都度土倒刀唐島嶋投東桃湯灯当等筒藤豆踏逃透頭動同"
    "堂導洞道銅峠得徳特毒読突奈那内鍋馴縄南難二日入如忍熱年念燃乃之濃納能農波破馬排背"
    "配媒梅買売萩博柏泊白薄迫箱幡畑八発抜半反板般販飯番盤比肥被避非飛備尾美鼻彦菱筆姫"
    "百表病鋲品浜敏不付夫富布府敷普浮父負附武舞部風伏幅服福腹複覆淵払仏物分粉紛文聞兵"
    "平並閉米壁別変片辺返便弁保舗捕歩補穂暮母報宝峰崩抱放方法芳豊邦坊忘房望膨防北牧堀"
    "幌本摩磨麻埋枚膜俣又末万満味未岬密妙民務無名命明鳴免綿面茂毛網木目戻問門也夜野弥"
    "矢役薬柳油勇友有由裕誘遊雄融余与容揚揺様洋溶用葉要陽養翼羅来頼落乱利梨理裏里離陸"
    "立流留隆竜龍旅両料良量陵領力緑林輪類冷礼鈴霊麗恋練蓮連呂路露労篭老郎六論和話脇湾";

bool FrequentKanji(char32_t cp) {
  static const std::vector<bool> common = [] {
    std::vector<bool> set(0x10000);
    // Three bytes of UTF-8 each.
    for (std::size_t i = 0; i + 2 < sizeof kFrequentKanji; i += 3)
      set[static_cast<std::size_t>((kFrequentKanji[i] & 0x0F) << 12 | (kFrequentKanji[i + 1] & 0x3F) << 6 |
                                   (kFrequentKanji[i + 2] & 0x3F))] = true;
    return set;
  }();
  return cp < common.size() && common[cp];
}

}  // namespace

std::uint8_t CodePageCharacter(unsigned code, char32_t cp, bool duplicate) {
  const bool kana = code >= 0x829F && code < 0x8397;
  // "ｍ" is a unit, and stands for one in the catalogues' texts.
  const bool smallLetter = code >= 0x8281 && code <= 0x829A && code != 0x828D;
  const CharacterClass what = duplicate                         ? kDuplicate
                              : kana || CommonSymbol(code)      ? kCommon
                              : code < 0x824F                   ? kSymbol
                              : smallLetter                     ? kSmallLetter
                              : code < 0x829F                   ? kCommon
                              : code < 0x889F                   ? kSymbol
                              : code < 0x989F                   ? FrequentKanji(cp) ? kCommonKanji : kKanji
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
                     std::vector<std::uint8_t>& readings, Mending mending) {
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
    if (content.size() > kShort || !SameLine(content, before) || mayBeDamaged != beforeMayBeDamaged) {
      cost = CostsOfLine(b + (content.data() - bytes.data()), content.size(), costs, mended, mayBeDamaged, mending);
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
    // A file with the mark starts in UTF-8: its first line reads so
    // wherever it can.
    const bool startsUtf8 = first && marked && cost.utf8 < kNever && !isDamaged;
    first = false;
    // Where the two readings cost the same, the code page's is the likelier
    // by a hair, but for a line alike in both.
    const std::int64_t hair = cost.codePage != 0 || cost.utf8 != 0;
    const std::int64_t utf8Cost = cost.utf8 < kNever ? 2 * static_cast<std::int64_t>(cost.utf8) + hair : kNo;
    codePage = startsUtf8 ? kNo : toCodePage + 2 * static_cast<std::int64_t>(cost.codePage);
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

std::int64_t DamagedLineCost(std::string_view line, const CharacterCosts& costs, Mending mending) {
  MendedCosts mended;
  const LineCosts cost =
      CostsOfLine(reinterpret_cast<const unsigned char*>(line.data()), line.size(), costs, mended, true, mending);
  return cost.flags & kDamaged ? cost.utf8 : -1;
}

}  // namespace cp932lines
