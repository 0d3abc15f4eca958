#pragma once
/// The lines of a text file and one line of a comma-separated file.

#include <string>
#include <string_view>
#include <vector>

/// Clears `fields` and appends the fields of one line (without its line
/// end).  A field that begins with a double quote is quoted: "" inside it
/// stands for one double quote, and it ends at the lone closing quote.
/// Blanks after the closing quote (spaces, tabs, full-width blanks and
/// no-break spaces, as spreadsheets and hand edits pad a field) belong to
/// no field: the comma after them, or the line's end, ends the field.
/// Where neither follows them (a quote lost or misplaced), the one
/// character after the closing quote is skipped, with the duplicate tag
/// that belongs to it (see Cp932.h), and the next field begins after it.
/// Any other field runs to the next comma.  Blanks belong to the
/// fields; a line ending in a comma gives no empty last field; an empty
/// line gives none; ",," gives two empty fields.
///
/// Returns false when the line ended inside a quoted field (the field then
/// holds the rest of the line); true otherwise.  `loose`, when given, tells
/// whether a quoted field's closing quote was followed by other than a
/// comma or the line's end, blanks before them apart: a quote lost or
/// misplaced, as a hand edit leaves it.  `stray`, when given, receives the
/// numbers (from 0, ascending) of the fields that do not begin with a quote
/// and hold one ("1\"2.5"): a quote that no field of this form can hold.
bool SplitCsvLine(std::string_view line, std::vector<std::string>& fields, bool* loose = nullptr,
                  std::vector<std::size_t>* stray = nullptr);

/// The lines of a text, without their ends.  A line ends at CR LF, at LF or
/// at a CR alone (as older spreadsheet programs end lines), so "a\r\r\nb"
/// is "a", "" and "b".  The end of the last line is optional: a text ending
/// in a line end gives no empty line after it, an empty text gives none.
std::vector<std::string_view> SplitTextLines(std::string_view text);

/// A line of a text and its own end: "\r\n", "\n", "\r", or empty for a
/// last line without one.
struct TextLine {
  std::string_view text;
  std::string_view end;
};

/// The lines of a text as SplitTextLines splits them, each with its own
/// end: the lines' texts and ends, joined in order, give the text byte for
/// byte.
std::vector<TextLine> SplitTextLinesWithEnds(std::string_view text);
