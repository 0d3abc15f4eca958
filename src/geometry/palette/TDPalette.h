#pragma once
/// The named colour palette: colour numbers to named colours.
///
/// Entity pen colours, pen-number entries, sub-items and catalogue entries
/// give colours as numbers; the palette turns a number into a name and a
/// colour in the Windows form 0x00BBGGRR (COLORREF).  Number 0 is the
/// background, 1 to 9 the standard pen colours.  A palette holds the 878
/// built-in entries, optionally overwritten entry by entry from the user's
/// palette file; it never grows or shrinks after that except through `Add`.
///
/// The palette file is "<program base name>.rgb" in the settings folder,
/// code page 932, one line "name,%8d" per entry in index order.  It is
/// written only by an explicit `SavePaletteFile` (never when a palette is
/// destroyed), so a palette that still holds the colours it read at
/// start-up can never overwrite what the palette editor saved; and by
/// `ReadUserPalette` when there is none.
///
/// The program reads the file once, into the user's palette
/// (`ReadUserPalette`), when it starts and after the palette editor has
/// written it; every canvas starts from a copy of that palette, so that
/// drawing never reads the file nor reports it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// Black 0x00000000 or white 0x00FFFFFF, whichever reads better as the
/// colour of a text on `background` (all COLORREF).
std::uint32_t ReadableTextColour(std::uint32_t background);

struct TDPaletteEntry {
  std::string Name;         ///< UTF-8; shown in the palette dialogs and written to the file
  std::uint32_t Color = 0;  ///< COLORREF 0x00BBGGRR
};

class TDPalette {
 public:
  /// The built-in entries; with `load`, the user's palette file read over
  /// them (see `LoadPaletteFile`).
  explicit TDPalette(bool load);
  TDPalette(const TDPalette&) = default;
  TDPalette& operator=(const TDPalette&) = default;
  /// Writes nothing.
  ~TDPalette() = default;

  /// A copy on the heap.
  std::unique_ptr<TDPalette> Clone() const { return std::make_unique<TDPalette>(*this); }

  int GetCount() const { return static_cast<int>(entries_.size()); }
  /// The colour of entry `index`; white 0x00FFFFFF outside the palette.
  std::uint32_t GetColor(int index) const;
  /// The name of entry `index`; "" outside the palette.
  std::string GetName(int index) const;
  /// The smallest index from 1 upward whose colour equals `color`; -1 when
  /// none does.  Entry 0, the background, is never found.
  int FindColor(std::uint32_t color) const;

  /// Appends an entry.
  void Add(std::string name, std::uint32_t color);
  /// Overwrites entry `index` (name and colour together); false, nothing
  /// changed, for an index outside the palette.
  bool SetEntry(int index, std::string name, std::uint32_t color);
  /// Appends the 878 built-in entries.
  void LoadBuiltIn();

  /// The palette file's name in the settings folder; "" when the program's
  /// name is unknown.
  static std::string PaletteFileName();
  /// Path of the user's palette file; "" when the settings folder or the
  /// program name is unknown.
  static std::string PaletteFilePath();

  /// Reads the user's palette file over the entries.  1 when read, also
  /// when there is no file (the entries then stay as they are; nothing is
  /// written); 0 with the message "パレットファイルの読み込みに失敗しました"
  /// when the file's path cannot be formed or the file cannot be read (then
  /// followed by the line that says why).
  int LoadPaletteFile();
  /// The user's palette: the built-in entries, with the user's palette
  /// file read over them by the last `ReadUserPalette`.
  static const TDPalette& UserPalette();
  /// Reads the user's palette file anew into the user's palette, as
  /// `LoadPaletteFile` over the built-in entries: a file that cannot be
  /// read is reported once, here, and leaves the built-in entries.  When
  /// there is no file, it is written from the built-in entries
  /// (`SavePaletteFile`, which tells a failure), so that a first run
  /// leaves the list to edit by hand.
  static int ReadUserPalette();

  /// Writes every entry to the user's palette file, creating the settings
  /// folder when needed.  False with the message
  /// "パレットファイルの保存に失敗しました" when it cannot be written (the
  /// previous file is then left intact).
  bool SavePaletteFile() const;
  /// Writes `text`, the file form of a palette, to the user's palette file
  /// as `SavePaletteFile` does; false with the message `failureWords` and
  /// the reason when it cannot be written (told by
  /// ReportUnsavedSettingsText, so that a start or an exit names it in its
  /// one message with the other settings files).
  static bool SavePaletteFileText(const std::string& text, const char* failureWords);

  /// Reads a palette file at `path` over the entries: line n overwrites
  /// entry n where both exist; lines with fewer than two fields are passed
  /// over.  False when the file cannot be read.
  bool ReadFile(const std::string& path, std::string* error = nullptr);
  /// Writes the entries to `path` through a temporary file.
  bool WriteFile(const std::string& path, std::string* error = nullptr) const;

  /// The file form of the entries: code page 932, CR LF lines.
  std::string ToFileText() const { return ToFileText(entries_); }
  /// The file form of any list of entries (the palette editor's rows).
  static std::string ToFileText(const std::vector<TDPaletteEntry>& entries);
  /// Overwrites entries from the file form (code page 932).
  void FromFileText(std::string_view cp932);

  const std::vector<TDPaletteEntry>& Entries() const { return entries_; }

 private:
  std::vector<TDPaletteEntry> entries_;
};
