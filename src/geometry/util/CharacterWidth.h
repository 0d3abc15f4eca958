#pragma once
/// The half-width and full-width conversions of the character-width tool:
/// ten modes, each turning one kind of character of a text into its other
/// form.  Every conversion has the form of `DigitsToHalfWidth`
/// (DigitWidth.h), which serves as modes 0 and 1: (source, exceptions,
/// result) → 1 when the result differs from the source, else 0.  A
/// character of the source that equals one of the exception strings is
/// copied unchanged.  Texts are UTF-8; one character is one code point.
///
/// Every character these conversions write is one that code page 932
/// holds, so a converted text is saved as it is shown.

#include <string>
#include <string_view>
#include <vector>

/// The number of modes; a mode is 0 to kCharacterConversionModes - 1.
inline constexpr int kCharacterConversionModes = 10;

/// Mode 2: full-width katakana to half-width kana; a voiced or semi-voiced
/// katakana becomes the kana and its mark (ガ → ｶﾞ).  、 。 ・ stay.
int KatakanaToHalfWidth(std::string_view source, const std::vector<std::string>& exceptions, std::string& result);

/// Mode 3: half-width kana to full-width katakana.  A kana followed by ﾞ
/// or ﾟ becomes the voiced or semi-voiced katakana (ｶﾞ → ガ, ﾊﾟ → パ,
/// ｳﾞ → ヴ); where katakana has no such form the kana is followed by the
/// full-width mark (ｱﾞ → ア゛).  A mark after no kana becomes the
/// full-width mark.  A kana kept as an exception keeps its mark with it.
int HalfWidthKanaToFullWidth(std::string_view source, const std::vector<std::string>& exceptions,
                             std::string& result);

/// Modes 4 and 5: the Latin letters Ａ-Ｚ ａ-ｚ and A-Z a-z.
int AlphabetToHalfWidth(std::string_view source, const std::vector<std::string>& exceptions, std::string& result);
int AlphabetToFullWidth(std::string_view source, const std::vector<std::string>& exceptions, std::string& result);

/// Modes 6 and 7: 36 symbol pairs.  Both ． and 。 become "."; "." becomes
/// ． (the first pair that holds it).
int SymbolsToHalfWidth(std::string_view source, const std::vector<std::string>& exceptions, std::string& result);
int SymbolsToFullWidth(std::string_view source, const std::vector<std::string>& exceptions, std::string& result);

/// Modes 8 and 9: hiragana and katakana of the same sound.
int HiraganaToKatakana(std::string_view source, const std::vector<std::string>& exceptions, std::string& result);
int KatakanaToHiragana(std::string_view source, const std::vector<std::string>& exceptions, std::string& result);

/// Every hiragana of the text as the katakana of the same sound (ぁ-ゔ, ゝ
/// ゞ); every other character is kept.
std::string MapToKatakana(std::string_view text);
/// Every katakana of the text as the hiragana of the same sound (ァ-ン,
/// ヽ ヾ); ヴ ヵ ヶ, whose hiragana code page 932 lacks, and every other
/// character are kept.
std::string MapToHiragana(std::string_view text);

/// Runs the conversion of `mode`; -1 with `result` untouched for a mode
/// outside 0 to 9.
int ConvertCharactersByMode(int mode, std::string_view source, const std::vector<std::string>& exceptions,
                            std::string& result);

/// The text of the mode in the conversion dialog ("全角数値 → 半角数値",
/// ...); "" outside 0 to 9.
std::string_view CharacterConversionName(int mode);

/// The characters the conversion dialog offers as exceptions for the mode,
/// one per item, in order; empty outside 0 to 9.
std::vector<std::string> OfferedExceptionCharacters(int mode);

/// The first character of a text; "" for an empty text.
std::string FirstCharacter(std::string_view text);
