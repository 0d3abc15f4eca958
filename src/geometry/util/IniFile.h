#pragma once
/// Settings files in the private-profile (INI) format.
///
/// A file holds "[section]" lines, each followed by "key=value" lines;
/// lines starting with ";" and any other lines are kept but never match.
/// Section and key names are matched without regard to ASCII letter case;
/// blanks around names and values are ignored, and a value enclosed in a
/// pair of double or single quotes is read without them.  The first
/// occurrence of a key (in the first section of that name that has it)
/// counts.
///
/// Files are code page 932 on disk; names and values are UTF-8 here.  A
/// missing, unreadable or oversized (over 16 MiB) file, a missing section
/// or key gives the default.  Numbers are written and read independently
/// of the C locale.
///
/// Writes change only the line of the key (or add it after the last key of
/// the section, or add the section at the end) and keep every other line,
/// comment and the order as they were; they go through a temporary file
/// renamed over the old one.  They return false when nothing was written:
/// the file could not be read or written, or a name or value would break
/// the file's structure (a line break in any of them, "=" in a key, "]" in
/// a section, an empty name, a key starting with "[" or ";").

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

/// Settings files are a few kilobytes; anything far larger is not one.
inline constexpr std::size_t kMaxIniFileBytes = std::size_t{16} << 20;

/// The value text; `defaultValue` when absent.
std::string ReadIniString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view defaultValue);

/// The value as a decimal integer (optional sign; blanks before it; digits
/// up to the first other character; 0 when there is none; clamped to the
/// int range).  `defaultValue` when absent or when the value text is empty.
int ReadIniInt(const std::string& path, std::string_view section, std::string_view key, int defaultValue);

/// The value converted as a decimal floating-point number (0 when the text
/// is no number); `defaultValue`, unchanged, when absent.
double ReadIniDouble(const std::string& path, std::string_view section, std::string_view key, double defaultValue);

/// The value as an unsigned 32-bit integer over its whole range
/// ("4294967295" reads back as 4294967295); larger values give 4294967295,
/// negative values their 32-bit two's complement ("-1" gives 4294967295).
/// `defaultValue` when absent.
std::uint32_t ReadIniUInt(const std::string& path, std::string_view section, std::string_view key,
                          std::uint32_t defaultValue);

/// A value text as ReadIniUInt reads it.
std::uint32_t IniUIntOfValue(std::string_view value);

/// Writes the value text unchanged.
bool WriteIniString(const std::string& path, std::string_view section, std::string_view key, std::string_view value);

/// Writes every key of the list into the section in one rewrite of the
/// file, in list order (a key named twice ends with its last value).  Nothing
/// is written when any name or value is refused, or when the file is there
/// but cannot be read (its reader's reason then on a line of its own);
/// `error`, when given, then says why, naming the file.
bool WriteIniKeys(const std::string& path, std::string_view section,
                  std::span<const std::pair<std::string, std::string>> keys, std::string* error = nullptr);

/// Writes "%f" (six decimals: 1.5 is "1.500000").
bool WriteIniDouble(const std::string& path, std::string_view section, std::string_view key, double value);

/// Writes "%d".
bool WriteIniInt(const std::string& path, std::string_view section, std::string_view key, int value);

/// Writes "%lu" of the 32-bit value.
bool WriteIniUInt(const std::string& path, std::string_view section, std::string_view key, std::uint32_t value);

// --- the same on a file's bytes (code page 932), for readers of settings
// that arrive as bytes --------------------------------------------------------

/// The value text of the key; nothing when the section or key is missing.
std::optional<std::string> IniValueInBytes(std::string_view bytes, std::string_view section, std::string_view key);
/// The bytes of the file after WriteIniKeys: the same as setting the keys
/// one after the other with SetIniValueInBytes, in one pass over the file.
/// The names and values must be ones that WriteIniKeys accepts.
std::string SetIniValuesInBytes(std::string_view bytes, std::string_view section,
                                std::span<const std::pair<std::string, std::string>> keys);
/// As ReadIniInt.
int IniIntFromBytes(std::string_view bytes, std::string_view section, std::string_view key, int defaultValue);
/// As ReadIniDouble.
double IniDoubleFromBytes(std::string_view bytes, std::string_view section, std::string_view key,
                          double defaultValue);
/// A file's bytes gone through once, for readers of many keys: Value gives
/// what IniValueInBytes gives, without going through the file again.
class IniKeys {
 public:
  explicit IniKeys(std::string_view bytes);
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

 private:
  /// The first value of each key, by section and key name in lower case.
  std::map<std::pair<std::string, std::string>, std::string> values_;
};

/// The bytes of the file after WriteIniString; the names and value must be
/// ones that WriteIniString accepts.
std::string SetIniValueInBytes(std::string_view bytes, std::string_view section, std::string_view key,
                               std::string_view value);
