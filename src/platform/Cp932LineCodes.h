#pragma once
/// Which code each line of a text file is read in: code page 932 or UTF-8.
///
/// Each reading of a line costs by how common its characters are in the
/// texts of a summary file: ASCII nothing; half-width katakana, kana, the
/// thousand commonest kanji and the common symbols least; the other level 1
/// kanji, the other symbols and full-width small letters more; level 2 and
/// IBM kanji, a byte that is no character, a character that the code page
/// lacks, a letter of a script that no such file holds, a control
/// character and half-width katakana beside a kanji or kana most (the code
/// page's reading of UTF-8 "アク" is "繧｢繧ｯ", of "取っ" "蜿悶▲", the UTF-8
/// reading of the code page's "莉子" is "从q").  A line that is no UTF-8
/// reads in UTF-8 only as damaged, where one byte replaced, lost or added
/// makes it UTF-8, at the cost of the damage; a damaged line stands in a
/// part of UTF-8, after and before lines of UTF-8 (at the file's start
/// without the mark, or at its end, for a higher cost where it is a text in
/// the code page and is not a last line cut in a character).  A file is
/// most often of one code: a change of code between two lines costs about
/// as much as a common kanji, and the file reads as the cheapest sequence
/// of readings, found in one pass over the lines.  So a line among lines of
/// its own code reads in it unless its reading there is far less likely; a
/// line alone in its file, or at the seam of a joined file, reads by its
/// own likelihood; one about as likely in both codes follows its
/// neighbours (the line before it where they disagree; the code page's
/// reading where the two cost the same, but for a line alike in both).  A
/// file starts in the code page, or in UTF-8 for a hair more; after the
/// UTF-8 byte order mark it starts in UTF-8 (its first line reads so
/// wherever it can), and a part of the code page may follow.  A line of
/// ASCII alone, or with a NUL byte, reads alike in any code and tells
/// nothing.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace cp932lines {

/// What a character is, in one byte: its class (`CharacterClass`) in the
/// low four bits, and the flags below; 0 for no character.
inline constexpr std::uint8_t kClassBits = 0x0F;
inline constexpr std::uint8_t kWord = 0x10;       ///< a kanji or a kana
inline constexpr std::uint8_t kHalfWidth = 0x20;  ///< half-width katakana
inline constexpr std::uint8_t kLookAlike = 0x40;  ///< read as the code page's form of it
inline constexpr std::uint8_t kCharacter = 0x80;

struct MendingTables;

/// The costs of the characters of each reading.
struct CharacterCosts {
  /// Of a double-byte character of the code page by its code (lead byte
  /// << 8 | trail byte); 0 where the two bytes make none.
  std::array<std::uint8_t, 0x10000> codePage{};
  /// Of a character of UTF-8 of the Basic Multilingual Plane by its code
  /// point (ASCII aside).
  std::array<std::uint8_t, 0x10000> unicode{};
  /// What the mending of a line damaged in a byte looks up, derived from
  /// `unicode` by `DeriveMending` once it is filled.
  std::shared_ptr<const MendingTables> mending;
};

/// Derives `costs.mending` from the costs of the characters of UTF-8.
void DeriveMending(CharacterCosts& costs);

/// The costs that `DecodeTextFile` weighs the lines by.
const CharacterCosts& DecodingCosts();

/// What a character of the code page costs, by its code (lead byte << 8 |
/// trail byte) and its code point `cp`, a duplicate code (`duplicate`)
/// more.
std::uint8_t CodePageCharacter(unsigned code, char32_t cp, bool duplicate);
/// What half-width katakana costs.
std::uint8_t HalfWidthKatakana();
/// What a character of UTF-8 that the code page lacks costs.
std::uint8_t MissingCharacter(char32_t cp);

