#include "platform/Cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>

#include "support/TestSupport.h"

namespace {

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

std::string Utf8(char32_t cp) {
  std::string s;
  AppendUtf8(s, cp);
  return s;
}

struct MappingCase {
  const char* name;
  std::string cp932;
  std::string utf8;
};

TEST(Cp932, MicrosoftMappingBothWays) {
  const MappingCase cases[] = {
      {"ascii backslash stays", "a\\~", "a\\~"},
      {"full-width minus is FF0D", Bytes({0x81, 0x7C}), Utf8(0xFF0D)},
      {"wave dash is FF5E", Bytes({0x81, 0x60}), Utf8(0xFF5E)},
      {"full-width blank", Bytes({0x81, 0x40}), Utf8(0x3000)},
      {"half-width katakana", Bytes({0xB1, 0xDF}), Utf8(0xFF71) + Utf8(0xFF9F)},
      {"hiragana", Bytes({0x82, 0xA0}), Utf8(0x3042)},
      {"kanji", Bytes({0x90, 0x7D, 0x96, 0xCA}), "図面"},
      {"NEC circled one", Bytes({0x87, 0x40}), Utf8(0x2460)},
      {"IBM small roman one", Bytes({0xFA, 0x40}), Utf8(0x2170)},
      {"IBM kanji with a backslash trail byte", Bytes({0xFA, 0x5C}), Utf8(0x7E8A)},
      {"user-defined area", Bytes({0xF0, 0x40}), Utf8(0xE000)},
      {"single 0x80", Bytes({0x80}), Utf8(0x80)},
      {"single 0xA0", Bytes({0xA0}), Utf8(0xF8F0)},
      {"single 0xFF", Bytes({0xFF}), Utf8(0xF8F3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8);
    EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932);
  }
}

TEST(Cp932, DuplicateCodesKeepTheirBytesButShowTheCharacter) {
  // NEC row 13 "≒" duplicates 0x81E0; Windows writes 0x81E0 for the character.
  std::string nec = Bytes({0x87, 0x90});
  std::string decoded = Cp932ToUtf8(nec);
  EXPECT_EQ(decoded.substr(0, 3), Utf8(0x2252));
  EXPECT_EQ(Utf8ToCp932(decoded), nec);
  EXPECT_EQ(Utf8ToCp932(Utf8(0x2252)), Bytes({0x81, 0xE0}));
  // NEC-selected IBM row: U+2170 is written as the IBM code 0xFA40.
  std::string necIbm = Bytes({0xEE, 0xEF});
  EXPECT_EQ(Cp932ToUtf8(necIbm).substr(0, 3), Utf8(0x2170));
  EXPECT_EQ(Utf8ToCp932(Cp932ToUtf8(necIbm)), necIbm);
  // Three codes for one character: 0x81CA, 0xEEF9, 0xFA54 all "¬".
  for (auto code : {Bytes({0x81, 0xCA}), Bytes({0xEE, 0xF9}), Bytes({0xFA, 0x54})}) {
    EXPECT_EQ(Utf8ToCp932(Cp932ToUtf8(code)), code);
    EXPECT_EQ(Cp932ToUtf8(code).substr(0, 3), Utf8(0xFFE2));
  }
}

TEST(Cp932, EveryTwoByteValueRoundTrips) {
  for (int v = 0; v < 0x10000; ++v) {
    std::string bytes = Bytes({v >> 8, v & 0xFF});
    ASSERT_EQ(Utf8ToCp932(Cp932ToUtf8(bytes)), bytes) << std::hex << v;
  }
}

TEST(Cp932, RandomByteStringsRoundTrip) {
  std::mt19937 rng(932);
  for (int n = 0; n < 2000; ++n) {
    std::string bytes(rng() % 64, '\0');
    for (auto& c : bytes) c = static_cast<char>(rng() % 256);
    ASSERT_EQ(Utf8ToCp932(Cp932ToUtf8(bytes)), bytes);
    // Decoding always yields valid UTF-8.
    std::string utf8 = Cp932ToUtf8(bytes);
    for (std::size_t pos = 0; pos < utf8.size();) ASSERT_NE(NextUtf8CodePoint(utf8, pos), 0xFFFFFFFFu);
  }
}

TEST(Cp932, TruncatedAndInvalidSequencesSurvive) {
  const std::string cases[] = {
      Bytes({0x82}),              // lone lead byte at the end
      Bytes({0x82, 0x0A}),        // lead byte followed by a line feed
      Bytes({0x85, 0x40}),        // undefined row
      Bytes({0x81, 0x7F}),        // trail byte 0x7F never valid
      Bytes({0x81, 0x81, 0x40}),  // lead, then a valid pair
  };
  for (const auto& bytes : cases) EXPECT_EQ(Utf8ToCp932(Cp932ToUtf8(bytes)), bytes);
  EXPECT_EQ(Cp932ToUtf8(Bytes({0x82, 0x0A})).back(), '\n');
}

TEST(Cp932, UnrepresentableTextBecomesQuestionMarks) {
  EXPECT_EQ(Utf8ToCp932("a\xF0\x9F\x98\x80" "b"), "a?b");   // emoji
  EXPECT_EQ(Utf8ToCp932("a\xC3" "b"), "a?b");                 // broken UTF-8
  EXPECT_EQ(Utf8ToCp932(Utf8(0x00E9)), "?");                  // é is not in the code page
}

TEST(Cp932, MissingCharactersAreNamedOnceAndWritableOnesNever) {
  const std::string emoji = "\xF0\x9F\x98\x80";
  EXPECT_EQ(Cp932MissingCharacters("配管 ABC ｱｲｳ ～ " + Utf8(0x301C) + Utf8(0x2212)), "");
  EXPECT_EQ(Cp932MissingCharacters("caf" + Utf8(0x00E9) + emoji + "漢" + Utf8(0x00E9) + emoji), Utf8(0x00E9) + emoji);
  EXPECT_EQ(Cp932MissingCharacters("a\xC3"), Utf8(0xFFFD)) << "a broken sequence is named, not passed";
  // Texts read from a file always go back whole.
  EXPECT_EQ(Cp932MissingCharacters(Cp932ToUtf8(Bytes({0x87, 0x40, 0xED, 0x40, 0xFF, 0x82}))), "");
}

TEST(Cp932, CharactersTypedOutsideWindowsTakeTheCodePagesForm) {
  // Linux input methods give "〜" and "−" as U+301C and U+2212; the code
  // page holds them as "～" (U+FF5E) and "－" (U+FF0D).
  const struct {
    char32_t typed;
    const char* bytes;
  } cases[] = {{0x301C, "\x81\x60"}, {0x2212, "\x81\x7C"}, {0x2016, "\x81\x61"}, {0x2014, "\x81\x5C"},
               {0x00A2, "\x81\x91"}, {0x00A3, "\x81\x92"}, {0x00AC, "\x81\xCA"}, {0x00A6, "\xFA\x55"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.typed));
    const std::string bytes = Utf8ToCp932(Utf8(c.typed));
    EXPECT_EQ(bytes, c.bytes);
    EXPECT_EQ(Utf8ToCp932(Cp932ToUtf8(bytes)), bytes);
  }
  EXPECT_EQ(Cp932ToUtf8(Bytes({0x81, 0x60})), Utf8(0xFF5E)) << "reading keeps the code page's character";
}

