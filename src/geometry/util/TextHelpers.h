#pragma once
/// Small text functions shared by the catalogues, summary bars, option bars
/// and printing.  Texts are UTF-8; where a rule was made for the code page
/// 932 bytes of a text it is applied so that the result is the same (a
/// UTF-8 byte search never matches inside another character, as the
/// multi-byte-aware searches of code page 932 never did).

#include <string>
#include <string_view>
#include <vector>

/// Appends to `parts` the pieces of `text` between occurrences of
/// `separator`: n occurrences give n + 1 pieces, empty ones included ("a,"
/// gives "a" and ""; "" gives one empty piece).  `parts` is not cleared.
/// An empty separator gives the whole text as one piece.
void SplitString(std::string_view text, std::string_view separator, std::vector<std::string>& parts);

/// Clears `parts` and splits `text` at every occurrence of the first
/// character of `delimiter`.  Empty pieces count, but a delimiter at the
/// very end gives no empty last piece ("a," gives "a"; ",a" gives "" and
/// "a"); an empty text gives none.  An empty delimiter leaves the text
/// whole (one piece, none when the text is empty).
void SplitByDelimiter(std::string_view text, std::string_view delimiter, std::vector<std::string>& parts);

/// Whether a character takes one display column: one that code page 932
/// holds in a single byte (ASCII, half-width katakana, a byte read from a
/// file that is no character).  Every other character takes two; the tag
/// that follows a character read from a duplicate code (IsCp932DuplicateTag)
/// belongs to that character and adds no column.
bool IsHalfWidthChar(char32_t ch);

/// The display columns `text` takes: 1 for each half-width character, 2
/// for every other one.
int TextColumns(std::string_view text);

/// Appends `text` to `lines` cut into lines of `columns` display columns: a
/// line is closed by the character that brings it to the width or past it
/// (so a line ending in a wide character may be one column wider); the rest
/// forms the last line.  Returns -1 (nothing appended) when columns is 0 or
/// less, else the size of `lines` afterwards (earlier elements included).
int WrapTextByColumns(std::string_view text, int columns, std::vector<std::string>& lines);

/// `text` whole when it takes at most `columns` display columns; else its
/// first characters and "…" (two columns), together within `columns`.
std::string CutToColumns(std::string_view text, int columns);

/// `text` with its control characters (line feeds, tabs) as blanks: a
/// shown text stays on one line and in one column.
std::string OnOneLine(std::string text);

/// The display columns a name from a drawing (a layer group's, a layer's)
/// takes at most in a label, list, menu or title: a window is never sized
/// by such a name, however long the file made it.
inline constexpr int kShownNameColumns = 32;
/// `name` as a window shows it: on one line (control characters shown as
/// blanks) and cut to kShownNameColumns.
std::string ShownName(std::string_view name);
/// The tool tip of a name that ShownName cuts short or puts on one line:
/// the name in lines of 64 columns, 16 lines at most (the last ending in
/// "…" when more of it remains); empty when the name is shown as it is.
std::string NameTip(std::string_view name);
/// A long text as a tool tip shows it: as NameTip, whatever its width.
std::string TipText(std::string_view text);

/// The display columns of a line and the lines a message box or question
/// shows at most: a box is never sized by a text, however long a file made
/// the name, path or text it quotes.
inline constexpr int kShownMessageColumns = 160;
inline constexpr int kShownMessageLines = 40;
/// `text` as a message box shows it: each line cut to kShownMessageColumns
/// (CutToColumns), and when it has more than `lines` lines, the first of
/// them and a last line "…" (`lines` lines in all).  An ordinary text comes
/// back as it is; one that does not is shown whole elsewhere (the box's
/// details).
std::string ShownMessage(std::string_view text, int lines = kShownMessageLines);

/// Removes trailing blanks: spaces, tabs, carriage returns, line feeds,
/// vertical tabs, form feeds and full-width blanks (U+3000).
void TrimTrailingBlanks(std::string& text);

/// The text without its leading and trailing blanks (those of
/// `TrimTrailingBlanks`); the blanks inside stay as they are.
std::string_view TrimOuterBlanks(std::string_view text);

/// Shortens every run of blanks (spaces and full-width blanks, mixed) to its
/// first blank, which keeps its own width.  Tabs are not blanks here.
void CollapseBlanks(std::string& text);

/// Replaces every occurrence of `from` (not empty), left to right without
/// overlap.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

/// Takes the part from the first `open` to the last `close` (both included)
/// and removes every occurrence of that part: "Pipe [SGP] 50" with "[" and
/// "]" gives "Pipe  50".  The text is returned unchanged when either
/// character is missing or the last `close` stands before the first `open`.
std::string RemoveEnclosedPart(std::string_view text, char32_t open, char32_t close);

/// Checks a file name before it is used, on its code page 932 bytes:
/// 0 the name may be used;
/// 1 no name (empty);
/// 2 a control character (0x01-0x1F) or one of < > : " / \ | * ? (also a
///   character that code page 932 cannot hold, since it would be written
///   as "?");
/// 3 the last character is a space or ".";
/// 4 a reserved device name: CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9 (any
///   letter case, the whole name only);
/// 5 it ends in the first byte of a double-byte character.
/// The name ends at its first NUL.
int ValidateFileName(std::string_view name);
