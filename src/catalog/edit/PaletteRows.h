#pragma once
/// The palette editor "色の設定" and the colour picker "色の選択" without
/// their windows.
///
/// The editor works on the rows of the palette file, not on a palette: row
/// r (from 0) stands for palette entry r, and the file may hold more or
/// fewer rows than the palette has entries.  The rows change only in the
/// editor; after OK the caller saves them to the file and may put them into
/// the view's palette.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TDPalette;

struct PaletteRow {
  std::string name;
  std::uint32_t color = 0;  ///< COLORREF
  int Red() const { return static_cast<int>(color & 0xFF); }
  int Green() const { return static_cast<int>(color >> 8 & 0xFF); }
  int Blue() const { return static_cast<int>(color >> 16 & 0xFF); }
  bool operator==(const PaletteRow&) const = default;
};

/// The colours of a drawing's pens 0 to 9 that the editor takes over: those
/// of the screen and those of the print (COLORREF, the top byte ignored).
struct DrawingPenColours {
  std::array<std::uint32_t, 10> screen{};
  std::array<std::uint32_t, 10> print{};
};

class PaletteRows {
 public:
  /// The fixed colour sets of the menu "新規".
  enum class FixedSet { JwwWhiteBackground, JwwBlackBackground, JwwPrint };

  /// Reads the rows of a palette file: every line with at least two fields,
  /// in order.  A missing file gives no rows; a file that cannot be read
  /// gives false (with the reason), keeping the rows read before.
  bool Load(const std::string& path, std::string* error = nullptr);
  /// Reads the user's palette file; false with "パレットファイルの読み込みに
  /// 失敗しました" when its path is unknown or it cannot be read (then with
  /// the reason on the next line).
  bool LoadPaletteFile();
  /// The rows from the file form (code page 932).
  void FromFileText(std::string_view cp932);

  /// Writes every row to `path` through a temporary file: a failed write
  /// keeps the previous file.  False with the reason.
  bool Save(const std::string& path, std::string* error = nullptr) const;
  /// Writes the user's palette file; false with "パレットファイルの書き込み
  /// に失敗しました" when it could not be written.
  bool SavePaletteFile() const;

  /// Row r's name and colour become those of entry r of the palette, for
  /// every row the palette has; the palette does not grow.
  void ApplyTo(TDPalette& palette) const;

  int Count() const { return static_cast<int>(rows_.size()); }
  const PaletteRow& Row(int r) const { return rows_[static_cast<std::size_t>(r)]; }
  /// The heading of row r: "背景" for the first, the entry number after.
  static std::string Heading(int r);
  /// Sets row r when the editor has it (rows are never added here).
  void Set(int r, std::string name, std::uint32_t color);

  /// The "%02X%02X%02X" name of a colour (R, G, B).
  static std::string HexName(std::uint32_t color);

  /// The menu commands: rows 0 to 12 from a fixed set; every row from the
  /// built-in palette (white and no name past its entries); rows 0 to 9
  /// from the drawing's screen colours, rows 1 to 9 from its print colours.
  void FillFixedSet(FixedSet set);
  void FillBuiltIn();
  void FillScreenColours(const DrawingPenColours& drawing);
  void FillPrintColours(const DrawingPenColours& drawing);

 private:
  /// The rows in the palette's file form.
  std::string ToFileText() const;

  std::vector<PaletteRow> rows_;
};

/// The colour picker's rows: entries 1 to 9, then 101 to the last (the
/// background and entries 10 to 100 are not listed).
struct ColourPickerRows {
  /// Data rows for a palette of `count` entries (786 for the built-in one).
  static int RowCount(int count) { return count > 101 ? count - 92 : (count > 1 ? std::min(count - 1, 9) : 0); }
  /// The entry of data row i (from 0).
  static int EntryOfRow(int i) { return i < 9 ? i + 1 : i + 92; }
  /// The data row of an entry; nothing for 0, 10 to 100 and numbers past
  /// the palette.
  static std::optional<int> RowOfEntry(int entry, int count);
};
