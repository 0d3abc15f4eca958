/*
 * Draws the selection or the whole drawing as SVG bytes, as pixels or onto a caller's painter,
 * each time through a canvas created for that call. The selection route measures the selected box,
 * adds a margin and draws the highlights twice, once as vectors and once as pixels. The page
 * routes share MapPage, which turns an ExportPage into a world window and print settings, and
 * DrawMappedPage, which clips and draws. MapPage must succeed first, because the clip is sized
 * from the zoom it sets. Running out of memory while drawing becomes a return value instead of an
 * exception.
 */
#include "document/PictureRender.h"

#include <QBuffer>
#include <QPainter>
#include <QRectF>
#include <QSvgGenerator>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>

#include "geometry/palette/TDPalette.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CJwwDoc.h"

namespace {

/// The background the selection is drawn for (palette entry 0 while the
/// picture is drawn), as on paper.
constexpr std::uint32_t kPictureBackground = 0xE1E1E1;
/// Margin around the selection: a share of its larger side, at least this
/// many millimetres.
constexpr double kMarginShare = 0.02;
constexpr double kMinMarginMm = 0.5;

// Null leaves the canvas with the palette it was constructed with.
void UsePalette(TDPrnCanvas2d& canvas, const TDPalette* palette) {
  if (palette) canvas.Palette() = *palette;
}

// A minX of DBL_MAX marks an empty extent; that value is finite, so it needs a test of its own.
// Zero width or height is accepted, so a single horizontal line still gives a picture.
bool UsableBox(const EntityBox& box) {
  return box.minX != DBL_MAX && std::isfinite(box.minX) && std::isfinite(box.minY) && std::isfinite(box.width) &&
         std::isfinite(box.height) && box.width >= 0 && box.height >= 0;
}

/// Sets up the canvas for the page at `pixelsPerMm`; false when the page
/// cannot be mapped.
bool MapPage(TDPrnCanvas2d& canvas, const ExportPage& page, double pixelsPerMm) {
  // The negated comparisons refuse NaN as well as zero and negative values.
  if (!(page.widthMm > 0) || !(page.heightMm > 0) || !(pixelsPerMm > 0)) return false;
  const double scale = page.scale > 0 ? page.scale : 1.0;
  // The device is measured in whole millimetres, not pixels; the resolution enters through
  // outputZoom below.
  canvas.SetDeviceSize(std::max(1, static_cast<int>(std::lround(page.widthMm))),
                       std::max(1, static_cast<int>(std::lround(page.heightMm))));
  // The window is centred on the page's origin and grows as the scale shrinks: 420 x 297 mm at
  // scale 0.5 covers 840 x 594 units, so x runs from originX - 420 to originX + 420.
  const double halfWidth = page.widthMm / scale / 2, halfHeight = page.heightMm / scale / 2;
  if (!canvas.SetWorldWindow(page.originX - halfWidth, page.originY - halfHeight, page.originX + halfWidth,
                             page.originY + halfHeight))
    return false;
  canvas.printing = true;
  canvas.outputZoom = pixelsPerMm;
  canvas.printWidthFactor = pixelsPerMm;
  // Dots per inch from pixels per millimetre: 10 becomes 254.
  canvas.printResolution = pixelsPerMm * 25.4;
  canvas.monochrome = page.monochrome;
  canvas.skipAuxiliary = page.skipPen9;
  return true;
}

/// Tells `failure` (if given) why a page was not drawn; false.
bool Failed(PageFailure* failure, PageFailure why) {
  if (failure) *failure = why;
  return false;
}

/// Cuts the painter to the page while it lives: the page holds what the
/// print frame holds, and nothing reaches its margins or beyond.
class PageClip {
 public:
  PageClip(QPainter& painter, const QRectF& page) : painter_(painter) {
    // Save and restore are tied to the object's lifetime, so the painter gets its old state back
    // on every way out. The intersection keeps a narrower clip the caller may have set.
    painter.save();
    painter.setClipRect(page, Qt::IntersectClip);
  }
  ~PageClip() { painter_.restore(); }
  // A copy would call restore a second time for a single save.
  PageClip(const PageClip&) = delete;
  PageClip& operator=(const PageClip&) = delete;

 private:
  QPainter& painter_;
};

/// The whole drawing onto `painter` through `canvas`, mapped for the page
/// and cut to it; false when memory ran out while it was drawn (`failure`).
bool DrawMappedPage(QPainter& painter, CJwwDoc& doc, TDPrnCanvas2d& canvas, const ExportPage& page,
                    PageFailure* failure) {
  const double zoom = canvas.outputZoom;
  // Uses the canvas's zoom and not page.pixelsPerMm, because RenderDrawingImage may have lowered
  // the resolution.
  const PageClip clip(painter, QRectF(0, 0, page.widthMm * zoom, page.heightMm * zoom));
  try {
    doc.DrawAll(painter, canvas, 1, page.blockFrames, page.colourMode);
  } catch (const std::bad_alloc&) {
    // What was drawn up to this point stays on the painter, so after a false result the page is
    // incomplete.
    return Failed(failure, PageFailure::OutOfMemory);
  }
  return true;
}

}  // namespace

