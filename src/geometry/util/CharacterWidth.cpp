/*
 * Converts texts between full-width and half-width forms and between hiragana and katakana, one
 * character at a time, leaving out characters the caller excepts. Most conversions split the UTF-8
 * source into views and pass each through either a position table or a code point shift;
 * half-width kana need their own loop, because a sound mark joins the kana before it.
 * ConvertCharactersByMode picks a conversion by number, and the same numbers select the display
 * names and the characters offered as exceptions. Tables are built on first use and view string
 * literals, which keeps their keys valid for the whole run.
 */
#include "geometry/util/CharacterWidth.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

#include "geometry/util/DigitWidth.h"
#include "platform/Cp932.h"

namespace {

using Chars = std::vector<std::string_view>;

/// The characters of a UTF-8 text as views into it (an invalid byte is a
/// character of its own).
Chars SplitChars(std::string_view text) {
  // The views borrow the bytes of the text, so the caller must keep it alive and unchanged while
  // using them.
  Chars chars;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    NextUtf8CodePoint(text, pos);
    chars.push_back(text.substr(start, pos - start));
  }
  return chars;
}

// Compares whole entries with one character, so an entry holding several characters, such as "AB",
// excepts neither of them.
bool IsException(std::string_view c, const std::vector<std::string>& exceptions) {
  return std::find(exceptions.begin(), exceptions.end(), c) != exceptions.end();
}

/// A list of characters and the first position of each.
class IndexedChars {
 public:
  // emplace leaves an existing key alone, which is what keeps the first position of a repeated
  // character. The keys are views, so the text they were split from must outlive this object.
  explicit IndexedChars(Chars chars) : chars_(std::move(chars)) {
    for (std::size_t i = 0; i < chars_.size(); ++i) first_.emplace(chars_[i], static_cast<int>(i));
  }
  /// The first position of `c`, or -1.
  int Find(std::string_view c) const {
    const auto it = first_.find(c);
    return it == first_.end() ? -1 : it->second;
  }

 private:
  Chars chars_;
  std::unordered_map<std::string_view, int> first_;
};

// The lists of the dialog and the tables of the conversions.
constexpr std::string_view kKatakanaList =
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲンァィゥェォャュョッ、"
    "。ー「」ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ";
// Serves only as the list offered for mode 8. The conversion itself shifts code points and so also
// takes kana not listed here, such as ゐ.
constexpr std::string_view kHiraganaList =
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをんぁぃぅぇぉゃゅょっ、"
    "。ー「」がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ";
/// Positions 0 to 59 are kana and signs; 60 is ﾞ, 61 is ﾟ.
constexpr std::string_view kHalfKanaList =
    "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝｧｨｩｪｫｬｭｮｯ､｡ｰ｢｣ﾞﾟ";
// Both are positions in kHalfKanaList. kKatakanaList runs parallel only up to position 59 and
// holds ガ and ギ at 60 and 61, so the marks must be dealt with before that list is indexed.
constexpr int kVoicedMark = 60;
constexpr int kSemiVoicedMark = 61;

// In this file the digit lists serve only OfferedExceptionCharacters, while the alphabet and
// symbol lists also build conversion tables.
constexpr std::string_view kFullDigits = "０１２３４５６７８９．，－＋";
constexpr std::string_view kHalfDigits = "0123456789.,-+";
constexpr std::string_view kFullAlphabet =
    "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ";
constexpr std::string_view kHalfAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// The two symbol lists pair up by position, so an insertion must go into both at the same place.
// The half-width period stands twice, opposite ． and 。: both become a period, but a period turns
// back into ． because the first position wins.
constexpr std::string_view kFullSymbols = "！”＃＄％＆’（）＊＋，－．／：；＜＝＞？＠［￥］＾＿‘｛｜｝～。・「」";
constexpr std::string_view kHalfSymbols = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~.･｢｣";