TEST(Cp932, PathsAreShownAsUtf8OrElseDecodedPartByPartFromTheCodePage) {
  const std::string zumen = Bytes({0x90, 0x7D, 0x96, 0xCA});  // 図面
  const std::string replacement = Utf8(0xFFFD);
  const MappingCase cases[] = {
      {"a UTF-8 path stays as it is", "/home/太郎/図面.jww", "/home/太郎/図面.jww"},
      {"a code page name in a UTF-8 folder", "/home/太郎/" + zumen + ".jww", "/home/太郎/図面.jww"},
      {"code page folders and name", "/" + zumen + "/" + zumen + "/" + zumen, "/図面/図面/図面"},
      {"half-width katakana", Bytes({0xB1, 0xB2}) + ".jww", "ｱｲ.jww"},
      {"a duplicate code shows its character alone", Bytes({0x87, 0x90}), Utf8(0x2252)},
      {"a byte that is no character of either", zumen.substr(0, 2) + Bytes({0xFF}) + ".jww", "図" + replacement + ".jww"},
      {"a lead byte at the end of a part", zumen.substr(0, 3) + "/a", "図" + replacement + "/a"},
      {"bytes that are no character on their own", Bytes({0x80, 0xA0}), replacement + replacement},
      {"a part mixing UTF-8 and the code page", "図" + Bytes({0xFF}) + zumen.substr(2), "図" + replacement + "面"},
      {"an undefined double-byte code", Bytes({0x85, 0x40}) + zumen.substr(2), replacement + "@面"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PathForDisplay(c.cp932), c.utf8);
  }
}

TEST(Cp932, LengthCountsDoubleByteCharactersAsTwo) {
  EXPECT_EQ(Cp932Length(""), 0u);
  EXPECT_EQ(Cp932Length("abc"), 3u);
  EXPECT_EQ(Cp932Length("配管"), 4u);
  EXPECT_EQ(Cp932Length("ｱｲ"), 2u);  // half-width katakana: one column each
  EXPECT_EQ(Cp932Length("A－1"), 4u);
}

TEST(Cp932, CompareUsesCodePageByteOrder) {
  // "Ａ" is 0x8260 and "あ" 0x82A0, while in UTF-8 "Ａ" (U+FF21) sorts last.
  EXPECT_LT(Cp932Compare("Ａ", "あ"), 0);
  // Kanji order follows JIS, not Unicode: 亜 (0x889F, U+4E9C) before 一 (0x88EA, U+4E00).
  EXPECT_LT(Cp932Compare("亜", "一"), 0);
  EXPECT_EQ(Cp932Compare("配管", "配管"), 0);
  EXPECT_LT(Cp932Compare("配", "配管"), 0);
}

}  // namespace

namespace {

/// Every text beyond ASCII of the catalogues and equipment texts the
/// program ships that the code page holds.
std::vector<std::string> CatalogueTexts() {
  std::vector<std::string> texts;
  for (const char* folder : {"src/resources/tables", "src/resources/TextData"})
    for (const auto& entry : std::filesystem::directory_iterator(testsupport::SourceDir() / folder)) {
      const std::string file = testsupport::ReadFileBytes(entry.path());
      std::string field;
      for (const char c : file + "\n") {
        if (c != '\t' && c != ',' && c != '\n' && c != '\r' && c != '"') {
          field += c;
          continue;
        }
        bool lossy = false;
        Utf8ToCp932(field, &lossy);
        if (!lossy && std::any_of(field.begin(), field.end(), [](char b) { return b & 0x80; }))
          texts.push_back(field);
        field.clear();
      }
    }
  return texts;
}

/// Every kana and kanji of the code page (rows 0x82-0x83 and 0x88-0xEA),
/// each one character: no byte that is none, no duplicate code.
std::vector<std::string> KanaAndKanji() {
  std::vector<std::string> characters;
  for (int lead = 0x82; lead <= 0xEA; ++lead)
    for (int trail = 0x40; trail <= 0xFC && (lead <= 0x83 || lead >= 0x88) && (lead <= 0x9F || lead >= 0xE0); ++trail)
      if (const std::string c = Cp932ToUtf8(Bytes({lead, trail})); !c.empty()) {
        std::size_t end = 0;
        const char32_t cp = NextUtf8CodePoint(c, end);
        if (end == c.size() && (cp < 0xE000 || cp > 0xF8FF)) characters.push_back(c);
      }
  return characters;
}

/// The line with a byte at random replaced (`how` 0), lost (1) or added
/// (2); empty where that leaves it UTF-8 or a line's end or a NUL in it.
std::string DamagedInAByte(std::string line, std::mt19937& random, int how) {
  const std::size_t at = random() % line.size();
  const char byte = static_cast<char>(random() % 256);
  switch (how) {
    case 0: line[at] = byte; break;
    case 1: line.erase(at, 1); break;
    default: line.insert(at, 1, byte); break;
  }
  if (IsUtf8(line) || line.find_first_of(std::string("\n\r\0", 3)) != std::string::npos) return {};
  return line;
}

/// A file's bytes, the code it decodes in, its text and its lines left
/// out as unreadable.
struct DecodedFile {
  const char* what;
  std::string bytes;
  TextFileCoding coding;
  std::string text;
  std::vector<std::size_t> unreadable;
};

}  // namespace

