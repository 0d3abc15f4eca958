// The ten half-width and full-width conversions: both directions, their
// exceptions, voiced kana, and that everything they write is saved as it is
// shown.
#include "geometry/util/CharacterWidth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Cp932.h"

namespace {

struct Case {
  const char* name;
  int mode;
  std::string source;
  // Characters to leave as they are, one to an entry.
  std::vector<std::string> exceptions;
  // Also decides the expected return value, which is 1 when this differs from the source and 0
  // otherwise.
  std::string expected;
};

TEST(CharacterWidth, ModesConvertTheirCharactersAndKeepExceptions) {
  // Where two full-width characters share a half-width one, the way back has to choose: mode 6
  // turns both ． and 。 into ".", and mode 7 turns "." into ．. An excepted kana takes its sound
  // mark with it, so ｶﾞ stays whole when ｶ is excepted.
  const Case cases[] = {
      {"digits to half", 0, "１２．５", {}, "12.5"},
      {"digits to half, excepted point", 0, "１２．５", {"．"}, "12．5"},
      {"digits to half, letters pass", 0, "２０Ａ", {}, "20Ａ"},
      {"digits to full, comma and point kept", 1, "1,234.5", {",", "."}, "１,２３４.５"},
      {"katakana to half, voiced", 2, "ガパヴ", {}, "ｶﾞﾊﾟｳﾞ"},
      {"katakana to half, stops stay full", 2, "、。・", {}, "、。・"},
      {"katakana to half, excepted", 2, "カキ", {"キ"}, "ｶキ"},
      {"half kana to full, voiced", 3, "ｶﾞﾊﾟﾃﾞｨ", {}, "ガパディ"},
      {"half kana to full, vu", 3, "ｳﾞｧ", {}, "ヴァ"},
      {"half kana to full, no voiced katakana", 3, "ｱﾞﾏﾟﾜﾞ", {}, "ア゛マ゜ワ゛"},
      {"half kana to full, lone marks", 3, "ﾞﾟA", {}, "゛゜A"},
      {"half kana to full, stops", 3, "､｡ｰ｢｣", {}, "、。ー「」"},
      {"half kana to full, excepted kana keeps its mark", 3, "ｶﾞｷ", {"ｶ"}, "ｶﾞキ"},
      {"alphabet to half", 4, "ＡＢｃ１", {}, "ABc１"},
      {"alphabet to half, excepted", 4, "ＡＢ", {"Ｂ"}, "AＢ"},
      {"alphabet to full", 5, "Ab1", {}, "Ａｂ1"},
      {"symbols to half", 6, "！”’￥～（）", {}, "!\"'\\~()"},
      {"symbols to half, both stops", 6, "．。・「」", {}, "..･｢｣"},
      {"symbols to full, first stop wins", 7, "./･", {}, "．／・"},
      {"symbols to full, excepted", 7, "#%", {"%"}, "＃%"},
      {"hiragana to katakana", 8, "ひらがなー、", {}, "ヒラガナー、"},
      {"hiragana to katakana, excepted", 8, "ひらがな", {"が"}, "ヒラがナ"},
      {"katakana to hiragana", 9, "カタカナヽ", {}, "かたかなゝ"},
      {"katakana to hiragana, no hiragana in the code page", 9, "ヴヵヶ", {}, "ヴヵヶ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The old content must be replaced, even in a case such as "、。・" in mode 2, where nothing
    // changes and the answer is 0.
    std::string result = "stale";
    EXPECT_EQ(ConvertCharactersByMode(c.mode, c.source, c.exceptions, result), c.source != c.expected ? 1 : 0);
    EXPECT_EQ(result, c.expected);
  }
}

TEST(CharacterWidth, UnchangedTextsAnswerZeroAndUnknownModesNothing) {
  for (int mode = 0; mode < kCharacterConversionModes; ++mode) {
    SCOPED_TRACE(mode);
    std::string result = "stale";
    EXPECT_EQ(ConvertCharactersByMode(mode, "", {}, result), 0);
    EXPECT_EQ(result, "");
    EXPECT_EQ(ConvertCharactersByMode(mode, "配管", {}, result), 0);
    EXPECT_EQ(result, "配管");
  }
  // An unknown mode answers -1 and must leave the caller's string alone, whereas an unchanged text
  // answers 0 and is still written to the result.
  std::string result = "kept";
  EXPECT_EQ(ConvertCharactersByMode(10, "１", {}, result), -1);
  EXPECT_EQ(ConvertCharactersByMode(-1, "１", {}, result), -1);
  EXPECT_EQ(result, "kept");
}

std::string Joined(const std::vector<std::string>& chars) {
  std::string text;
  for (const std::string& c : chars) text += c;
  return text;
}

// Ignores the return value, so an unknown mode would give an empty string here.
std::string Converted(int mode, const std::string& text) {
  std::string result;
  ConvertCharactersByMode(mode, text, {}, result);
  return result;
}

TEST(CharacterWidth, OppositeModesRestoreTheOfferedCharacters) {
  // A round trip through the symbols does not restore 。: both stops
  // become "." and "." becomes ．.
  EXPECT_EQ(Converted(7, Converted(6, "。")), "．");
  // Only pairs that lose nothing belong here. Mode 3 followed by 2 is left out: 3 turns ､ into 、,
  // which 2 keeps full-width.
  const struct {
    int there, back;
  } pairs[] = {{0, 1}, {1, 0}, {2, 3}, {4, 5}, {5, 4}, {8, 9}, {9, 8}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.there);
    const std::string offered = Joined(OfferedExceptionCharacters(p.there));
    EXPECT_EQ(Converted(p.back, Converted(p.there, offered)), offered);
  }
  // Holds the two lists to the same order, as each hiragana must convert to the katakana at its
  // own position.
  EXPECT_EQ(Converted(8, Joined(OfferedExceptionCharacters(8))), Joined(OfferedExceptionCharacters(9)));
}

TEST(CharacterWidth, EverythingWrittenSurvivesTheCodePage) {
  // A character the code page cannot hold would come back different or not at all, so equality
  // after the round trip shows that saving keeps it.
  auto survives = [](const std::string& text) { return Cp932ToUtf8(Utf8ToCp932(text)) == text; };
  for (int mode = 0; mode < kCharacterConversionModes; ++mode) {
    SCOPED_TRACE(mode);
    // Both sides are checked, since the offered character and what it converts to can each end up
    // in a saved text.
    for (const std::string& c : OfferedExceptionCharacters(mode)) {
      EXPECT_TRUE(survives(c)) << c;
      EXPECT_TRUE(survives(Converted(mode, c))) << c;
    }
  }
}

TEST(CharacterWidth, DialogListsAndNames) {
  // Indexed by mode, so a new mode needs its size added here, or the loop reads past the end.
  const std::vector<std::size_t> sizes = {14, 14, 85, 62, 52, 52, 36, 35, 85, 85};
  for (int mode = 0; mode < kCharacterConversionModes; ++mode)
    EXPECT_EQ(OfferedExceptionCharacters(mode).size(), sizes[static_cast<std::size_t>(mode)]) << mode;
  const std::vector<std::string> symbols = OfferedExceptionCharacters(7);
  // "." is listed twice because two full-width stops correspond to it.
  EXPECT_EQ(std::count(symbols.begin(), symbols.end(), "."), 2);
  // Missing from the list does not mean unconverted: mode 7 still turns "/" into ／, as the case
  // table above shows.
  EXPECT_EQ(std::count(symbols.begin(), symbols.end(), "/"), 0);
  EXPECT_TRUE(OfferedExceptionCharacters(10).empty());
  EXPECT_EQ(CharacterConversionName(0), "全角数値 → 半角数値");
  EXPECT_EQ(CharacterConversionName(3), "半角ｶﾅ　 → 全角カナ");
  EXPECT_EQ(CharacterConversionName(5), "半角ABC　 → 全角ＡＢＣ");
  EXPECT_EQ(CharacterConversionName(9), "カタカナ → ひらがな");
  EXPECT_EQ(CharacterConversionName(10), "");
  // Returns a whole character, not a byte: ａ takes three bytes in UTF-8.
  EXPECT_EQ(FirstCharacter("ａ comment"), "ａ");
  EXPECT_EQ(FirstCharacter(""), "");
}

}  // namespace