/// Full-width katakana to half-width kana, first match wins.
constexpr std::array<std::pair<std::string_view, std::string_view>, 89> kKatakanaToHalf = {{
    {"ァ", "ｧ"},  {"ア", "ｱ"},  {"ィ", "ｨ"},  {"イ", "ｲ"},  {"ゥ", "ｩ"},  {"ウ", "ｳ"},  {"ェ", "ｪ"},  {"エ", "ｴ"},
    {"ォ", "ｫ"},  {"オ", "ｵ"},  {"カ", "ｶ"},  {"ガ", "ｶﾞ"}, {"キ", "ｷ"},  {"ギ", "ｷﾞ"}, {"ク", "ｸ"},  {"グ", "ｸﾞ"},
    {"ケ", "ｹ"},  {"ゲ", "ｹﾞ"}, {"コ", "ｺ"},  {"ゴ", "ｺﾞ"}, {"サ", "ｻ"},  {"ザ", "ｻﾞ"}, {"シ", "ｼ"},  {"ジ", "ｼﾞ"},
    {"ス", "ｽ"},  {"ズ", "ｽﾞ"}, {"セ", "ｾ"},  {"ゼ", "ｾﾞ"}, {"ソ", "ｿ"},  {"ゾ", "ｿﾞ"}, {"タ", "ﾀ"},  {"ダ", "ﾀﾞ"},
    {"チ", "ﾁ"},  {"ヂ", "ﾁﾞ"}, {"ッ", "ｯ"},  {"ツ", "ﾂ"},  {"ヅ", "ﾂﾞ"}, {"テ", "ﾃ"},  {"デ", "ﾃﾞ"}, {"ト", "ﾄ"},
    {"ド", "ﾄﾞ"}, {"ナ", "ﾅ"},  {"ニ", "ﾆ"},  {"ヌ", "ﾇ"},  {"ネ", "ﾈ"},  {"ノ", "ﾉ"},  {"ハ", "ﾊ"},  {"バ", "ﾊﾞ"},
    {"パ", "ﾊﾟ"}, {"ヒ", "ﾋ"},  {"ビ", "ﾋﾞ"}, {"ピ", "ﾋﾟ"}, {"フ", "ﾌ"},  {"ブ", "ﾌﾞ"}, {"プ", "ﾌﾟ"}, {"ヘ", "ﾍ"},
    {"ベ", "ﾍﾞ"}, {"ペ", "ﾍﾟ"}, {"ホ", "ﾎ"},  {"ボ", "ﾎﾞ"}, {"ポ", "ﾎﾟ"}, {"マ", "ﾏ"},  {"ミ", "ﾐ"},  {"ム", "ﾑ"},
    {"メ", "ﾒ"},  {"モ", "ﾓ"},  {"ャ", "ｬ"},  {"ヤ", "ﾔ"},  {"ュ", "ｭ"},  {"ユ", "ﾕ"},  {"ョ", "ｮ"},  {"ヨ", "ﾖ"},
    {"ラ", "ﾗ"},  {"リ", "ﾘ"},  {"ル", "ﾙ"},  {"レ", "ﾚ"},  {"ロ", "ﾛ"},  {"ヮ", "ﾜ"},  {"ワ", "ﾜ"},  {"ヰ", "ｲ"},
    {"ヱ", "ｴ"},  {"ヲ", "ｦ"},  {"ン", "ﾝ"},  {"ヴ", "ｳﾞ"}, {"ヵ", "ｶ"},  {"ヶ", "ｹ"},  {"「", "｢"},  {"」", "｣"},
    {"ー", "ｰ"},
}};

/// The half-width kana that have a voiced or semi-voiced katakana, and
/// those katakana.
constexpr std::string_view kVoicedKana = "ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎｳ";
constexpr std::string_view kVoicedKatakana = "ガギグゲゴザジズゼゾダヂヅデドバビブベボヴ";
constexpr std::string_view kSemiVoicedKana = "ﾊﾋﾌﾍﾎ";
constexpr std::string_view kSemiVoicedKatakana = "パピプペポ";
constexpr std::string_view kFullVoicedMark = "゛";
constexpr std::string_view kFullSemiVoicedMark = "゜";

/// Two sides of a table, character by character.
struct CharTable {
  IndexedChars from;
  Chars to;
};

// Both texts must hold the same number of characters, as a position found in one is used unchecked
// in the other. Each target is a single character here; longer ones need a table built by hand.
CharTable MakeTable(std::string_view from, std::string_view to) {
  return {IndexedChars(SplitChars(from)), SplitChars(to)};
}

/// Each character not excepted goes through `map`.
template <class Map>
int ConvertEach(std::string_view source, const std::vector<std::string>& exceptions, std::string& result, Map map) {
  // The output is collected apart and assigned at the end, whether or not anything changed. The
  // source must not be a view into result, since the comparison still reads it after the
  // assignment. Returns 1 for a changed text and 0 for an equal one.
  std::string out;
  for (std::string_view c : SplitChars(source)) out += IsException(c, exceptions) ? std::string(c) : map(c);
  result = std::move(out);
  return result != source ? 1 : 0;
}

/// Each character found on the `from` side (first position) becomes the
/// character at the same position on the `to` side; exceptions and
/// characters not in the table are copied.
int ConvertByTable(std::string_view source, const std::vector<std::string>& exceptions, std::string& result,
                   const CharTable& table) {
  return ConvertEach(source, exceptions, result, [&table](std::string_view c) {
    const int at = table.from.Find(c);
    return std::string(at < 0 ? c : table.to[static_cast<std::size_t>(at)]);
  });
}