bool RenderSelectionPicture(CJwwDoc& doc, const TDPalette* palette, SelectionPicture& out) {
  const EntityBox box = doc.ComputeSelectionExtent();
  if (!UsableBox(box)) return false;
  // A 100 x 40 mm box gets a margin of 2 mm; for a 10 mm box 2% would be 0.2, so 0.5 applies. The
  // minimum also keeps the divisions by the world size below away from zero when the box is a
  // point.
  const double margin = std::max(std::max(box.width, box.height) * kMarginShare, kMinMarginMm);
  const double worldWidth = box.width + 2 * margin, worldHeight = box.height + 2 * margin;
  int width = kSelectionPictureLongSidePx, height = kSelectionPictureLongSidePx;
  // The larger side takes all 1200 pixels and the other follows in proportion: 100 x 40 mm with
  // its margins is 104 x 44, which gives 1200 x 508.
  if (worldWidth >= worldHeight)
    height = std::max(1, static_cast<int>(std::lround(kSelectionPictureLongSidePx * worldHeight / worldWidth)));
  else
    width = std::max(1, static_cast<int>(std::lround(kSelectionPictureLongSidePx * worldWidth / worldHeight)));

  TDPrnCanvas2d canvas;
  UsePalette(canvas, palette);
  TDPalette& colours = canvas.Palette();
  if (colours.GetCount() > 0) colours.SetEntry(0, colours.GetName(0), kPictureBackground);
  canvas.SetDeviceSize(width, height);
  if (!canvas.SetWorldWindow(box.minX - margin, box.minY - margin, box.minX + box.width + margin,
                             box.minY + box.height + margin))
    return false;

  QBuffer svg;
  svg.open(QIODevice::WriteOnly);
  QImage image;
  try {
    {
      // Painter and generator get a scope of their own because the SVG is only complete in the
      // buffer once the painter has ended.
      QSvgGenerator generator;
      generator.setOutputDevice(&svg);
      generator.setSize(QSize(width, height));
      generator.setViewBox(QRect(0, 0, width, height));
      // The picture's size is the selection's size on paper.
      generator.setResolution(std::max(1, static_cast<int>(std::lround(width * 25.4 / worldWidth))));
      QPainter painter(&generator);
      doc.DrawHighlights(painter, canvas, 0);
    }
    image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return false;  // no memory for it
    image.fill(Qt::white);
    // This painter ends with the try block, before the image is moved into the result.
    QPainter painter(&image);
    doc.DrawHighlights(painter, canvas, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  // The result is filled only here, so a failure leaves the caller's picture untouched.
  out.svg = svg.data();
  out.image = std::move(image);
  return true;
}

bool DrawDrawingPage(QPainter& painter, CJwwDoc& doc, const ExportPage& page, const TDPalette* palette,
                     PageFailure* failure) {
  // Paints no white ground, unlike the two functions below; the caller's painter keeps the
  // background it has.
  TDPrnCanvas2d canvas;
  UsePalette(canvas, palette);
  if (!MapPage(canvas, page, page.pixelsPerMm)) return Failed(failure, PageFailure::Unmapped);
  return DrawMappedPage(painter, doc, canvas, page, failure);
}

QByteArray RenderDrawingSvg(CJwwDoc& doc, const ExportPage& page, const TDPalette* palette, PageFailure* failure) {
  TDPrnCanvas2d canvas;
  UsePalette(canvas, palette);
  if (!MapPage(canvas, page, page.pixelsPerMm)) {
    Failed(failure, PageFailure::Unmapped);
    return {};
  }
  const QSize size(std::max(1, static_cast<int>(page.widthMm * page.pixelsPerMm)),
                   std::max(1, static_cast<int>(page.heightMm * page.pixelsPerMm)));
  QBuffer svg;
  svg.open(QIODevice::WriteOnly);
  {
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(static_cast<int>(std::lround(page.pixelsPerMm * 25.4)));
    QPainter painter(&generator);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    if (!DrawMappedPage(painter, doc, canvas, page, failure)) return {};
  }
  // Read after the scope above has closed, when the painter has finished the SVG.
  return svg.data();
}

QImage RenderDrawingImage(CJwwDoc& doc, const ExportPage& page, const TDPalette* palette, long long maxPixels,
                          PageFailure* failure) {
  double pixelsPerMm = page.pixelsPerMm;
  // Computed in double, so a large page cannot overflow an integer before the limit is applied.
  const double pixels = page.widthMm * pixelsPerMm * page.heightMm * pixelsPerMm;
  // The pixel count grows with the square of the resolution, hence the root: four times too many
  // pixels halve pixelsPerMm. A limit of zero or less switches this off.
  if (maxPixels > 0 && pixels > static_cast<double>(maxPixels))
    pixelsPerMm *= std::sqrt(static_cast<double>(maxPixels) / pixels);
  TDPrnCanvas2d canvas;
  UsePalette(canvas, palette);
  if (!MapPage(canvas, page, pixelsPerMm)) {
    Failed(failure, PageFailure::Unmapped);
    return {};
  }
  const int width = static_cast<int>(page.widthMm * pixelsPerMm);
  const int height = static_cast<int>(page.heightMm * pixelsPerMm);
  // Truncation can leave a side of 0 pixels. Without this test the null image would be reported as
  // lack of memory.
  if (width < 1 || height < 1) {
    Failed(failure, PageFailure::Unmapped);
    return {};
  }
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // An image that could not be had is null.
  if (image.isNull()) {
    Failed(failure, PageFailure::OutOfMemory);
    return {};
  }
  image.fill(Qt::white);
  QPainter painter(&image);
  if (!DrawMappedPage(painter, doc, canvas, page, failure)) return {};
  // Ended by hand so that the painter has let go of the image before it is returned.
  painter.end();
  return image;
}

bool EncodeJpeg(const QImage& image, int quality, std::string* bytes) {
  if (image.isNull() || !CanWriteJpeg()) return false;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // JPEG has no alpha channel, so the image is converted to plain RGB first.
  if (!image.convertToFormat(QImage::Format_RGB888).save(&buffer, "JPEG", quality)) return false;
  bytes->assign(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
  return true;
}
