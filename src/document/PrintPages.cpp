/*
 * Chooses the colours for printing, draws a page with its header and footer, and checks a finished
 * PDF. The four entry points share no state and do not call one another: ChoosePrintColours only
 * returns its choice, so a caller has to apply it before DrawPrintPage. Both drawing functions
 * work in the painter's device pixels, and the PDF check reads the file alone.
 */
#include "document/PrintPages.h"

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <string_view>

#include "document/PictureRender.h"
#include "geometry/util/HeaderFooter.h"

namespace {

constexpr std::uint32_t kDimensionModeFallback = 0xFF3C3C3C;

// Leaves the two ARGB colours and fixedColourFlag unset; the caller fills them in.
DrawColourMode AllKinds(std::uint8_t value) {
  DrawColourMode mode;
  mode.points = mode.lines = mode.arcs = mode.texts = mode.dimensions = mode.reserved = mode.solids = value;
  return mode;
}

}  // namespace

// The dimension setting wins over the monochrome one. `monochrome` is set only in the normal mode,
// where `mode` stays empty.
PrintColourChoice ChoosePrintColours(const PrintColourSettings& settings, bool vector) {
  PrintColourChoice choice;
  DrawColourMode mode = AllKinds(1);
  mode.fixedArgb = settings.blackArgb;
  mode.fallbackArgb = settings.monoArgb;
  if (settings.dimensionColourMode != 0) {
    if (vector) {
      // Starting again from zero discards the colours set above, so both are assigned once more,
      // the fallback now being a fixed grey instead of monoArgb.
      mode = AllKinds(0);
      mode.dimensions = 1;
      mode.solids = 1;
      mode.fixedArgb = settings.blackArgb;
      mode.fallbackArgb = kDimensionModeFallback;
      choice.status = "寸法データカラーモードで印刷";
    } else {
      choice.status = "編集カラーモードで印刷";
    }
    // For a raster page this flag and the status text are all that differ from the monochrome
    // branch below.
    mode.fixedColourFlag = 0;
    choice.mode = mode;
  } else if (settings.editLayersMonochrome) {
    mode.fixedColourFlag = 1;
    choice.mode = mode;
    choice.status = "モノクロカラーモードで印刷";
  } else {
    choice.monochrome = settings.colorOutput != 1;
    choice.status = std::string("通常モードで印刷(") + (settings.colorOutput != 0 ? "カラー" : "白黒") + ")";
  }
  return choice;
}

void DrawHeaderFooter(QPainter& painter, const QRectF& rect, double dotsPerInch, const HeaderFooterSet& texts,
                      const std::string& title, const std::tm& now) {
  static constexpr int kAlign[6] = {
      Qt::AlignTop | Qt::AlignLeft,    Qt::AlignTop | Qt::AlignHCenter,    Qt::AlignTop | Qt::AlignRight,
      Qt::AlignBottom | Qt::AlignLeft, Qt::AlignBottom | Qt::AlignHCenter, Qt::AlignBottom | Qt::AlignRight,
  };
  painter.save();
  painter.setPen(Qt::black);
  painter.setBackgroundMode(Qt::TransparentMode);
  for (int i = 0; i < 6; ++i) {
    const std::string text = ExpandHeaderFooter(texts.texts[i], 1, 1, title, now);
    if (text.empty()) continue;
    QFont font(QString::fromStdString(texts.fonts[i]));
    // NaN fails the comparison and infinity the finite test, so both fall back to 9 points like a
    // zero or negative size.
    const double size = texts.sizes[i] > 0 && std::isfinite(texts.sizes[i]) ? texts.sizes[i] : 9.0;
    // 9 points at 600 dpi give 9 * 600 / 72 = 75 pixels. Qt wants a pixel size above zero, hence
    // the floor of 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * dotsPerInch / 72.0))));
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.drawText(rect, kAlign[i] | Qt::TextSingleLine, QString::fromStdString(text));
  }
  painter.restore();
}

bool DrawPrintPage(QPainter& painter, CJwwDoc& doc, const ExportPage& page, bool raster, const TDPalette* palette,
                   PageFailure* failure) {
  if (!raster) return DrawDrawingPage(painter, doc, page, palette, failure);
  const QImage image = RenderDrawingImage(doc, page, palette, kMaxImagePixels, failure);
  if (image.isNull()) return false;
  const QImage opaque = image.convertToFormat(QImage::Format_RGB888);
  if (opaque.isNull()) {  // no memory for it
    // The rendering itself succeeded, so the reason has to be set here.
    if (failure) *failure = PageFailure::OutOfMemory;
    return false;
  }
  // The image may have been made at a lower resolution: it still covers the
  // printable area from its origin.
  painter.drawImage(QRectF(0, 0, page.widthMm * page.pixelsPerMm, page.heightMm * page.pixelsPerMm), opaque);
  return true;
}

bool IsWholePdfFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return false;
  // A failed tellg gives -1, which the minimum size below also rejects.
  const std::streamoff size = file.tellg();
  constexpr std::streamoff kTail = 1024;
  if (size < 16) return false;
  // Only the tail is read: a 5000-byte file from 3976, a 700-byte one from 0.
  const std::streamoff from = std::max<std::streamoff>(0, size - kTail);
  std::string tail(static_cast<std::size_t>(size - from), '\0');
  if (!file.seekg(from) || !file.read(tail.data(), static_cast<std::streamsize>(tail.size()))) return false;
  while (!tail.empty() && std::isspace(static_cast<unsigned char>(tail.back()))) tail.pop_back();
  if (!tail.ends_with("%%EOF")) return false;
  // An updated PDF can hold several of these marks; the last one counts. With "startxref 1234
  // %%EOF" the digits give offset 1234, where "xref" must stand.
  const std::size_t mark = tail.rfind("startxref");
  if (mark == std::string::npos) return false;
  std::size_t at = mark + 9;
  while (at < tail.size() && std::isspace(static_cast<unsigned char>(tail[at]))) ++at;
  std::streamoff offset = 0;
  std::size_t digits = 0;
  // Fifteen digits at most keep the sum far inside 64 bits.
  for (; at < tail.size() && std::isdigit(static_cast<unsigned char>(tail[at])) && digits < 15; ++at, ++digits)
    offset = offset * 10 + (tail[at] - '0');
  if (digits == 0 || offset >= size) return false;
  // The cross-reference table, as the printer writes it.
  char head[4] = {};
  if (!file.seekg(offset) || !file.read(head, sizeof head)) return false;
  return std::string_view(head, 4) == "xref";
}
