#include "platform/Cp932LineCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/Cp932.h"

namespace {

using cp932lines::DecodingCosts;
using cp932lines::Mending;

/// A character of each reading that a character of UTF-8 may have, once
/// with its last byte from 81 to 9F (where a letter after it is odd) and
/// once with another where there is one, and one of four bytes: whatever
/// stood before a damage weighs as one of them.
std::vector<std::string> OneOfEachReading() {
  const cp932lines::CharacterCosts& costs = DecodingCosts();
  std::map<int, std::string> each;
  for (char32_t cp = 0x80; cp < 0x10000; ++cp) {
    if (cp >= 0xD800 && cp < 0xE000) continue;
    std::string c;
    AppendUtf8(c, cp);
    const auto last = static_cast<unsigned char>(c.back());
    each.emplace(costs.unicode[cp] << 1 | (last >= 0x81 && last <= 0x9F), c);
  }
  std::vector<std::string> characters = {"\xF0\x9F\x98\x80"};
  for (const auto& [reading, c] : each) characters.push_back(c);
  return characters;
}

/// Characters of the texts users bring: ASCII, kana, kanji, half-width
/// katakana, the symbols summary files hold, Greek and Cyrillic, Latin
/// letters the code page lacks.
const std::vector<std::string> kCommon = {"1", "F", ",", "a", " ", "-", "ア", "ク", "あ", "配", "管", "弁", "洋", "風",
                                          "絶", "縲", "繧", "ｱ", "ｻ", "ﾞ", "×", "・", "→", "①", "㎡", "φ", "Α", "Ж",
                                          "é", "ř", "〜", "−", "°", "²", "从", "蠢", "�"};

/// A text of `count` characters, each at random of every reading or of
/// the common ones.
std::string RandomText(std::mt19937& random, const std::vector<std::string>& readings, std::size_t count) {
  std::string text;
  for (; count > 0; --count) text += random() % 2 ? readings[random() % readings.size()] : kCommon[random() % kCommon.size()];
  return text;
}

/// A byte that can damage a line of UTF-8: any, or one of the kinds that
/// make or break its characters.
char DamagingByte(std::mt19937& random) {
  switch (random() % 5) {
    case 0: return static_cast<char>(0x80 + random() % 0x40);  // continues a character
    case 1: return static_cast<char>(0xC0 + random() % 0x20);  // begins one of two bytes
    case 2: return static_cast<char>(0xE0 + random() % 0x10);  // of three
    case 3: return static_cast<char>(0x20 + random() % 0x5F);  // ASCII
    default: return static_cast<char>(0x80 + random() % 0x80);
  }
}

/// The line with a byte replaced (`how` 0), lost (1) or added (2) at
/// random; no line's end or NUL.
std::string Damaged(std::string line, std::mt19937& random, int how) {
  const std::size_t at = random() % (line.size() + (how == 2));
  switch (how) {
    case 0: line[at] = DamagingByte(random); break;
    case 1: line.erase(at, 1); break;
    default: line.insert(at, 1, DamagingByte(random)); break;
  }
  return line;
}

}  // namespace

// A line damaged in a byte costs as UTF-8 what the cheapest line of UTF-8
// that one byte mended makes costs: the tables find the same as each byte
// weighed at each place.  Each byte of a character of each reading, of the
// common ones and of one of every 64 code points is replaced, lost or has
// a byte added before it, after whatever may stand before (a character of
// each reading, ASCII or the line's start) and before ASCII, a letter or a
// character; and texts of such characters are damaged at random.
TEST(Cp932LineCodes, MendingByTheTablesCostsAsEachByteWeighed) {
  const cp932lines::CharacterCosts& costs = DecodingCosts();
  ASSERT_TRUE(costs.mending);
  const std::vector<std::string> readings = OneOfEachReading();
  std::vector<std::string> characters = readings;
  characters.insert(characters.end(), kCommon.begin(), kCommon.end());
  std::mt19937 random(120);
  for (char32_t block = 0x80; block < 0x10000; block += 0x40)
    if (block < 0xD800 || block >= 0xE000) AppendUtf8(characters.emplace_back(), block + random() % 0x40);
  const auto before = [&](std::size_t k) {
    k %= readings.size() + 2;
    return k < readings.size() ? readings[k] : k == readings.size() ? std::string("A") : std::string();
  };
  const std::string after[] = {"A", "a", "1,", "", "ア", "弁"};
  int mended = 0;
  int unmended = 0;
  const auto compare = [&](const std::string& line) {
    const std::int64_t byTables = cp932lines::DamagedLineCost(line, costs, Mending::kTables);
    ASSERT_EQ(byTables, cp932lines::DamagedLineCost(line, costs, Mending::kEachByte)) << testing::PrintToString(line);
    ++(byTables >= 0 ? mended : unmended);
  };
  std::size_t k = 0;
  for (const std::string& c : characters)
    for (std::size_t at = 0; at < c.size(); ++at)
      for (int how = 0; how < 3; ++how, ++k) {
        std::string damaged = c;
        if (how == 0) damaged[at] = DamagingByte(random);
        else if (how == 1) damaged.erase(at, 1);
        else damaged.insert(at, 1, DamagingByte(random));
        ASSERT_NO_FATAL_FAILURE(compare(before(k) + damaged + after[k % std::size(after)]));
      }
  for (int i = 0; i < 30000; ++i) {
    const std::string text = RandomText(random, readings, 1 + random() % 4);
    const std::string rest = RandomText(random, readings, random() % 3);
    // The damage in the text, or anywhere.
    ASSERT_NO_FATAL_FAILURE(compare(random() % 4 ? before(k++) + Damaged(text, random, i % 3) + rest
                                                 : Damaged(before(k++) + text + rest, random, i % 3)));
  }
  // Most such lines are damaged UTF-8, many are not.
  EXPECT_GT(mended, 20000);
  EXPECT_GT(unmended, 5000);
}

