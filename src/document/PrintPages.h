#pragma once
/// Printed pages of the drawing: the colour mode the print settings
/// choose, the page itself (vector or raster) and its header and footer.
/// The painters are a printer's or an image's; nothing here needs a
/// printer, so every rule runs in tests on images.

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "document/ExportPage.h"
#include "model/DrawColourMode.h"

class CJwwDoc;
enum class PageFailure;
class QPainter;
class QRectF;
class TDPalette;

/// The colour settings of the print options ("印刷").
struct PrintColourSettings {
  /// "カラー".
  int colorOutput = 0;
  /// "寸法データカラーモード印刷".
  int dimensionColourMode = 0;
  /// "編集レイヤをモノクロ２色印刷".
  bool editLayersMonochrome = false;
  /// "クロ色変更" and "モノ色変更" (ARGB).
  std::uint32_t blackArgb = 0xFFFF0000;
  std::uint32_t monoArgb = 0xFFA9A9A9;
};

/// What a renderer hands to the drawing.
struct PrintColourChoice {
  /// The colour mode; none in the normal mode.
  std::optional<DrawColourMode> mode;
  /// The canvas's black-and-white switch.
  bool monochrome = false;
  /// The status line while the page is drawn.
  std::string status;
};

/// The colour mode of a vector page (`vector`) or of a raster page or
/// export: the dimension-data colour mode (vector) or the edit colour mode
/// (the others) when "寸法データカラーモード印刷" is set, else the
/// monochrome mode when "編集レイヤをモノクロ２色印刷" is set, else the
/// normal mode in colour or black and white.
PrintColourChoice ChoosePrintColours(const PrintColourSettings& settings, bool vector);

/// The six header and footer texts (top left, centre, right, then bottom
/// left, centre, right) with their fonts and sizes in points.
struct HeaderFooterSet {
  std::array<std::string, 6> texts{};
  std::array<std::string, 6> fonts{};
  std::array<double, 6> sizes{};
};

/// Draws each non-empty text, its tokens expanded (page 1 of 1, the date
/// and time of `now`, "&[ファイル名]" the title without its extension), in
/// black in its corner or centre of `rect`, its height the size in points
/// at `dotsPerInch`.
void DrawHeaderFooter(QPainter& painter, const QRectF& rect, double dotsPerInch, const HeaderFooterSet& texts,
                      const std::string& title, const std::tm& now);

/// One printed page onto `painter`, whose origin is the printable area's
/// top left corner and whose unit is a device pixel at `page.pixelsPerMm`:
/// the drawing drawn as vectors, or (`raster`) drawn into an image of the
/// printable size on white that is placed at the origin.  False when the
/// page cannot be mapped (nothing is drawn) or memory ran out while it was
/// drawn (a vector page keeps what was drawn), and `failure` (if given)
/// says which.
bool DrawPrintPage(QPainter& painter, CJwwDoc& doc, const ExportPage& page, bool raster, const TDPalette* palette,
                   PageFailure* failure = nullptr);

/// Whether the PDF file at `path` was written whole: it ends in "%%EOF"
/// after a "startxref" whose offset lies in the file and points at the
/// cross-reference table.  A printer that met a full disk leaves a file
/// that is empty or cut off, without saying so.
bool IsWholePdfFile(const std::string& path);
