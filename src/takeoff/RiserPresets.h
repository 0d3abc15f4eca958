#pragma once
/// The presets of the riser value dialog: a 10 × 10 table of value texts
/// kept per user in "keisoku.txt" in the settings folder, one line per row
/// of ten comma-separated fields, each in double quotes (inner quotes
/// doubled), LF line ends, code page 932.  The dialog (`CAtaiInputDlg`)
/// shows it over this widget-free model.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

class RiserPresets {
 public:
  static constexpr int kRows = 10;
  static constexpr int kColumns = 10;
  static constexpr const char* kFileName = "keisoku.txt";
  /// Largest file that is read; far above any real preset file.
  static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

  /// The built-in table: row 0 "★1", 0.1H … 0.9H; row r (1 to 9) r.0H … r.9H.
  RiserPresets();

  const std::string& Cell(int row, int column) const;
  void SetCell(int row, int column, std::string text);

  /// Takes the rows of a file's bytes over the table, from row 0: a line
  /// with fewer fields than the table has columns ends the reading (the
  /// rows before it keep their new texts), rows beyond the table are
  /// ignored.
  void Read(std::string_view bytes);
  /// The table in the file's format.
  std::string Write() const;

  /// Reads "keisoku.txt" of the settings folder when there is one; a
  /// missing file leaves the table as it is, and so does one that cannot
  /// be read (larger than kMaxFileBytes, no regular file), after a message
  /// naming it.
  void Load();
  /// Writes "keisoku.txt", creating the settings folder when needed, through
  /// a temporary file (a failed write keeps the previous file).  False with
  /// the reason in `error`.
  bool Save(std::string* error) const;

 private:
  std::array<std::array<std::string, kColumns>, kRows> cells_;
};