/// How a line that holds a byte beyond ASCII and no NUL is read.
inline constexpr std::uint8_t kReadUtf8 = 0x01;    ///< else in the code page
inline constexpr std::uint8_t kDamaged = 0x02;     ///< with kReadUtf8: UTF-8 damaged, read in neither
inline constexpr std::uint8_t kLookAlikes = 0x04;  ///< its UTF-8 reading holds a look-alike

/// A line from `begin`: its end (before CR LF, LF or a CR alone), where the
/// next line begins, and whether it holds a byte beyond ASCII, or a NUL.
struct Line {
  std::size_t end;
  std::size_t next;
  bool beyondAscii;
  bool nul;
};

inline constexpr std::uint64_t kEveryByte = 0x0101010101010101;
/// The bytes of the word that are 0, each marked by its top bit, and
/// bytes above the lowest such one that may be marked too.
constexpr std::uint64_t ZeroBytes(std::uint64_t word) { return (word - kEveryByte) & ~word & (kEveryByte * 0x80); }

inline Line LineAt(std::string_view bytes, std::size_t begin) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::uint64_t all = 0;
  std::uint64_t nuls = 0;
  // A line of up to three bytes byte by byte, so that the next one is
  // looked for before these bytes are weighed; a longer one in one pass
  // eight bytes at a time up to the first LF or CR (the lowest byte
  // marked: a mark above it may be false), and whether a byte before it is
  // beyond ASCII or a NUL (a false mark of a NUL stands above a true one).
  std::size_t end = begin;
  while (end < n && end < begin + 4 && b[end] != '\n' && b[end] != '\r') ++end;
  if (end < n && end < begin + 4) {
    for (std::size_t i = begin; i < end; ++i) {
      all |= b[i];
      nuls |= b[i] == 0;
    }
  } else {
    end = begin;
    for (std::uint64_t word;; end += 8) {
      if (end + 8 > n) {
        for (; end < n && b[end] != '\n' && b[end] != '\r'; ++end) {
          all |= b[end];
          nuls |= b[end] == 0;
        }
        break;
      }
      std::memcpy(&word, b + end, 8);
      const std::uint64_t ends = ZeroBytes(word ^ (kEveryByte * '\n')) | ZeroBytes(word ^ (kEveryByte * '\r'));
      if (ends == 0) {
        all |= word;
        nuls |= ZeroBytes(word);
        continue;
      }
      const int before = std::countr_zero(ends) & ~7;
      const std::uint64_t inLine = (std::uint64_t{1} << before) - 1;
      all |= word & inLine;
      nuls |= ZeroBytes(word) & inLine;
      end += static_cast<std::size_t>(before / 8);
      break;
    }
  }
  const std::size_t next = end == n ? n : b[end] == '\r' && end + 1 < n && b[end + 1] == '\n' ? end + 2 : end + 1;
  return Line{end, next, (all & (kEveryByte * 0x80)) != 0, nuls != 0};
}

/// How the cost of a line as UTF-8 damaged in a byte is found: each
/// character that a byte mended may make looked up by the tables of
/// `CharacterCosts::mending` (without them as kEachByte), or, slower by
/// far, each byte that can mend it weighed at each place.  Both find the
/// same.
enum class Mending : std::uint8_t { kTables, kEachByte };

/// Decides the reading of each line of `bytes` (after the mark, `marked`
/// where the file had it) that holds a byte beyond ASCII and no NUL, in
/// the order of the lines, into `readings` (its memory is reused).
void DecideLineCodes(std::string_view bytes, bool marked, const CharacterCosts& costs,
                     std::vector<std::uint8_t>& readings, Mending mending = Mending::kTables);

/// The cost of a line (without its end) read as UTF-8 damaged in a byte,
/// as `DecideLineCodes` weighs it: the damage's own and that of the
/// cheapest line of UTF-8 throughout that one byte replaced, lost or added
/// makes; -1 where the line is UTF-8, or none does.
std::int64_t DamagedLineCost(std::string_view line, const CharacterCosts& costs, Mending mending);

}  // namespace cp932lines
