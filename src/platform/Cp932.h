#pragma once
/// Code page 932 (Windows Shift-JIS) at the file boundary.
///
/// Inside the program every text is UTF-8; every file holds code page 932.
/// The conversion is lossless for any byte string read from a file:
/// - a code that Windows would never write (a duplicate of a character that
///   has a preferred code, such as the NEC row 13 or NEC-selected IBM
///   codes) decodes to its character followed by an invisible tag character
///   that remembers which duplicate it was;
/// - a byte that is not part of a valid character decodes to a private-use
///   code point U+F780..U+F7FF that encodes back to that byte.
/// A character that code page 932 cannot hold encodes as "?".

#include <string>
#include <string_view>
#include <vector>

/// Decodes code page 932 bytes into UTF-8.
std::string Cp932ToUtf8(std::string_view bytes);
/// The same into `utf8`, replacing what it held (its memory is reused).
void Cp932ToUtf8(std::string_view bytes, std::string& utf8);

/// Encodes UTF-8 into code page 932 bytes.  Invalid UTF-8 bytes and
/// characters that code page 932 cannot hold become "?".
std::string Utf8ToCp932(std::string_view utf8);
/// The same, telling through `lossy` whether any character became "?".
std::string Utf8ToCp932(std::string_view utf8, bool* lossy);

/// The characters of a UTF-8 text that code page 932 cannot hold (each
/// once, in the order of their first appearance; an invalid byte sequence
/// counts as U+FFFD); empty when the whole text can be written to a file.
std::string Cp932MissingCharacters(std::string_view utf8);

/// True when the bytes are UTF-8 throughout (an empty text is).
bool IsUtf8(std::string_view text);

/// How the bytes of a text file read.
enum class TextFileCoding {
  CodePage,  ///< code page 932, as this program writes its text files
  Utf8,      ///< UTF-8, with or without a byte order mark
  Mixed,     ///< lines of each: a file joined from two
  Neither,   ///< no line of either (UTF-16, NUL bytes)
};