// Files of lines of both codes, UTF-8 damaged in a byte, lines cut short
// in a character, lines of a double-byte character or two random bytes,
// ASCII and lines alike in both codes, with and without the mark, each end
// a CR LF, an LF or a CR: every line reads in the same code whether a
// damaged line's cost comes from the tables or from each byte weighed.
TEST(Cp932LineCodes, FilesReadTheSameWhicheverWayADamageIsWeighed) {
  const cp932lines::CharacterCosts& costs = DecodingCosts();
  const std::vector<std::string> readings = OneOfEachReading();
  std::mt19937 random(1200);
  std::vector<std::uint8_t> byTables;
  std::vector<std::uint8_t> byEachByte;
  for (int file = 0; file < 3000; ++file) {
    std::string bytes;
    for (std::size_t lines = 1 + random() % 10; lines > 0; --lines) {
      const std::string row = "1F," + RandomText(random, readings, 1 + random() % 3) + ",0,,1,2";
      std::string line;
      switch (random() % 8) {
        case 0: line = row; break;
        case 1: line = Utf8ToCp932(row); break;
        case 2: line = Damaged(row, random, static_cast<int>(random() % 3)); break;
        case 3: line = Damaged(Utf8ToCp932(row), random, static_cast<int>(random() % 3)); break;
        case 4: line = row.substr(0, row.find(',', 3) - 1 - random() % 2); break;
        case 5: line = {DamagingByte(random), DamagingByte(random)}; break;
        case 6: line = random() % 2 ? "1F,Caf\xC3\xA9,0,,1,2" : "1F,Cafe,0,,1,2"; break;
        default: line = row + "," + Utf8ToCp932(RandomText(random, readings, 1)); break;
      }
      bytes += line + (random() % 3 == 0 ? "\n" : random() % 2 ? "\r\n" : "\r");
    }
    if (random() % 4 == 0) bytes.pop_back();
    const bool marked = random() % 4 == 0;
    cp932lines::DecideLineCodes(bytes, marked, costs, byTables, Mending::kTables);
    cp932lines::DecideLineCodes(bytes, marked, costs, byEachByte, Mending::kEachByte);
    ASSERT_EQ(byTables, byEachByte) << testing::PrintToString(bytes);
  }
}

// Lines are found eight bytes at a time past their first bytes: on random
// texts of line ends (LF, CR, CR LF), NULs, bytes beyond ASCII and ASCII,
// of every length around the eight, each line ends, the next begins, and
// it holds a byte beyond ASCII or a NUL where a byte by byte look says so.
TEST(Cp932LineCodes, LinesEndWhereAByteByByteLookEndsThem) {
  std::mt19937 random(7);
  const char kinds[] = {'\n', '\r', '\0', 'a', '\x80', '\xE3', '1'};
  for (int text = 0; text < 5000; ++text) {
    std::string bytes;
    for (std::size_t length = random() % 40; bytes.size() < length;)
      bytes.push_back(random() % 3 ? 'x' : kinds[random() % std::size(kinds)]);
    for (std::size_t begin = 0; begin < bytes.size();) {
      std::size_t end = begin;
      while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
      const std::string_view line = std::string_view(bytes).substr(begin, end - begin);
      const std::size_t next = end + (end < bytes.size()) + (bytes.compare(end, 2, "\r\n") == 0);
      const cp932lines::Line found = cp932lines::LineAt(bytes, begin);
      ASSERT_EQ(found.end, end) << testing::PrintToString(bytes) << " from " << begin;
      ASSERT_EQ(found.next, next);
      ASSERT_EQ(found.beyondAscii, std::any_of(line.begin(), line.end(), [](char c) { return c & 0x80; }));
      ASSERT_EQ(found.nul, line.find('\0') != std::string_view::npos);
      begin = next;
    }
  }
}
