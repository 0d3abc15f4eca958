#pragma once
/// Line-based text files of the catalogues: code page 932 on disk, UTF-8
/// lines in memory, CR LF line ends when written.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace catalog {

/// Largest table file that is read; far above any real one.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{64} << 20;

/// Reads a whole text file into lines (line ends removed, CR LF or LF; no
/// empty line after the last line end).  False with `error` when the file
/// cannot be read, is larger than `maxBytes` or holds a NUL byte (a binary
/// file, which no table file is); `lines` is then empty.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, std::string* error,
                   std::size_t maxBytes = kMaxTextFileBytes);

/// The lines of a text file's bytes, as ReadTextLines: false with `error`
/// (and no lines) when the bytes hold a NUL byte.
bool SplitTextBytes(std::string_view bytes, std::vector<std::string>& lines, std::string* error);

/// Writes lines, each followed by CR LF, in code page 932, through a
/// temporary file, so that a failed write keeps the previous file.  False
/// with the reason in `error` on failure, telling nothing.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, std::string* error);

/// A field as the comma-separated readers read it back: in double quotes,
/// inner quotes doubled, when it holds a comma or a double quote; as it
/// stands otherwise.
std::string CsvField(std::string_view field);

/// A field always in double quotes, inner quotes doubled.
std::string CsvQuoted(std::string_view field);

/// Removes leading and trailing white space (space, tab, CR, LF, vertical
/// tab, form feed and the full-width blank U+3000) from a field.
void TrimSpaces(std::string& text);

/// The text with every CR, LF and NUL replaced by a blank: a line of a
/// table file cannot hold a line end, and a NUL would make the whole file
/// read as a binary one.
std::string OneLine(std::string_view text);

}  // namespace catalog
