#include "geometry/text/TextHelpers.h"

#include <array>

#include "platform/Cp932.h"

namespace {

constexpr char32_t kMiddleDot = 0x30FB;          // ・
constexpr char32_t kHalfWidthMiddleDot = 0xFF65;  // ･
constexpr char32_t kVoicedMark = 0xFF9E;          // ﾞ
constexpr char32_t kSemiVoicedMark = 0xFF9F;      // ﾟ

// Full-width forms of U+FF61..U+FF9F (half-width punctuation, katakana and
// the two sound marks), in code order.
constexpr std::array<char32_t, 0x3F> kKanaToFullWidth = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB,  // ｡ ｢ ｣ ､ ･
    0x30F2,                                  // ｦ
    0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9,  // ｧ ｨ ｩ ｪ ｫ
    0x30E3, 0x30E5, 0x30E7, 0x30C3,          // ｬ ｭ ｮ ｯ
    0x30FC,                                  // ｰ
    0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA,  // ｱ ｲ ｳ ｴ ｵ
    0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3,  // ｶ ｷ ｸ ｹ ｺ
    0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD,  // ｻ ｼ ｽ ｾ ｿ
    0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8,  // ﾀ ﾁ ﾂ ﾃ ﾄ
    0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE,  // ﾅ ﾆ ﾇ ﾈ ﾉ
    0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB,  // ﾊ ﾋ ﾌ ﾍ ﾎ
    0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2,  // ﾏ ﾐ ﾑ ﾒ ﾓ
    0x30E4, 0x30E6, 0x30E8,                  // ﾔ ﾕ ﾖ
    0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED,  // ﾗ ﾘ ﾙ ﾚ ﾛ
    0x30EF, 0x30F3,                          // ﾜ ﾝ
    0x309B, 0x309C,                          // ﾞ ﾟ
};

// The full-width kana that a voiced (or semi-voiced) mark turns into one
// character, or 0 when the pair stays two characters.  Only compositions
// that code page 932 can hold are made (no ヷ or ヺ), so a converted text
// always survives a save.
char32_t Compose(char32_t fullKana, char32_t mark) {
  // カ キ ク ケ コ サ シ ス セ ソ タ チ ツ テ ト ハ ヒ フ ヘ ホ: the voiced form
  // is the next code point, the semi-voiced form of ハ..ホ the one after.
  static constexpr char32_t kVoiceable[] = {0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7,
                                            0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6,
                                            0x30C8, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB};
  bool haRow = fullKana >= 0x30CF && fullKana <= 0x30DB;
  if (mark == kVoicedMark) {
    if (fullKana == 0x30A6) return 0x30F4;  // ウ -> ヴ
    for (char32_t k : kVoiceable)
      if (k == fullKana) return fullKana + 1;
    return 0;
  }
  if (mark == kSemiVoicedMark && haRow) {
    for (char32_t k : kVoiceable)
      if (k == fullKana) return fullKana + 2;
  }
  return 0;
}

}  // namespace

std::u32string ToCodePoints(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t c = NextUtf8CodePoint(utf8, pos);
    out.push_back(c == 0xFFFFFFFF ? char32_t{0xFFFD} : c);
  }
  return out;
}

std::string FromCodePoints(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

std::string SplitBasePointSuffix(std::string_view text, int& code) {
  std::u32string cps = ToCodePoints(text);
  std::size_t n = cps.size();
  if (n < 2 || cps[n - 2] != U'^') return std::string(text);
  char32_t last = cps[n - 1];
  if (last >= U'1' && last <= U'9') {
    code = static_cast<int>(last - U'0');
    return FromCodePoints(std::u32string_view(cps).substr(0, n - 2));
  }
  code = 0;
  return std::string(text);
}

namespace {

/// The code points of the text before its trailing middle dots.
std::size_t EndBeforeTrailingMiddleDots(const std::u32string& cps) {
  std::size_t n = cps.size();
  while (n > 0 && (cps[n - 1] == kMiddleDot || cps[n - 1] == kHalfWidthMiddleDot)) --n;
  return n;
}

/// Characters among the first `n` code points; the tag of a duplicate code
/// is part of the character before it.
int CountCharacters(const std::u32string& cps, std::size_t n) {
  int count = 0;
  for (std::size_t i = 0; i < n; ++i)
    if (!IsCp932DuplicateTag(cps[i])) ++count;
  return count;
}

}  // namespace

int CountWithoutTrailingMiddleDots(std::string_view text) {
  const std::u32string cps = ToCodePoints(text);
  return CountCharacters(cps, EndBeforeTrailingMiddleDots(cps));
}

std::string StripTrailingMiddleDots(std::string_view text, int& count) {
  const std::u32string cps = ToCodePoints(text);
  const std::size_t end = EndBeforeTrailingMiddleDots(cps);
  const int n = CountCharacters(cps, end);
  if (n >= 2) {
    count = n;
    return FromCodePoints(std::u32string_view(cps).substr(0, end));
  }
  count = 0;
  return std::string(text);
}

char32_t ToFullWidthChar(char32_t c) {
  if (c == U' ') return 0x3000;
  if (c >= 0x21 && c <= 0x7E) return c - 0x21 + 0xFF01;
  if (c >= 0xFF61 && c <= 0xFF9F) return kKanaToFullWidth[c - 0xFF61];
  return c;
}

std::string ToFullWidthText(std::string_view text) {
  std::u32string cps = ToCodePoints(text);
  std::u32string out;
  out.reserve(cps.size());
  for (std::size_t i = 0; i < cps.size(); ++i) {
    char32_t full = ToFullWidthChar(cps[i]);
    if (cps[i] >= 0xFF61 && cps[i] <= 0xFF9F && i + 1 < cps.size()) {
      if (char32_t composed = Compose(full, cps[i + 1])) {
        out.push_back(composed);
        ++i;
        continue;
      }
    }
    out.push_back(full);
  }
  return FromCodePoints(out);
}
