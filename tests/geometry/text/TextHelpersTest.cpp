/*
 * Checks two text helpers that shorten a label from its end and one that widens half-width text.
 * The first two hand back the text and write a number through a reference, so their tests seed
 * that number to tell "left alone" from "written". The widening tests sweep whole character ranges
 * one code point at a time, then try the sound marks that join two characters into one.
 */
#include "geometry/text/TextHelpers.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Cp932.h"

namespace {

TEST(SplitBasePointSuffix, TakesATrailingDigit) {
  struct Case {
    const char* text;
    // Seeds the in/out code. "PUMP^0" turns 7 into 0 with the text kept whole, while "5" and
    // "PUMP5" have no caret before the last character and leave the seed as it was.
    int codeBefore;
    const char* result;
    int code;
  };
  const Case cases[] = {
      {"PUMP^5", 0, "PUMP", 5}, {"PUMP^0", 7, "PUMP^0", 0}, {"PUMP^x", 7, "PUMP^x", 0},
      {"5", 7, "5", 7},         {"", 7, "", 7},             {"^9", 0, "", 9},
      {"ポンプ^1", 0, "ポンプ", 1}, {"PUMP5", 3, "PUMP5", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    int code = c.codeBefore;
    EXPECT_EQ(SplitBasePointSuffix(c.text, code), c.result);
    EXPECT_EQ(code, c.code);
  }
}

// Half-width dots count as well, and only the run at the end goes: "・A・" keeps its first dot.
// "A・・" would leave one character, so the text stays whole and the count is 0, not 1.
TEST(MiddleDots, AreStrippedWhenTwoCharactersRemain) {
  struct Case {
    const char* text;
    int without;
    const char* result;
    int count;
  };
  const Case cases[] = {
      {"配管・・・", 2, "配管", 2}, {"A・・", 1, "A・・", 0}, {"ABC", 3, "ABC", 3},
      {"AB･・･", 2, "AB", 2},      {"", 0, "", 0},          {"・A・", 2, "・A", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CountWithoutTrailingMiddleDots(c.text), c.without);
    int count = -1;
    EXPECT_EQ(StripTrailingMiddleDots(c.text, count), c.result);
    EXPECT_EQ(count, c.count);
  }
  // A character read from a duplicate code counts once.
  const Case fileCases[] = {
      {"\x87\x90\x81\x45\x81\x45", 1, "\x87\x90\x81\x45\x81\x45", 0},
      {"\x87\x90\xED\x40\x81\x45", 2, "\x87\x90\xED\x40", 2},
  };
  for (const auto& c : fileCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CountWithoutTrailingMiddleDots(Cp932ToUtf8(c.text)), c.without);
    int count = -1;
    // Going back to bytes also pins that the duplicate code itself returns, not another code for
    // the same character.
    EXPECT_EQ(Utf8ToCp932(StripTrailingMiddleDots(Cp932ToUtf8(c.text), count)), c.result);
    EXPECT_EQ(count, c.count);
  }
}

TEST(ToFullWidthText, MapsEveryAsciiCharacter) {
  // Space is left out because it becomes U+3000; the fixed offset holds from 0x21 on, such as 0x41
  // to 0xFF21.
  for (char32_t c = 0x21; c <= 0x7E; ++c) {
    std::string in(1, static_cast<char>(c));
    std::u32string out = ToCodePoints(ToFullWidthText(in));
    ASSERT_EQ(out.size(), 1u) << in;
    EXPECT_EQ(out[0], c + 0xFEE0) << in;
  }
  EXPECT_EQ(ToFullWidthText(" "), "\u3000");
  EXPECT_EQ(ToFullWidthText(""), "");
  EXPECT_EQ(ToFullWidthText("Pipe 50A 日本"), "Ｐｉｐｅ\u3000５０Ａ\u3000日本");
  EXPECT_EQ(ToFullWidthText("\t\n"), "\t\n");
}

TEST(ToFullWidthText, MapsEveryHalfWidthKana) {
  // U+FF61 to U+FF9F one by one, so no mark composes with a neighbour.
  const std::u32string expected =
      U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
  // 0xFF9F - 0xFF61 + 1 is 0x3F, so the index in the loop below stays inside the table.
  ASSERT_EQ(expected.size(), 0x3Fu);
  for (char32_t c = 0xFF61; c <= 0xFF9F; ++c) {
    std::u32string out = ToCodePoints(ToFullWidthText(FromCodePoints(std::u32string(1, c))));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], expected[c - 0xFF61]) << std::hex << static_cast<unsigned>(c);
  }
}

// A mark joins only the kana directly before it. Without a partner that has a composed form it
// becomes a full-width mark of its own, as does a mark that opens the text.
TEST(ToFullWidthText, ComposesSoundMarks) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞ", "ガギグゲゴザジズゼゾダヂヅデド"},
      {"ﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ", "バビブベボパピプペポ"},
      {"ｳﾞ", "ヴ"},
      // No precomposed form in code page 932, or none at all: two characters.
      {"ﾜﾞｦﾞ", "ワ゛ヲ゛"},
      {"ｱﾞｶﾟﾂﾟ", "ア゛カ゜ツ゜"},
      {"ﾞﾊﾟ", "゛パ"},
      {"ｯﾄﾞ", "ッド"},
      {"ﾀﾞｸﾄ 300x200", "ダクト\u3000３００ｘ２００"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(ToFullWidthText(c.in), c.out);
  }
}

}  // namespace
