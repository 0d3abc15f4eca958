#pragma once
/// Texts of the summary bars: number formats, the half-width form of file
/// names, characters of UTF-8 texts, field quoting and the clipboard texts
/// made from a grid.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class SummaryGrid;

/// A quantity of the length and duct bars: three decimals for "3桁", two
/// for "2桁", one for anything else, exactly so many and rounded half up on
/// the decimal value as the measured lengths are ("1.25" at one decimal is
/// "1.3").
std::string FormatDecimals(double value, std::string_view decimalsSetting);

/// The text with its full-width forms made half-width: letters, digits and
/// signs (U+FF01-U+FF5E), the ideographic space, katakana (voiced ones
/// become two characters) and the Japanese punctuation of the half-width
/// katakana block; "￥" becomes "\", the byte it shares in the code page.
/// Other characters stay.
std::string ToHalfWidth(std::string_view text);

/// The first `count` characters (UTF-8 aware).
std::string FirstChars(std::string_view text, std::size_t count);
/// The first and the last character; "" for an empty text.
std::string FirstChar(std::string_view text);
std::string LastChar(std::string_view text);

/// A field of a summary file: enclosed in double quotes, inner quotes
/// doubled, when it contains the separator or a double quote; otherwise
/// as it is.
std::string QuoteField(std::string_view text, char separator);

/// How a copy command writes the selected cells.
enum class CopyStyle {
  /// An empty cell is " "; a text beginning "--" has every "--" made "■".
  Plain,
  /// Plain, then "+[" becomes "+\n[" and " [" becomes "\n[", inner quotes
  /// are doubled and the cell is enclosed in double quotes.
  Wrapped,
  /// Cells as they are: an empty one gives nothing.
  AsIs,
  /// An empty cell is " "; no "--" rule.
  BlankOnly,
};

/// Every row and column, headers included; an empty cell is " ".  Cells
/// are joined by TAB, rows by CR LF, nothing after the last row.
std::string CopyAllText(const SummaryGrid& grid);
/// The rectangle spanned by the selected cells; a cell that is not
/// selected gives nothing but keeps its TAB.  "" when none is selected.
std::string CopySelectionText(const SummaryGrid& grid, const std::function<bool(int, int)>& selected, CopyStyle style);