// Text files in the code page or in UTF-8 are told apart line by line by
// what holds up: a byte order mark, bytes that begin no character in one of
// the codes, and characters of three bytes that the code page holds.  Lines
// that can be both read in the code of the file around them.
TEST(Cp932, TextFilesReadInTheCodePageOrInUtf8) {
  const std::string kana = "配管 ｻｲｽﾞ 20A×2";
  const std::string cp = Utf8ToCp932(kana);
  const std::string damaged = "配管,弁,洋風大便器,\xE9\x85,長方形ダクト";
  const DecodedFile cases[] = {
      {"code page", cp, TextFileCoding::CodePage, kana, {}},
      {"UTF-8", kana, TextFileCoding::Utf8, kana, {}},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + kana, TextFileCoding::Utf8, kana, {}},
      {"ASCII", "a,1\r\n", TextFileCoding::CodePage, "a,1\r\n", {}},
      {"ASCII with a mark", "\xEF\xBB\xBF" "a,1", TextFileCoding::Utf8, "a,1", {}},
      {"empty", "", TextFileCoding::CodePage, "", {}},
      // Both: half-width katakana (C2 A7 is "§", C3 A8 "è").
      {"ﾂｧ", Utf8ToCp932("ﾂｧ,ﾃｨ"), TextFileCoding::CodePage, "ﾂｧ,ﾃｨ", {}},
      // Both: a Syriac letter and a Hangul one in UTF-8.
      {"ﾜ削除", Utf8ToCp932("ﾜ削除"), TextFileCoding::CodePage, "ﾜ削除", {}},
      // A line that can be both takes the code of the lines around it.
      {"both in a UTF-8 file", kana + "\r\nCaf\xC3\xA9\r\n", TextFileCoding::Utf8, kana + "\r\nCafé\r\n", {}},
      {"both in a file with the mark", "\xEF\xBB\xBF" "Caf\xC3\xA9", TextFileCoding::Utf8, "Café", {}},
      {"both in a code page file", cp + "\r\nCaf\xC3\xA9\r\n", TextFileCoding::CodePage, kana + "\r\nCafﾃｩ\r\n", {}},
      {"both at the start", "Caf\xC3\xA9\r\n" + kana, TextFileCoding::Utf8, "Café\r\n" + kana, {}},
      {"both in each part of a joined file",
       cp + "\r\nCaf\xC3\xA9\r\n" + kana + "\r\nCaf\xC3\xA9\r\n" + cp + "\r\nCaf\xC3\xA9", TextFileCoding::Mixed,
       kana + "\r\nCafﾃｩ\r\n" + kana + "\r\nCafé\r\n" + kana + "\r\nCafﾃｩ", {}},
      // Look-alikes as Linux and Mac input methods and converters write
      // them read as the code page's forms, which it holds.
      {"minus sign", "\xE2\x88\x92" "Ab", TextFileCoding::Utf8, "－Ab", {}},
      {"look-alikes", "\xE3\x80\x9C\xE2\x88\x92\xE2\x80\x96\xE2\x80\x94\xC2\xA2\xC2\xA3\xC2\xAC\xC2\xA6",
       TextFileCoding::Utf8, "～－∥―￠￡￢￤", {}},
      // Two-byte characters alone that are no text in the code page.
      {"φ100×2", "φ100×2", TextFileCoding::Utf8, "φ100×2", {}},
      // A byte that is no character in the code page, as a drawing's text
      // may hold and a summary file then keeps: the code page as before.
      {"stray byte", Utf8ToCp932("配管") + "\x81," + Utf8ToCp932("弁"), TextFileCoding::CodePage,
       Cp932ToUtf8(Utf8ToCp932("配管") + "\x81," + Utf8ToCp932("弁")), {}},
      {"stray byte in ASCII", "a\xFF,1", TextFileCoding::CodePage, Cp932ToUtf8("a\xFF,1"), {}},
      // Among lines of UTF-8 such a line is UTF-8 damaged ("×" without its
      // first byte).
      {"stray byte among UTF-8 lines", kana + "\r\nIV8sq\x97" "3", TextFileCoding::Utf8, kana + "\r\n", {1}},
      {"stray byte after the mark", "\xEF\xBB\xBF" "IV8sq\x97" "3\r\na", TextFileCoding::Utf8, "\r\na", {0}},
      {"stray byte among code page lines", cp + "\r\nIV8sq\x97" "3", TextFileCoding::CodePage,
       kana + "\r\n" + Cp932ToUtf8("IV8sq\x97" "3"), {}},
      // A file joined from two codes reads each line in its own.
      {"joined", cp + "\r\n" + kana + "\n" + cp, TextFileCoding::Mixed, kana + "\r\n" + kana + "\n" + kana, {}},
      {"joined after the mark", "\xEF\xBB\xBF" + kana + "\r\n" + cp, TextFileCoding::Mixed, kana + "\r\n" + kana, {}},
      // A damaged line or a NUL byte costs its own line.
      {"UTF-8 with a byte lost", kana + "\r\n" + damaged + "\r\n" + kana, TextFileCoding::Utf8,
       kana + "\r\n\r\n" + kana, {1}},
      {"UTF-8 with a byte replaced", "図,洋\x78\x8B風大便器,0,,2,2\r\na", TextFileCoding::CodePage, "\r\na", {0}},
      {"UTF-8 cut short after its mark", "\xEF\xBB\xBF" + kana + "\r\n" + kana + "\xE9\x85", TextFileCoding::Utf8,
       kana + "\r\n", {1}},
      {"a NUL byte", cp + "\r\n" + cp + std::string("\r\n\0", 3), TextFileCoding::CodePage, kana + "\r\n" + kana + "\r\n",
       {2}},
      {"a NUL byte between a CR and an LF", cp + std::string("\r\0\n", 3) + cp, TextFileCoding::CodePage,
       kana + "\r\n\r\n" + kana, {1}},
      // A line of the code page whose bytes hold UTF-8 of a kanji ("手動弁"
      // is 8E E8 93 AE 95 D9, "蓮" in the middle) is no damaged UTF-8.
      {"UTF-8 of a kanji in the code page", Utf8ToCp932(",手動弁,15A,1001,1,1"), TextFileCoding::CodePage,
       ",手動弁,15A,1001,1,1", {}},
      // A short line of the code page between lines of UTF-8, as a part of
      // a joined file may be, reads; a line of UTF-8 with a byte lost there
      // does not.
      {"a short line of the code page between lines of UTF-8",
       ",アク,SRV-32A,23604,7,7\r\n" + Utf8ToCp932(",--付属品, ,0,,") + "\r\n,アク,ECPJ-40A,21505,1,1",
       TextFileCoding::Mixed, ",アク,SRV-32A,23604,7,7\r\n,--付属品, ,0,,\r\n,アク,ECPJ-40A,21505,1,1", {}},
      {"a line of UTF-8 with a byte lost between lines of UTF-8", ",アク,7\r\n,\xE5\xBC,7\r\n,アク,7",
       TextFileCoding::Utf8, ",アク,7\r\n\r\n,アク,7", {1}},
      // Nor does one whose half-width katakana lost its first byte to
      // another ("A-ｻ" is 41 2D EF BD BB, here 41 2D 90 BD BB: "A-誠ｻ" in the
      // code page, half-width katakana right after a kanji).
      {"a line of UTF-8 with a byte replaced between lines of UTF-8",
       ",アク,7\r\n1F,A-\x90\xBD\xBB,7,20A,2,2\r\n,アク,7", TextFileCoding::Utf8, ",アク,7\r\n\r\n,アク,7", {1}},
      // Half-width katakana of UTF-8 count as characters of three bytes:
      // "・" without its first byte among them is a damage.
      {"UTF-8 of half-width katakana damaged", std::string(",天井\x83\xBBﾋﾟｯﾄ,7,20A,1,1\r\na"),
       TextFileCoding::CodePage, "\r\na", {0}},
      // A line of the code page that could be UTF-8 damaged in a byte
      // ("忙h" and two bytes that begin no character) reads in the code
      // page alone in its file.
      {"the code page or damaged UTF-8 alone", Utf8ToCp932("蠢冑渊,1F,20101,IE1.2mm,0,1.5"), TextFileCoding::CodePage,
       "蠢冑渊,1F,20101,IE1.2mm,0,1.5", {}},
      // Neither.
      {"damaged alone", damaged, TextFileCoding::Neither, "", {}},
      {"NUL bytes alone", std::string("a\0b\n\0", 5), TextFileCoding::Neither, "", {}},
      {"UTF-16", std::string("\xFF\xFE" "a\0,\0", 6), TextFileCoding::Neither, "", {}},
      {"UTF-16 big-endian", std::string("\xFE\xFF\0a", 4), TextFileCoding::Neither, "", {}},
      {"UTF-16 without a mark", std::string("a\0,\0\n\0b\0", 8), TextFileCoding::Neither, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = "left over";
    std::vector<std::size_t> unreadable = {99};
    EXPECT_EQ(DecodeTextFile(c.bytes, text, &unreadable), c.coding);
    // Each line's end reads as an LF.
    std::string lines;
    for (std::size_t at = 0; at < c.text.size(); ++at)
      if (!c.text.compare(at, 2, "\r\n")) lines += '\n', ++at;
      else lines += c.text[at];
    EXPECT_EQ(text, lines);
    EXPECT_EQ(unreadable, c.unreadable);
  }
}

