#pragma once
/// Pictures of the drawing for the clipboard and the exports: the
/// selection as SVG and PNG for copy and cut, the whole drawing on the
/// printer's page as SVG (the vector export) and as an image (the JPEG
/// export).  They draw through a canvas of their own, so the view's mapping
/// is never touched.

#include <QByteArray>
#include <QImage>

class QPainter;
#include <string>

#include "document/ExportPage.h"
#include "geometry/image/ImageFiles.h"

class CJwwDoc;
class TDPalette;

/// The larger side of the selection picture in pixels.
inline constexpr int kSelectionPictureLongSidePx = 1200;
/// The larger side of the raster picture the vector export puts beside the
/// SVG on the clipboard.
inline constexpr int kClipboardImageLongSidePx = 2400;
/// The quality of the JPEG export.
inline constexpr int kJpegQuality = 80;

struct SelectionPicture {
  QByteArray svg;
  /// The same picture as pixels on white.
  QImage image;
};

/// The selected entities of shown layers in their own colours
/// (`CJwwDoc::DrawHighlights`), the selection's box with a small margin
/// mapped onto the picture by its larger side.  `palette` (the view's)
/// gives the colours; null takes the user's palette file.  False when
/// nothing is selected, the selection is too large to map or memory runs
/// out.
bool RenderSelectionPicture(CJwwDoc& doc, const TDPalette* palette, SelectionPicture& out);

/// Why a page of the drawing was not drawn.
enum class PageFailure {
  /// The page has no size or resolution, or its window cannot be mapped.
  Unmapped,
  /// Memory ran out while it was drawn.
  OutOfMemory,
};
/// What the user is told when memory ran out while the drawing was drawn
/// for a file (an export, a PDF print).
inline constexpr const char* kPageOutOfMemoryText = "メモリが足りないため、図面を出力できませんでした。";

/// The drawing onto `painter`, whose origin is the page's top left corner
/// and whose unit is a pixel at the page's resolution (a printer's painter,
/// or an image of the page's size): what the print frame holds, cut to the
/// page, without the entities that cannot reach it.  False when the page
/// cannot be mapped or memory ran out while it was drawn, and `failure`
/// (if given) says which.
bool DrawDrawingPage(QPainter& painter, CJwwDoc& doc, const ExportPage& page, const TDPalette* palette,
                     PageFailure* failure = nullptr);
/// The drawing as the printer would print it, on a white page of the
/// page's size (millimetres in the SVG's units at the page's resolution).
/// Empty when the page cannot be mapped or memory runs out (`failure`).
QByteArray RenderDrawingSvg(CJwwDoc& doc, const ExportPage& page, const TDPalette* palette,
                            PageFailure* failure = nullptr);
/// The same as pixels at the page's resolution (sizes truncated), lowered
/// where needed so the image has at most `maxPixels` pixels.  Null when the
/// page cannot be mapped or memory runs out (`failure`).
QImage RenderDrawingImage(CJwwDoc& doc, const ExportPage& page, const TDPalette* palette,
                          long long maxPixels = kMaxImagePixels, PageFailure* failure = nullptr);
/// The image as JPEG bytes; false when no JPEG writer is available.
bool EncodeJpeg(const QImage& image, int quality, std::string* bytes);
