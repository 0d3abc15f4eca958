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
/// Each line reads in the code that makes the file likeliest as the text
/// of a summary file (see Cp932LineCodes.h): by what its characters are in
/// each reading ("アク" of UTF-8 reads "繧｢繧ｯ" in the code page, "莉子" of
/// the code page "从q" in UTF-8), a change of code between lines costing
/// about as much as a common kanji, so that a line among lines of its own
/// code reads in it unless it is far less likely there; a line as likely
/// in both codes follows the lines around it ("ﾂｧ" is "§", "ﾃｩ" "é": the
/// line before where they disagree, the code page in a file of no other);
/// after the mark the file starts in UTF-8 (its first line reads so
/// wherever it can), and a part of the code page joined after it reads in
/// the code page.  A line that is no
/// UTF-8 reads in the code page as `Cp932ToUtf8` reads it (a byte that is
/// no character kept as it is), unless it is likelier UTF-8 with a byte
/// replaced, lost or added: then it reads in neither.  Look-alikes that
/// the code page has a form of ("〜" U+301C, "−" U+2212: see
/// `Utf8ToCp932`) read in UTF-8 as that form ("～", "－"), as they read
/// from the code page.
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