// Every text a user brings, written in the code page and in UTF-8 and
// damaged in one byte (replaced, lost or added), as the lines a summary
// file holds: in the code page it reads as written, however it is joined,
// and so do names of kanji and kana at random (some of whose bytes are
// UTF-8 of a kanji: "手動弁" is 8E E8 93 AE 95 D9, "蓮" in the middle); in
// UTF-8 among lines of UTF-8 it reads as written or, damaged, not at all,
// but for about one in a thousand: a line the damage left with no
// character of three bytes and three or four bytes that begin none, which
// reads as a line of the code page.
TEST(Cp932, DamagedUtf8LinesReadInNeitherCodeAndCodePageLinesNeverDo) {
  const std::vector<std::string> texts = CatalogueTexts();
  ASSERT_GT(texts.size(), 1000u);
  const std::vector<std::string> characters = KanaAndKanji();
  ASSERT_GT(characters.size(), 6000u);
  std::mt19937 random(11);
  const auto name = [&] {
    std::string text;
    for (std::size_t n = 1 + random() % 6; n > 0; --n) text += characters[random() % characters.size()];
    return text;
  };
  std::string read;
  std::vector<std::size_t> unreadable;
  std::size_t told = 0;
  std::size_t damages = 0;
  for (int i = 0; i < 40000; ++i) {
    const std::string a = i % 4 == 3 ? name() : texts[random() % texts.size()];
    const std::string& b = texts[random() % texts.size()];
    const std::string line = i % 2 ? "－1F－配管," + a + "," + std::to_string(i) + "," + b + ",13.5,13.5"
                                   : i % 4 == 0 ? a + "," + b + ",20101,IE1.2mm,0,1.5" : "," + a + ",15A,1001,1,1";
    // A line of the code page alone, and after a line of the code page.
    ASSERT_EQ(DecodeTextFile(Utf8ToCp932(line), read, &unreadable), TextFileCoding::CodePage) << line;
    ASSERT_EQ(read, line);
    ASSERT_NE(DecodeTextFile(Utf8ToCp932("－\r\n" + line), read, &unreadable), TextFileCoding::Neither);
    ASSERT_EQ(read, "－\n" + line) << line;
    // A line of the code page after one, and one in UTF-8 after a line of
    // UTF-8.
    const std::string joined = Utf8ToCp932("－\r\n" + line) + "\r\n－\r\n";
    ASSERT_NE(DecodeTextFile(joined + line, read, &unreadable), TextFileCoding::Neither);
    ASSERT_EQ(read, "－\n" + line + "\n－\n" + line) << line;
    const std::string bytes = DamagedInAByte(line, random, i % 3);
    if (bytes.empty()) continue;
    ++damages;
    DecodeTextFile(joined + bytes + "\r\n－", read, &unreadable);
    if (unreadable == std::vector<std::size_t>{3}) ++told;
    // Read at all, it reads in the code page, and the other lines as ever.
    else ASSERT_EQ(read, "－\n" + line + "\n－\n" + Cp932ToUtf8(bytes) + "\n－");
  }
  EXPECT_GT(told, damages * 997 / 1000) << told << " of " << damages;
}

// Every text of the catalogues and equipment texts the program ships, and
// lines that join them, reads in the code page when written in it and in
// UTF-8 when written in UTF-8 (when it holds more than ASCII and
// two-byte characters); every text of up to three half-width katakana and
// ASCII letters reads in the code page.
TEST(Cp932, CatalogueTextsAndShortKatakanaTextsReadInTheirOwnCode) {
  const std::vector<std::string> texts = CatalogueTexts();
  ASSERT_GT(texts.size(), 1000u);
  const auto threeBytes = [](const std::string& text) {
    for (std::size_t pos = 0; pos < text.size();) {
      const std::size_t at = pos;
      NextUtf8CodePoint(text, pos);
      if (pos - at == 3) return true;
    }
    return false;
  };
  std::mt19937 random(7);
  std::string read;
  for (std::size_t i = 0; i < texts.size() * 20; ++i) {
    std::string line = texts[i % texts.size()];
    for (std::size_t more = i / texts.size() % 4; more > 0; --more) line += ",1," + texts[random() % texts.size()];
    ASSERT_EQ(DecodeTextFile(Utf8ToCp932(line), read), TextFileCoding::CodePage) << line;
    ASSERT_EQ(read, line);
    if (!threeBytes(line)) continue;
    ASSERT_EQ(DecodeTextFile(line, read), TextFileCoding::Utf8) << line;
    ASSERT_EQ(read, line);
  }
  std::vector<std::string> pieces = {"A", "1", " "};
  for (char32_t cp = 0xFF61; cp <= 0xFF9F; ++cp) pieces.push_back(Utf8(cp));
  for (const std::string& a : pieces)
    for (const std::string& b : pieces)
      for (const std::string& c : pieces) {
        const std::string text = a + b + c;
        ASSERT_EQ(DecodeTextFile(Utf8ToCp932(text), read), TextFileCoding::CodePage) << text;
        ASSERT_EQ(read, text);
      }
}