/// The character `c` shifted by `delta` code points when it lies in
/// [first, last]; unchanged otherwise.
std::string ShiftIfIn(std::string_view c, char32_t first, char32_t last, char32_t delta, bool down) {
  std::size_t pos = 0;
  const char32_t cp = NextUtf8CodePoint(c, pos);
  // The size check leaves anything longer than one character alone. An invalid byte decodes to
  // 0xFFFFFFFF, which lies above the range, so it is copied as it stands.
  if (cp < first || cp > last || pos != c.size()) return std::string(c);
  std::string out;
  AppendUtf8(out, down ? cp - delta : cp + delta);
  return out;
}

// For example あ is U+3042, and adding 0x60 gives U+30A2, ア.
constexpr char32_t kKanaDistance = 0x60;  // ア − あ

std::string KatakanaOf(std::string_view c) {
  // Two ranges are needed because the sound marks ゛ and ゜ lie between them and must not be
  // shifted. A shift never yields the same character, so an unchanged result means that the first
  // range did not apply.
  std::string out = ShiftIfIn(c, U'ぁ', U'ゔ', kKanaDistance, false);
  return out != c ? out : ShiftIfIn(c, U'ゝ', U'ゞ', kKanaDistance, false);
}

std::string HiraganaOf(std::string_view c) {
  // The range ends at ン, so ヴ stays katakana although KatakanaOf turns ゔ into it. The long mark ー
  // is in neither range and stays too.
  std::string out = ShiftIfIn(c, U'ァ', U'ン', kKanaDistance, true);
  return out != c ? out : ShiftIfIn(c, U'ヽ', U'ヾ', kKanaDistance, true);
}

std::string MapEach(std::string_view text, std::string (*map)(std::string_view)) {
  std::string out;
  for (std::string_view c : SplitChars(text)) out += map(c);
  return out;
}

/// The full-width form of half-width kana `kana` with the mark at list
/// position `mark`.
std::string WithMark(std::string_view kana, std::string_view base, int mark) {
  // Any position other than the voiced one is taken as semi-voiced, so callers must pass one of
  // the two marks. ｶ with ﾞ is found and gives ガ; ｱ with ﾞ is not and gives ア゛.
  const bool voiced = mark == kVoicedMark;
  static const CharTable voicedTable = MakeTable(kVoicedKana, kVoicedKatakana);
  static const CharTable semiTable = MakeTable(kSemiVoicedKana, kSemiVoicedKatakana);
  const CharTable& table = voiced ? voicedTable : semiTable;
  const int at = table.from.Find(kana);
  if (at >= 0) return std::string(table.to[static_cast<std::size_t>(at)]);
  // Katakana has no such form: the kana and the full-width mark, so that
  // nothing of the text is lost.
  return std::string(base) + std::string(voiced ? kFullVoicedMark : kFullSemiVoicedMark);
}

}  // namespace

int KatakanaToHalfWidth(std::string_view source, const std::vector<std::string>& exceptions, std::string& result) {
  // The pairs are added one by one because a half-width side may be two characters: ガ becomes ｶﾞ,
  // which MakeTable would split into two entries and so shift all later positions.
  static const CharTable table = [] {
    Chars full, half;
    for (const auto& [f, h] : kKatakanaToHalf) {
      full.push_back(f);
      half.push_back(h);
    }
    return CharTable{IndexedChars(std::move(full)), std::move(half)};
  }();
  return ConvertByTable(source, exceptions, result, table);
}

int HalfWidthKanaToFullWidth(std::string_view source, const std::vector<std::string>& exceptions,
                             std::string& result) {
  static const IndexedChars halfKana(SplitChars(kHalfKanaList));
  static const Chars katakana = SplitChars(kKatakanaList);
  const Chars chars = SplitChars(source);
  std::string out;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const std::string_view c = chars[i];
    const int p = halfKana.Find(c);
    // Looks one character ahead; -1 stands for the end of the text as well as for a character
    // outside the list. For "ｶﾞ", p is 5 and q is 60, so both characters become the single ガ and
    // the loop skips the mark.
    const int q = i + 1 < chars.size() ? halfKana.Find(chars[i + 1]) : -1;
    const bool markFollows = p >= 0 && p < kVoicedMark && (q == kVoicedMark || q == kSemiVoicedMark);
    if (IsException(c, exceptions)) {
      // A kana kept as it is keeps its mark.
      out += c;
      if (markFollows) out += chars[++i];
    } else if (p < 0) {
      out += c;
    } else if (p == kVoicedMark || p == kSemiVoicedMark) {
      // A mark gets here only when no half-width kana before it has taken it, as at the start of a
      // text or the second mark of "ｶﾞﾞ", which gives ガ゛.
      out += p == kVoicedMark ? kFullVoicedMark : kFullSemiVoicedMark;
    } else if (markFollows) {
      out += WithMark(c, katakana[static_cast<std::size_t>(p)], q);
      ++i;
    } else {
      out += katakana[static_cast<std::size_t>(p)];
    }
  }
  result = std::move(out);
  return result != source ? 1 : 0;
}

