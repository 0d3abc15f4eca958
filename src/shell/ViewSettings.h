#pragma once
/// The drawing view's two per-user settings files in the settings folder:
///
/// "view.txt" (INI, code page 932): section "グループリスト" keys "X0" and
/// "Y0" (the block list dialog's position), "マウスホイールの向き" key
/// "MouseWheelDelta" (1 or -1), "逆順検索" key "BackFindShapes".
///
/// "HFText.txt" (code page 932, one line per value, each ended by a line
/// feed): the six page header and footer texts, their six font names and
/// their six sizes written "%f".
///
/// Both are read when the view is made and written when the main window
/// closes.  Values that would break the view are replaced by their
/// defaults when read: a wheel factor other than 1 or -1, a size that is
/// not a positive number.

#include <array>
#include <string>
#include <string_view>

struct ViewSettings {
  static constexpr int kHeaderFooterCount = 6;
  static constexpr const char* kDefaultFont = "ＭＳ ゴシック";
  static constexpr double kDefaultSize = 9.0;

  int BlockListX = 0;
  int BlockListY = 0;
  int MouseWheelDelta = 1;
  int BackFindShapes = -1;
  std::array<std::string, kHeaderFooterCount> HeaderFooterTexts{};
  std::array<std::string, kHeaderFooterCount> HeaderFooterFonts{kDefaultFont, kDefaultFont, kDefaultFont,
                                                                kDefaultFont, kDefaultFont, kDefaultFont};
  std::array<double, kHeaderFooterCount> HeaderFooterSizes{kDefaultSize, kDefaultSize, kDefaultSize,
                                                           kDefaultSize, kDefaultSize, kDefaultSize};
};

/// Reads "view.txt" at `path` into the four values; 1 when the file
/// exists, 0 (values unchanged) otherwise.  A missing key gives its default.
int ReadViewSettingsFile(const std::string& path, ViewSettings& settings);
/// The four values from the bytes of a "view.txt" file.
void ReadViewSettingsBytes(std::string_view bytes, ViewSettings& settings);
/// Writes the four values to "view.txt" at `path`, creating the folder
/// when needed; 1 when written, 0 otherwise.
int WriteViewSettingsFile(const std::string& path, const ViewSettings& settings);

/// Sets the eighteen header and footer values to their defaults, then
/// reads them from the file at `path`; entries the file lacks keep their
/// defaults.  True when the file could be read.
bool ReadHeaderFooterFile(const std::string& path, ViewSettings& settings);
/// The eighteen values from the bytes of a "HFText.txt" file (defaults
/// first, as ReadHeaderFooterFile).
void ReadHeaderFooterBytes(std::string_view bytes, ViewSettings& settings);
/// Writes the eighteen lines (through a temporary file); true when written.
bool WriteHeaderFooterFile(const std::string& path, const ViewSettings& settings);

/// Both files from the settings folder (nothing read when it is unknown).
void LoadViewSettings(ViewSettings& settings);
/// Both files into the settings folder, created when missing; false when
/// either could not be written.
bool SaveViewSettings(const ViewSettings& settings);