// A line is told by what tells the two codes apart, not by whether its
// bytes happen to be UTF-8: names of the code page whose bytes are UTF-8
// ("莉子" is E4 BB 8E 71, "从q" in UTF-8; "癢框" a Canadian syllable and "y")
// read in the code page alone and among lines of it and at the seam of a
// joined file, and names whose bytes begin no character of UTF-8 but one
// ("低圧" is 92 E1 88 B3, an Ethiopic syllable after it), or whose bytes
// that begin none no damage of one byte leaves ("戔譚雑" is 9C FB, then
// "李G"), or that a damage of one byte leaves only with a letter of
// another script beside ("髢嬢ﾓ拑" reads "閏", a byte, "ӝY"; "箴嬾浣" "⼛n"
// and two bytes), read in the code page there and beside lines of UTF-8,
// as a one-line part of a joined file, and so do names that a byte mended
// makes UTF-8 ("逹囑園"); a damaged line of UTF-8 among lines of UTF-8 is
// told.
TEST(Cp932, ALineOfTheCodePageReadsInItWhereverItsBytesHappenToBeUtf8) {
  const std::string words[] = {"莉子", "菫色", "諷刺", "闊達", "驟雨", "鮨詰", "蜻浦", "豺狼", "騾馬", "竦み上が",
                               "萓オ",  "低圧", "床上式", "主幹 3P100A", "主幹 3P75A", "驢沈呵悦", "戔譚雑", "陟障腓",
                               "髢嬢ﾓ拑", "箴嬾浣", "牀鴆揩", "癢框", "篆ｭ", "逹囑園", "證揃", "謔欽"};
  std::vector<std::string> names(std::begin(words), std::end(words));
  for (const std::string& text : CatalogueTexts()) names.push_back(text);
  const std::string utf8 = "1F,洋風大便器,0,,5,5\r\n,--付属品, ,0,,\r\n";
  std::string read;
  for (const std::string& name : names)
    for (const std::string& line : {"zu," + name + ",0,,2,2", "1F," + name + ",15A,1001,1.2,1.2"}) {
      SCOPED_TRACE(line);
      const std::string cp = Utf8ToCp932(line);
      const std::string other = Utf8ToCp932("zu,弁,0,,1,1\r\n");
      // Alone in its file, and among lines of the code page.
      DecodeTextFile(cp, read);
      ASSERT_EQ(read, line);
      DecodeTextFile(other + cp + "\r\n" + other, read);
      ASSERT_EQ(read, "zu,弁,0,,1,1\n" + line + "\nzu,弁,0,,1,1\n");
      // Alone beside lines of UTF-8, before them and after them, unless
      // it is UTF-8 throughout.
      std::vector<std::size_t> unreadable;
      if (!IsUtf8(cp)) {
        ASSERT_EQ(DecodeTextFile(cp + "\r\n" + utf8, read, &unreadable), TextFileCoding::Mixed);
        ASSERT_EQ(read, line + "\n1F,洋風大便器,0,,5,5\n,--付属品, ,0,,\n");
        DecodeTextFile(utf8 + cp + "\r\n", read, &unreadable);
        ASSERT_EQ(read, "1F,洋風大便器,0,,5,5\n,--付属品, ,0,,\n" + line + "\n");
      }
      // At the seam of a file joined from two.
      DecodeTextFile(other + cp + "\r\n" + utf8, read, &unreadable);
      ASSERT_EQ(read, "zu,弁,0,,1,1\n" + line + "\n1F,洋風大便器,0,,5,5\n,--付属品, ,0,,\n");
      DecodeTextFile(utf8 + cp + "\r\n" + other, read, &unreadable);
      ASSERT_EQ(read, "1F,洋風大便器,0,,5,5\n,--付属品, ,0,,\n" + line + "\nzu,弁,0,,1,1\n");
      ASSERT_TRUE(unreadable.empty());
    }
  // Between lines of UTF-8 the same bytes read in UTF-8: two changes of
  // code cost more than "从q" costs over "莉子" (a file is most often of one
  // code), and a line of UTF-8 damaged among such lines is told.
  DecodeTextFile(utf8 + Utf8ToCp932("zu,莉子,0,,2,2") + "\r\n" + utf8, read);
  EXPECT_NE(read.find("\nzu,从q,0,,2,2\n"), std::string::npos) << read;
  std::vector<std::size_t> unreadable;
  DecodeTextFile(utf8 + "zu,洋\xE9\xA2,0,,2,2\r\n" + utf8, read, &unreadable);
  EXPECT_EQ(unreadable, std::vector<std::size_t>{2});
  // Damaged lines between lines of UTF-8, where the one on a side reads
  // alike in both codes but oddly in the code page ("×G" as "ﾃ宥"), or
  // where the first byte of a kanji was replaced by one that the code page
  // reads as half-width katakana ("勉" as "ｪ級"); a line of the code page
  // whose last character only begins with such bytes ("現行") is no
  // damage.
  const std::string times = "1F,L12.7×G15.9,7,20A,2,2";
  const struct {
    std::string bytes;
    std::vector<std::size_t> unreadable;
    std::string read;
  } cases[] = {
      {utf8 + "zu,\xAA\x8B\x89,0,,2,2\r\n" + utf8, {2}, ""},
      {utf8 + "1F,\xE8\xAB,15A,1001,1.2,1.2\r\n" + times, {2}, times},
      {times + "\r\n1F,\xE8\xAB,15A,1001,1.2,1.2\r\n" + utf8, {1}, times},
      {utf8 + Utf8ToCp932("zu,現行,0,,2,2") + "\r\n" + utf8, {}, "\nzu,現行,0,,2,2\n"},
  };
  for (const auto& c : cases) {
    DecodeTextFile(c.bytes, read, &unreadable);
    EXPECT_EQ(unreadable, c.unreadable) << c.bytes;
    EXPECT_NE(read.find(c.read), std::string::npos) << read;
  }
}