int AlphabetToHalfWidth(std::string_view source, const std::vector<std::string>& exceptions, std::string& result) {
  static const CharTable table = MakeTable(kFullAlphabet, kHalfAlphabet);
  return ConvertByTable(source, exceptions, result, table);
}

int AlphabetToFullWidth(std::string_view source, const std::vector<std::string>& exceptions, std::string& result) {
  static const CharTable table = MakeTable(kHalfAlphabet, kFullAlphabet);
  return ConvertByTable(source, exceptions, result, table);
}

int SymbolsToHalfWidth(std::string_view source, const std::vector<std::string>& exceptions, std::string& result) {
  static const CharTable table = MakeTable(kFullSymbols, kHalfSymbols);
  return ConvertByTable(source, exceptions, result, table);
}

int SymbolsToFullWidth(std::string_view source, const std::vector<std::string>& exceptions, std::string& result) {
  static const CharTable table = MakeTable(kHalfSymbols, kFullSymbols);
  return ConvertByTable(source, exceptions, result, table);
}

int HiraganaToKatakana(std::string_view source, const std::vector<std::string>& exceptions, std::string& result) {
  // No table is needed, because the two kana blocks run parallel at a fixed distance.
  return ConvertEach(source, exceptions, result, KatakanaOf);
}

int KatakanaToHiragana(std::string_view source, const std::vector<std::string>& exceptions, std::string& result) {
  return ConvertEach(source, exceptions, result, HiraganaOf);
}

std::string MapToKatakana(std::string_view text) { return MapEach(text, KatakanaOf); }

std::string MapToHiragana(std::string_view text) { return MapEach(text, HiraganaOf); }

int ConvertCharactersByMode(int mode, std::string_view source, const std::vector<std::string>& exceptions,
                            std::string& result) {
  using Conversion = int (*)(std::string_view, const std::vector<std::string>&, std::string&);
  // The position in this array is the mode number. kNames and the switch in
  // OfferedExceptionCharacters follow the same numbering, so all three must change together.
  static constexpr std::array<Conversion, kCharacterConversionModes> kConversions = {
      DigitsToHalfWidth,   DigitsToFullWidth,   KatakanaToHalfWidth, HalfWidthKanaToFullWidth, AlphabetToHalfWidth,
      AlphabetToFullWidth, SymbolsToHalfWidth, SymbolsToFullWidth,  HiraganaToKatakana,       KatakanaToHiragana};
  // An unknown mode returns -1 and leaves result untouched, which sets it apart from the 0 of an
  // unchanged text.
  if (mode < 0 || mode >= kCharacterConversionModes) return -1;
  return kConversions[static_cast<std::size_t>(mode)](source, exceptions, result);
}

std::string_view CharacterConversionName(int mode) {
  static constexpr std::array<std::string_view, kCharacterConversionModes> kNames = {
      "全角数値 → 半角数値",   "半角数値 → 全角数値", "全角カナ → 半角ｶﾅ",   "半角ｶﾅ　 → 全角カナ",
      "全角ＡＢＣ → 半角ABC", "半角ABC　 → 全角ＡＢＣ", "全角記号 → 半角記号", "半角記号 → 全角記号",
      "ひらがな → カタカナ",   "カタカナ → ひらがな"};
  if (mode < 0 || mode >= kCharacterConversionModes) return {};
  return kNames[static_cast<std::size_t>(mode)];
}

std::vector<std::string> OfferedExceptionCharacters(int mode) {
  std::string_view list;
  // Each mode offers characters of the side it converts from, which is why modes 2 and 9, both
  // starting from full-width katakana, share a list. An unknown mode offers nothing.
  switch (mode) {
    case 0: list = kFullDigits; break;
    case 1: list = kHalfDigits; break;
    case 2: case 9: list = kKatakanaList; break;
    case 3: list = kHalfKanaList; break;
    case 4: list = kFullAlphabet; break;
    case 5: list = kHalfAlphabet; break;
    case 6: list = kFullSymbols; break;
    case 7: list = kHalfSymbols; break;
    case 8: list = kHiraganaList; break;
    default: return {};
  }
  std::vector<std::string> items;
  for (std::string_view c : SplitChars(list))
    // The slash is converted by mode 7 but not offered as an exception.
    if (!(mode == 7 && c == "/")) items.emplace_back(c);
  return items;
}

std::string FirstCharacter(std::string_view text) {
  // For an empty text pos stays 0 and the result is empty; otherwise decoding moves pos just past
  // the first character, whatever its length in bytes.
  std::size_t pos = 0;
  if (!text.empty()) NextUtf8CodePoint(text, pos);
  return std::string(text.substr(0, pos));
}