/// Decodes a text file saved in code page 932 or in UTF-8 (spreadsheets
/// save "CSV UTF-8" with a byte order mark, online sheets without one) into
/// `text`, UTF-8 without the mark, each line on its own (ended by CR LF, LF
/// or a CR alone, each end an LF in `text`), so that a file joined from two
/// codes reads whole and a damaged line costs itself alone.
/// Each line's code is decided by what tells the two apart, not by whether
/// its bytes happen to be UTF-8: the code page's reading of UTF-8
/// interleaves rarely used kanji with half-width katakana and symbols
/// ("アク" reads "繧｢繧ｯ"), the UTF-8 reading of the code page puts a Latin
/// letter right after a kanji ("莉子" reads "从q") or holds characters that
/// the code page lacks ("低圧" reads as a byte that begins no character and
/// an Ethiopic syllable).  A line that reads as text in both codes takes
/// the code of the lines around it.
/// - A line of UTF-8 throughout reads as UTF-8 when it is no text in the
///   code page, or holds a character of three bytes that the code page
///   holds (every kana, kanji and full-width or half-width form is one) and
///   reads clearly less likely in the code page.  Such a line that reads
///   likely in both takes the code page from lines of it on both sides,
///   UTF-8 from a line of UTF-8 on either side, and else the reading it
///   finds likelier; but one whose UTF-8 reading puts a Latin letter where
///   the code page has the second byte of a kanji ("謦曷" reads "撞J") and
///   is clearly less likely reads in the code page unless lines of UTF-8
///   stand on both sides or the file has the mark.  A line without such a
///   character that is text in both codes (short texts of half-width
///   katakana: "ﾂｧ" is C2 A7, "§" in UTF-8) reads in the code of the
///   nearest line before it that tells the file's code (else after it; the
///   code page in a file of none), so that each part of a file joined from
///   two reads in its own, and in the likelier reading where the lines
///   before and after it disagree and its UTF-8 reading is odd so ("ﾅ兒"
///   reads "řZ"); of the code page where its UTF-8 reading holds characters
///   that no such file holds (Hebrew, Syriac: "ﾜ削" reads as a Syriac and a
///   Hangul letter).  The mark stands for a line of UTF-8 before the first.
/// - A line that is no UTF-8 reads in the code page as `Cp932ToUtf8` reads
///   it (a byte that is no character kept as it is), unless it is UTF-8
///   with a byte damaged: its UTF-8 reading holds at least three such
///   characters, no more bytes that begin none, and reads likelier than in
///   the code page; or, among lines of UTF-8 (the nearest lines before and
///   after it that tell the file's code; one of them at the file's start
///   or end only where it is no text in the code page, or is a last line
///   cut in a character), it has at most four bytes that begin no character of UTF-8,
///   close together as a damage of one byte leaves them, and a reading in
///   UTF-8 not clearly less likely than in the code page, or a byte that is
///   no character of the code page either.  A short line that tells the
///   code page by itself (no character of three bytes of UTF-8) is damaged
///   only between lines of UTF-8, with one or two such bytes, or three in a
///   row that a byte mended makes a character of UTF-8 and that end a
///   character of the code page ("勉" whose first byte another replaced
///   reads "ｪ級"); a line of UTF-8 throughout whose reading in the code page
///   puts half-width katakana next to a double-byte character ("×G" reads
///   "ﾃ宥") stands for UTF-8 there on the side where no line tells.  A line
///   found damaged tells UTF-8 to such lines around it.
/// - Look-alikes that the code page has a form of ("〜" U+301C, "−"
///   U+2212: see `Utf8ToCp932`) read in UTF-8 as that form ("～", "－"),
///   as they read from the code page.
/// A line with a NUL byte, or UTF-8 damaged, reads in neither: it is empty
/// in `text` and its number (from 0) goes to `unreadable`.  A file that
/// has the mark of UTF-16 or UTF-32, or holds no line of either but such
/// lines, is `Neither`: `text` and `unreadable` are empty.
TextFileCoding DecodeTextFile(std::string_view bytes, std::string& text,
                              std::vector<std::size_t>* unreadable = nullptr);

/// The text with the look-alikes that the code page has a form of as that
/// form, as `DecodeTextFile` reads them.
std::string WithCodePageForms(std::string_view utf8);

/// A file's path (its bytes) as text to show the user.  A path in UTF-8
/// is shown as it is.  Otherwise each part between "/" that is no UTF-8 is
/// decoded from code page 932 (the code page of files made on Windows),
/// and where a part is neither, each byte that begins no character of
/// either becomes U+FFFD.  Only for showing: files are always opened by
/// their bytes.
std::string PathForDisplay(std::string_view path);

/// Number of code page 932 bytes of a UTF-8 text, which is also its display
/// width in columns (a double-byte character takes two).
std::size_t Cp932Length(std::string_view utf8);

/// Compares two UTF-8 texts in code page 932 byte order (bytes unsigned);
/// negative, zero or positive like strcmp.
int Cp932Compare(std::string_view a, std::string_view b);

/// True for a character that code page 932 holds in one byte: ASCII,
/// half-width katakana and the characters that stand for a byte that is no
/// character.  It takes one display column.
bool IsCp932SingleByte(char32_t cp);

/// True for the invisible tag that follows a character decoded from a
/// duplicate code.  It belongs to that character and takes no column.
bool IsCp932DuplicateTag(char32_t cp);

/// True when the byte begins a double-byte character in code page 932
/// (0x81-0x9F, 0xE0-0xFC).
constexpr bool IsCp932LeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

/// Decodes one code point from UTF-8 at `pos`, advancing it.  Returns
/// 0xFFFFFFFF for an invalid sequence (pos then moves one byte).
char32_t NextUtf8CodePoint(std::string_view utf8, std::size_t& pos);

/// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t cp);