// The UTF-8 reading of a name of the code page whose bytes are UTF-8 puts a
// Latin letter right after a kanji, a kana or a mark ("謦曷" reads "撞J",
// "繝群" "ヌQ", "縲斌" "〕k") or after a letter of another script ("ﾅ兒"
// reads "řZ", "雋ひ郎" "貂ИY"): such a name reads in the code page among
// lines of it and at the seam of a joined file, either part first, and one
// whose UTF-8 reading is clearly less likely beside lines of UTF-8 too.
// Texts of
// UTF-8 with a Latin letter after a kanji or a kana, or with a Greek one,
// keep their reading: first in a file without the mark, alone in a file
// with it, among lines of UTF-8, and at the seam where they read so before.
TEST(Cp932, ANameWhoseUtf8ReadingIsOddReadsInTheCodePageAtTheSeam) {
  const std::string utf8 = "1F,洋風大便器,0,,5,5\r\n,--付属品, ,0,,\r\n";
  const std::string readUtf8 = "1F,洋風大便器,0,,5,5\n,--付属品, ,0,,\n";
  const std::string other = Utf8ToCp932("zu,弁,0,,1,1\r\n");
  const std::string readOther = "zu,弁,0,,1,1\n";
  // Where the UTF-8 reading is a kanji, a kana or a mark and a letter
  // after it, about as likely as two level 2 kanji ("謦曷" reads "撞J",
  // "繝群" "ヌQ", "竏殄" "∟h", "ﾅ兒" "řZ"), a name reads in the code page
  // among lines of it alone: at a seam the line reads by its own
  // likelihood.
  const struct {
    const char* name;
    bool atSeam;
    bool besideUtf8;
  } names[] = {{"謦曷", false, false}, {"豢婪", false, false}, {"蛟殘", false, false}, {"鬟媼", false, false},
               {"竏殄", false, false}, {"繝群", false, false}, {"繧熟", false, false}, {"縲斌", true, false},
               {"ﾅ兒", false, false},  {"ﾇセ", true, false},   {"雋ひ郎", false, false}};
  std::string read;
  for (const auto& [name, atSeam, besideUtf8] : names)
    for (const std::string& line : {"zu," + std::string(name) + ",0,,2,2", "1F," + std::string(name) + ",15A,1001,1.2,1.2"}) {
      SCOPED_TRACE(line);
      const std::string cp = Utf8ToCp932(line);
      ASSERT_TRUE(IsUtf8(cp));
      DecodeTextFile(other + cp + "\r\n" + other, read);
      EXPECT_EQ(read, readOther + line + "\n" + readOther);
      if (!atSeam) continue;
      DecodeTextFile(other + cp + "\r\n" + utf8, read);
      EXPECT_EQ(read, readOther + line + "\n" + readUtf8);
      DecodeTextFile(utf8 + cp + "\r\n" + other, read);
      EXPECT_EQ(read, readUtf8 + line + "\n" + readOther);
      if (!besideUtf8) continue;
      DecodeTextFile(cp + "\r\n" + utf8, read);
      EXPECT_EQ(read, line + "\n" + readUtf8);
      DecodeTextFile(utf8 + cp + "\r\n", read);
      EXPECT_EQ(read, readUtf8 + line + "\n");
    }
  const struct {
    const char* line;
    bool atEitherSeam;
  } texts[] = {{"1F,系統A,15A,1001,1.2,1.2", true}, {"zu,ポンプB,0,,2,2", true}, {"zu,管A,0,,2,2", true},
               {"zu,Σ,0,,2,2", false},              {"1F,Café,15A,1001,1.2,1.2", false}};
  for (const auto& [text, atEitherSeam] : texts) {
    SCOPED_TRACE(text);
    const std::string line = text;
    DecodeTextFile(line + "\r\n" + utf8, read);
    EXPECT_EQ(read, line + "\n" + readUtf8);
    DecodeTextFile("\xEF\xBB\xBF" + line, read);
    EXPECT_EQ(read, line);
    DecodeTextFile(utf8 + line + "\r\n" + utf8, read);
    EXPECT_EQ(read, readUtf8 + line + "\n" + readUtf8);
    DecodeTextFile(utf8 + line + "\r\n" + other, read);
    EXPECT_EQ(read, readUtf8 + line + "\n" + readOther);
    if (!atEitherSeam) continue;
    DecodeTextFile(other + line + "\r\n" + utf8, read);
    EXPECT_EQ(read, readOther + line + "\n" + readUtf8);
  }
  // A line of UTF-8 that the code page reads as likely, in a file with the
  // mark ("弁L" reads "蠑ｴ" in the code page).
  DecodeTextFile("\xEF\xBB\xBF" "1F,弁L12.7×G22.2,20A,Café\r\n", read);
  EXPECT_EQ(read, "1F,弁L12.7×G22.2,20A,Café\n");
}

namespace {

/// The lines of the four bars' files around a text: a quantity row (its
/// other fields ASCII), a length row, a duct row and a wiring row.
const char* const kBarLines[] = {"1F,@,8,20A,2+3,5", "s,@,15A,1001,1.2+3.4,4.6",
                                 "s,@,32001,400×300,1040030000,1.5,1.5", "\"1F,東\",@,10100,PF16,1,隠ぺい,12.5,12.5"};

std::string InBarLine(const char* shape, const std::string& text) {
  std::string line = shape;
  return line.replace(line.find('@'), 1, text);
}

bool HasThreeByteCharacter(const std::string& text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t at = pos;
    NextUtf8CodePoint(text, pos);
    if (pos - at == 3) return true;
  }
  return false;
}

/// Where a line stands in a file, of its own code ("o") and of the other
/// ("t"): among its own, a part of one line before or after a part of
/// the other (with the mark of UTF-8 before it), first or last of a part
/// at the seam of a joined file, and between two lines of the other.
struct Placing {
  const char* what;
  const char* lines;  ///< "x" the line
  bool marked;
};
constexpr Placing kPlacings[] = {{"among its own", "oxo", false},      {"before the other", "xtt", false},
                                 {"after the other", "ttx", false},    {"before the other after the mark", "xtt", true},
                                 {"last of its part", "ooxtt", false}, {"first of its part", "ttxoo", false},
                                 {"between the other", "txt", false}};

/// How the line `bytes` (reading `text`) reads where it stands (empty
/// where it reads right): `own` and `other` are lines of its own code and
/// of the other.  A line of UTF-8 stands after the mark only.
std::string MisreadWhere(const Placing& placing, const std::string& bytes, const std::string& text, bool utf8,
                         const std::string& own, const std::string& other) {
  if (placing.marked && !utf8) return {};
  std::string file = placing.marked ? "\xEF\xBB\xBF" : "";
  std::size_t at = 0;
  for (const char* c = placing.lines; *c; ++c) {
    if (*c == 'x') at = static_cast<std::size_t>(c - placing.lines);
    file += (*c == 'x' ? bytes : *c == 'o' ? own : other) + "\r\n";
  }
  std::string read;
  std::vector<std::size_t> unreadable;
  DecodeTextFile(file, read, &unreadable);
  if (std::find(unreadable.begin(), unreadable.end(), at) != unreadable.end()) return "told damaged";
  std::size_t begin = 0;
  for (std::size_t k = 0; k < at; ++k) begin = read.find('\n', begin) + 1;
  const std::string line = read.substr(begin, read.find('\n', begin) - begin);
  return line == text ? std::string() : "read " + line;
}

}  // namespace

// The trade's names, with a letter or a digit after a kanji as this trade
// writes them, and every text of the catalogues, in each bar's line, read as
// written wherever they stand, in the code page and in UTF-8 alike: alone
// in a file, first, last or among lines of their own code, alone before or
// after lines of the other, at the seam of a joined file and between two
// lines of the other.  A change of code costs about a common kanji, so that
// a line of UTF-8 beside lines of the code page reads in UTF-8 only where
// the code page's reading of its bytes is that much less likely, between
// them twice that: where the other fields are ASCII (the quantity and the
// length bars' lines) a kanji and a capital letter ("弁A", "流しS", "予備S")
// are about as likely as a level 2 kanji and a common character ("蠑、",
// "豬√＠S", "莠亥ｙS"), which they must be for a name of the code page
// whose bytes are UTF-8 of a kanji and a capital letter to read as written
// alone in its file ("蜻浦" is "呉Y"); "AHU‐A", "A→B", "他門" and "か所"
// read otherwise between two such lines alone.
TEST(Cp932, TradeNamesAndCatalogueTextsReadAsWrittenWhereverTheyStand) {
  std::vector<std::string> names = {"弁A",  "動力P", "照明L", "継手T", "三相400V(P4)", "低圧", "1個用", "MD継手",
                                    "保温GW", "空調機AHU", "管SUS", "材木", "他門", "總", "流しS", "水栓C",
                                    "消火SP", "(白)", "100φ", "予備S", "AHU‐A", "A→B"};
  for (const std::string& text : CatalogueTexts()) names.push_back(text);
  const std::string codePage = Utf8ToCp932("－1F－配管,弁,8,20A,2+3,5");
  const std::string utf8 = "s,洋風大便器,32001,400×300,1040030000,1.5,1.5";
  const std::map<std::string, std::vector<std::string>> utf8Otherwise = {
      {"弁A", {"before the other", "after the other", "between the other"}},
      {"流しS", {"before the other", "after the other", "between the other"}},
      {"予備S", {"before the other", "after the other", "between the other"}},
      {"AHU‐A", {"between the other"}},
      {"A→B", {"between the other"}},
      {"他門", {"between the other"}},
      {"か所", {"between the other"}}};
  constexpr Placing kInAFileOfOneCode[] = {{"alone", "x", false}, {"first", "xoo", false}, {"last", "oox", false}};
  std::vector<Placing> placings(std::begin(kPlacings), std::end(kPlacings));
  placings.insert(placings.end(), std::begin(kInAFileOfOneCode), std::end(kInAFileOfOneCode));
  std::vector<std::string> misread;
  for (const std::string& name : names)
    for (const char* shape : kBarLines) {
      const std::string line = InBarLine(shape, name);
      const auto otherwise = utf8Otherwise.find(name);
      const bool asciiFields = shape == kBarLines[0] || shape == kBarLines[1];
      for (const Placing& placing : placings) {
        if (const std::string how = MisreadWhere(placing, Utf8ToCp932(line), line, false, codePage, utf8); !how.empty())
          misread.push_back(line + " in the code page " + placing.what + ": " + how);
        if (!HasThreeByteCharacter(line) ||
            (asciiFields && otherwise != utf8Otherwise.end() &&
             std::find(otherwise->second.begin(), otherwise->second.end(), placing.what) != otherwise->second.end()))
          continue;
        if (const std::string how = MisreadWhere(placing, line, line, true, utf8, codePage); !how.empty())
          misread.push_back(line + " in UTF-8 " + placing.what + ": " + how);
      }
    }
  EXPECT_EQ(misread, std::vector<std::string>{});
}

