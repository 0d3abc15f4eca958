#pragma once
/// Small text helpers of text drawing: the base-point suffix, trailing
/// middle dots and the full-width mapping.
///
/// Texts are UTF-8; one character is one code point.

#include <string>
#include <string_view>

/// A text ending in "^1" to "^9" loses those two characters and sets
/// `code` to the digit; one ending in "^" and any other character keeps
/// its characters and sets `code` to 0; any other text leaves `code`
/// unchanged.  Callers set `code` to 0 before the call.
std::string SplitBasePointSuffix(std::string_view text, int& code);

/// Number of characters of the text without its trailing run of middle
/// dots ("・" U+30FB and "･" U+FF65).
int CountWithoutTrailingMiddleDots(std::string_view text);

/// The text without its trailing middle dots when at least two
/// characters remain (count = characters kept); otherwise the text
/// unchanged and count = 0.
std::string StripTrailingMiddleDots(std::string_view text, int& count);

/// The text with its half-width characters mapped to full width: ASCII
/// 0x21-0x7E to U+FF01-U+FF5E, space to U+3000, half-width katakana and
/// punctuation to full-width katakana, a half-width kana followed by a
/// voiced or semi-voiced mark composed into one character.  Other
/// characters are kept.  Empty for an empty text.
std::string ToFullWidthText(std::string_view text);

/// One character mapped to full width as `ToFullWidthText` maps it,
/// without composition.
char32_t ToFullWidthChar(char32_t c);

/// The code points of a UTF-8 text; an invalid byte becomes U+FFFD.
std::u32string ToCodePoints(std::string_view utf8);

/// The UTF-8 form of code points.
std::string FromCodePoints(std::u32string_view text);
