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
/// closes, unless the file was there but could not be read (it is then
/// reported when read and left as it is).  Values that would break the
/// view are replaced by their defaults when read: a wheel factor other
/// than 1 or -1, a size that is not a positive number.

#include <array>
#include <string>
#include <string_view>

#include "geometry/util/Settings.h"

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
  /// Set by LoadViewSettings for a file that is there but could not be
  /// read (it was reported): SaveViewSettings leaves it as it is.
  bool ViewFileUnreadable = false;
  bool HeaderFooterFileUnreadable = false;
};

/// Reads "view.txt" at `path` into the four values: Missing (values
/// unchanged), Read, or Unreadable (reported; every value its default).
/// A missing key gives its default.
SettingsFileRead ReadViewSettingsFile(const std::string& path, ViewSettings& settings);
/// The four values from the bytes of a "view.txt" file.
void ReadViewSettingsBytes(std::string_view bytes, ViewSettings& settings);
/// Writes the four values to "view.txt" at `path` through a temporary
/// file, keeping the file's other lines; false with the reason in `error`
/// when it was not written (a file that cannot be read is never replaced).
bool WriteViewSettingsFile(const std::string& path, const ViewSettings& settings, std::string* error);

/// Sets the eighteen header and footer values to their defaults, then
/// reads them from the file at `path` (as ReadViewSettingsFile); entries
/// the file lacks keep their defaults.
SettingsFileRead ReadHeaderFooterFile(const std::string& path, ViewSettings& settings);
/// The eighteen values from the bytes of a "HFText.txt" file (defaults
/// first, as ReadHeaderFooterFile).
void ReadHeaderFooterBytes(std::string_view bytes, ViewSettings& settings);
/// Writes the eighteen lines through a temporary file; false with the
/// reason in `error` when not written.
bool WriteHeaderFooterFile(const std::string& path, const ViewSettings& settings, std::string* error);

/// Both files from the settings folder (nothing read when it is unknown);
/// notes which of them could not be read.
void LoadViewSettings(ViewSettings& settings);
/// Both files into the settings folder, created when missing, except a
/// file that could not be read when loaded; a file not written is told by
/// ReportUnsavedSettingsFile.  False when either was not written.
bool SaveViewSettings(const ViewSettings& settings);