// A text of the trade or of the catalogues in UTF-8 whose byte was replaced
// or lost, between lines of UTF-8, is told wherever it reads as no UTF-8.
TEST(Cp932, TradeNamesAndCatalogueTextsDamagedAreTold) {
  std::vector<std::string> names = {"弁A", "動力P", "照明L", "継手T", "三相400V(P4)", "低圧", "1個用", "MD継手", "保温GW",
                                    "空調機AHU", "管SUS", "材木", "他門", "總", "流しS", "水栓C", "消火SP"};
  for (const std::string& text : CatalogueTexts())
    if (HasThreeByteCharacter(text) && std::find(names.begin(), names.end(), text) == names.end()) names.push_back(text);
  const std::string utf8 = "1F,洋風大便器,0,,5,5\r\n";
  std::size_t damages = 0;
  std::vector<std::string> untold;
  for (const std::string& name : names) {
    const std::string line = InBarLine(kBarLines[0], name);
    for (std::size_t at = 0; at < line.size(); ++at)
      for (const int byte : {-1, 0x41, 0x81, 0xA5, 0xC3, 0xE3, 0xFF}) {
        std::string bytes = line;
        if (byte < 0) bytes.erase(at, 1);
        else bytes[at] = static_cast<char>(byte);
        if (IsUtf8(bytes)) continue;
        ++damages;
        std::string read;
        std::vector<std::size_t> unreadable;
        DecodeTextFile(utf8 + bytes + "\r\n" + utf8, read, &unreadable);
        if (unreadable != std::vector<std::size_t>{1}) untold.push_back(Cp932ToUtf8(bytes));
      }
  }
  EXPECT_LE(untold.size(), damages / 1000) << damages << " damaged, read: " << testing::PrintToString(untold);
}

// Names of kana and kanji at random, each in a bar's line, in the code page
// and in UTF-8: among lines of their own code every one reads as written,
// and in the mark's file every line of UTF-8; alone before or after lines
// of the other code, at the seam of a joined file and between two lines of
// the other code all but a few, a name of the code page rather told than
// read otherwise.  A line of UTF-8 with a byte replaced, lost or added
// between lines of UTF-8 is told, all but three in a thousand (a name of
// one kanji that lost its first byte reads as the code page's character of
// the other two).
TEST(Cp932, RandomNamesReadAsWrittenAndDamagedLinesAreTold) {
  const std::vector<std::string> characters = KanaAndKanji();
  std::mt19937 random(117);
  const std::string codePage = Utf8ToCp932("－1F－配管,弁,8,20A,2+3,5");
  const std::string utf8 = "s,洋風大便器,32001,400×300,1040030000,1.5,1.5";
  constexpr int kNames = 4000;
  std::map<std::string, int> misread;
  int damages = 0;
  int untold = 0;
  for (int i = 0; i < kNames; ++i) {
    std::string name;
    for (std::size_t n = 1 + random() % 6; n > 0; --n) name += characters[random() % characters.size()];
    const std::string line = InBarLine(kBarLines[i % std::size(kBarLines)], name);
    for (const Placing& placing : kPlacings) {
      if (const std::string how = MisreadWhere(placing, Utf8ToCp932(line), line, false, codePage, utf8); !how.empty())
        ++misread[std::string("code page ") + placing.what + (how == "told damaged" ? ", told" : "")];
      if (const std::string how = MisreadWhere(placing, line, line, true, utf8, codePage); !how.empty())
        ++misread[std::string("UTF-8 ") + placing.what];
    }
    const std::string bytes = DamagedInAByte(line, random, i % 3);
    if (bytes.empty()) continue;
    ++damages;
    untold += MisreadWhere(kPlacings[0], bytes, "", true, utf8, utf8) != "told damaged";
  }
  // Where a name may read otherwise or be told at all, at most so many of
  // the 4,000 (names of any kanji of either level, as no summary file
  // holds them): a line of the code page beside lines of UTF-8 one, at a
  // seam none; a line of UTF-8 there, where a change of code costs about a
  // common kanji, about one in two hundred, between two lines of the code
  // page one in a hundred, first of its part one; a line of the code page
  // between lines of UTF-8 is told where UTF-8 damaged in a byte is as
  // likely (a name of one kanji is a kanji of UTF-8 without a byte), one
  // and a half in a hundred; nowhere else.
  const std::map<std::string, int> most = {{"UTF-8 after the other", 18},
                                           {"UTF-8 before the other", 18},
                                           {"UTF-8 between the other", 49},
                                           {"UTF-8 first of its part", 1},
                                           {"code page after the other", 1},
                                           {"code page before the other", 1},
                                           {"code page between the other", 2},
                                           {"code page between the other, told", 60}};
  for (const auto& [where, count] : misread) {
    const auto allowed = most.find(where);
    EXPECT_LE(count, allowed == most.end() ? 0 : allowed->second) << where;
  }
  EXPECT_LE(untold, damages * 3 / 1000) << untold << " of " << damages << " damaged lines read";
}

// A file is most often of one code: a line of UTF-8 with little beyond
// ASCII among lines of UTF-8, first in a file of UTF-8 or after a line that
// reads alike, reads in UTF-8 though the code page reads its bytes as a
// kanji or two, and so do the trade's names alone in a file; a file with
// the mark starts in UTF-8, and a part of the code page joined after a part
// with the mark reads in the code page; a text in the code page alone in
// its file is never told; and a line as long as a file reads as a line of
// UTF-8, or damaged is told, whatever its cost.
TEST(Cp932, LinesOfAFileOfOneCodeReadInIt) {
  const std::string sink = "1F,洋風大便器,0,,2,2";
  const std::string basin = "1F,洗面器,0,,3,3";
  std::string names;
  while (names.size() < 420000) names += "洋風大便器,洗面器,三相400V(P4),弁A,";
  std::string damagedNames = names;
  damagedNames[damagedNames.find("\xE6\xB4\x8B", 200000)] = 'x';
  // A file that a spreadsheet or an editor saves in UTF-8 without the mark,
  // with CR LF.
  const char* const rows[] = {"階,名称,種別,口径,数量,合計", "1F,A→B,0,,2,2",  "1F,AHU‐A,0,,1,1", "1F,PS↑B,0,,1,1",
                              "1F,It’s,0,,1,1",         "1F,A‐B‐C,0,,1,1", "1F,AΒΟB,0,,1,1", "1F,从A,0,,1,1",
                              "1F,予備S,0,,2,2",          "1F,20°C,0,,1,1", "1F,m²,0,,1,1"};
  std::string spreadsheet;
  std::string spreadsheetText;
  for (const char* row : rows) spreadsheet += row + std::string("\r\n"), spreadsheetText += row + std::string("\n");
  const DecodedFile cases[] = {
      {"an arrow", sink + "\n1F,A→B,0,,2,2\n" + basin, TextFileCoding::Utf8, sink + "\n1F,A→B,0,,2,2\n" + basin, {}},
      {"a hyphen", sink + "\n1F,AHU‐A,0,,2,2\n" + basin, TextFileCoding::Utf8, sink + "\n1F,AHU‐A,0,,2,2\n" + basin, {}},
      {"an arrow up", sink + "\nPS↑B\n" + basin, TextFileCoding::Utf8, sink + "\nPS↑B\n" + basin, {}},
      {"an apostrophe", sink + "\nIt’s\n" + basin, TextFileCoding::Utf8, sink + "\nIt’s\n" + basin, {}},
      {"two hyphens", sink + "\nA‐B‐C\n" + basin, TextFileCoding::Utf8, sink + "\nA‐B‐C\n" + basin, {}},
      {"Greek capitals", sink + "\nAΒΟB\n" + basin, TextFileCoding::Utf8, sink + "\nAΒΟB\n" + basin, {}},
      {"a kanji the code page lacks", sink + "\n从A\n" + basin, TextFileCoding::Utf8, sink + "\n从A\n" + basin, {}},
      {"a trade name first", "1F,予備S,0,,2,2\n" + basin, TextFileCoding::Utf8, "1F,予備S,0,,2,2\n" + basin, {}},
      {"lines alike after arrows", "1F,A→B→C,0,,1,1\n1F,20°C,0,,1,1\n1F,m²,0,,1,1\n", TextFileCoding::Utf8,
       "1F,A→B→C,0,,1,1\n1F,20°C,0,,1,1\n1F,m²,0,,1,1\n", {}},
      {"a spreadsheet's file", spreadsheet, TextFileCoding::Utf8, spreadsheetText, {}},
      {"a line after the mark", "\xEF\xBB\xBF" "1F,。Зa,0,,2,2", TextFileCoding::Utf8, "1F,。Зa,0,,2,2", {}},
      {"the code page after a part with the mark",
       "\xEF\xBB\xBF" + sink + "\r\n" + Utf8ToCp932("1F,閾値,0,,2,2\r\n" + basin), TextFileCoding::Mixed,
       sink + "\n1F,閾値,0,,2,2\n" + basin, {}},
      {"a text in the code page alone", Utf8ToCp932("1F,A∪ЪB,0,,2,2"), TextFileCoding::CodePage, "1F,A∪ЪB,0,,2,2", {}},
      {"one long line of UTF-8", names, TextFileCoding::Utf8, names, {}},
      {"one long line of UTF-8 damaged", damagedNames, TextFileCoding::Neither, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text;
    std::vector<std::size_t> unreadable;
    EXPECT_EQ(DecodeTextFile(c.bytes, text, &unreadable), c.coding);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(unreadable, c.unreadable);
  }
  // The trade's names alone in a file of UTF-8, as its first line and as
  // its last.
  for (const char* name : {"予備S", "弁A", "動力P", "三相400V(P4)", "AHU‐A", "A→B"}) {
    const std::string line = "1F," + std::string(name) + ",0,,2,2";
    SCOPED_TRACE(line);
    std::string text;
    for (const std::string& file : {line, line + "\n" + basin, basin + "\n" + line}) {
      EXPECT_EQ(DecodeTextFile(file, text), TextFileCoding::Utf8);
      EXPECT_EQ(text, file);
    }
  }
}

// Every character of the code page but the user-defined ones (symbols,
// kana, kanji of both levels, NEC and IBM specials), each in a line with a
// letter, a digit or a mark after it, reads as written among lines of its
// own code and first or last of a file of them, in UTF-8 and in the code
// page alike, whatever the other code makes of its bytes.
TEST(Cp932, EveryCharacterReadsInTheCodeOfTheLinesAroundIt) {
  std::vector<std::string> characters;
  for (int lead = 0x81; lead <= 0xFC; ++lead)
    for (int trail = 0x40; trail <= 0xFC && (lead <= 0x9F || lead >= 0xE0) && (lead < 0xF0 || lead > 0xF9); ++trail)
      if (const std::string c = Cp932ToUtf8(Bytes({lead, trail})); !c.empty() && Utf8ToCp932(c) == Bytes({lead, trail})) {
        std::size_t end = 0;
        if (NextUtf8CodePoint(c, end) != 0xFFFFFFFF && end == c.size()) characters.push_back(c);
      }
  ASSERT_GT(characters.size(), 7000u);
  const char* const after[] = {"A", "1", "a", "_", "@", "[", "~", "Z", "(", "-"};
  const std::string own[] = {"1F,洋風大便器,0,,2,2", "1F,洗面器,0,,3,3"};
  std::vector<std::string> misread;
  std::string read;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const std::string line = "1F," + std::string(i % 2 ? "AHU" : "") + characters[i] + after[i / 2 % 10] + ",0,,2,2";
    for (const bool utf8 : {true, false}) {
      const auto bytes = [&](const std::string& text) { return utf8 ? text : Utf8ToCp932(text); };
      const std::string files[] = {bytes(own[0] + "\r\n" + line + "\r\n" + own[1]),
                                   bytes(line + "\r\n" + own[0] + "\r\n" + own[1]),
                                   bytes(own[0] + "\r\n" + own[1] + "\r\n" + line)};
      const std::string texts[] = {own[0] + "\n" + line + "\n" + own[1], line + "\n" + own[0] + "\n" + own[1],
                                   own[0] + "\n" + own[1] + "\n" + line};
      for (std::size_t k = 0; k < std::size(files); ++k)
        if (DecodeTextFile(files[k], read); read != texts[k])
          misread.push_back(line + (utf8 ? " in UTF-8" : " in the code page") + " as line " + std::to_string(k));
    }
  }
  EXPECT_EQ(misread, std::vector<std::string>{});
}
