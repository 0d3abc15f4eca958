/*
 * Draws layer and block thumbnails into fresh images through a canvas that the caller lends. Each
 * renderer first sets that canvas to the paper window, then fills the image with the background
 * and draws; a block then replaces the window with one around its own extent. The canvas keeps
 * these settings afterwards, even when no image could be made. FitPanelCells is separate
 * arithmetic for the panel's cell size.
 */
#include "document/Thumbnails.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <string>

#include "geometry/canvas/ColorRef.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CDataBlock.h"
#include "model/CDataTen.h"
#include "model/CJwwDoc.h"
#include "model/CanvasPaintScope.h"
#include "model/PaperSize.h"

namespace {

QColor Background(const TDPrnCanvas2d& canvas) { return ColorRefToQColor(canvas.Palette().GetColor(0)); }

/// Screen output on a device of `size` with the paper as world window.
void PaperWindow(const CJwwDoc& doc, TDPrnCanvas2d& canvas, QSize size) {
  canvas.printing = false;
  canvas.outputZoom = 1.0;
  canvas.printWidthFactor = 1.0;
  std::string name;
  double width = 0, height = 0;
  GetPaperSize(doc.PaperSize, name, width, height);
  // Sorting the sides makes any paper landscape: 210 × 297 gives a window from (-148.5, -105) to
  // (148.5, 105).
  const double across = std::max(width, height), up = std::min(width, height);
  canvas.SetDeviceSize(size.width(), size.height());
  canvas.SetWorldWindow(-across / 2, -up / 2, across / 2, up / 2);
  // Read back from the canvas, so both saved windows match what it holds.
  const double window[4] = {canvas.WindowLeft(), canvas.WindowBottom(), canvas.WindowRight(), canvas.WindowTop()};
  std::copy(window, window + 4, canvas.savedWindowA);
  std::copy(window, window + 4, canvas.savedWindowB);
}

}  // namespace

QColor ThumbnailTextColour(const TDPrnCanvas2d& canvas) {
  // Uses the same palette entry as Background, so labels and pictures stay matched.
  return ColorRefToQColor(ReadableTextColour(canvas.Palette().GetColor(0)));
}

QImage RenderLayerThumbnail(CJwwDoc& doc, TDPrnCanvas2d& canvas, QSize size, int group, int layer) {
  PaperWindow(doc, canvas, size);
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return image;  // no memory for it
  image.fill(Background(canvas));
  QPainter painter(&image);
  painter.setClipRect(0, 0, size.width() + 1, size.height() + 1);
  // A thumbnail that memory runs out for shows what was drawn.
  try {
    // Any negative layer means the whole group.
    if (layer < 0)
      doc.DrawGroup(group, painter, canvas, 0, 0, nullptr);
    else
      doc.DrawLayer(group, layer, painter, canvas, 0, 0, nullptr);
  } catch (const std::bad_alloc&) {
  }
  return image;
}

QImage RenderBlockThumbnail(CJwwDoc& doc, TDPrnCanvas2d& canvas, QSize size, int number) {
  PaperWindow(doc, canvas, size);
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return image;  // no memory for it
  image.fill(Background(canvas));
  QPainter painter(&image);
  painter.setPen(QColor(128, 128, 128));
  painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
  // The frame is already drawn, so an unknown number returns it alone.
  if (number < 0 || number >= static_cast<int>(doc.blocks.size())) return image;
  CDataBlock insertion;
  insertion.blockNumber = static_cast<std::uint32_t>(number);
  insertion.ComputeExtent(doc.blocks, nullptr);
  const EntityBox box = insertion.extent;
  // An extent that is not finite, has a negative side or starts absurdly far out keeps the paper
  // window. A 50 × 20 block at (0, 0) gets (-10, -10) to (60, 30).
  if (std::isfinite(box.minX) && std::isfinite(box.minY) && box.width >= 0 && box.height >= 0 && box.minX < 1e300)
    canvas.SetWorldWindow(box.minX - 10, box.minY - 10, box.minX + box.width + 10, box.minY + box.height + 10);
  // The Draw calls below take no painter; they reach it through the canvas while this scope lives.
  const CanvasPaintScope scope(canvas, painter);
  doc.ResetBlockDrawFlags();
  try {
    insertion.Draw(canvas, doc.blocks, doc, 0, 1, 0, 0, nullptr, nullptr);
    // Drawn last, so the mark lies over the block.
    CDataTen origin;
    origin.penColour = 4;
    origin.Draw(canvas, doc.blocks, doc, 0, 1, 0, 0, nullptr, nullptr);
  } catch (const std::bad_alloc&) {
  }
  return image;
}

PanelCellSize FitPanelCells(int width, int height, PanelCellSize full) {
  // Negative room counts as zero and ends at the least size.
  const int roomWidth = std::max(0, width) / 4, roomHeight = std::max(0, height) / 4;
  if (roomWidth >= full.width && roomHeight >= full.height) return full;
  // The narrower side of the room sets the scale; the other follows it
  // rounded down, so both fit.  In 64 bits: a room of any size.
  PanelCellSize cell = std::int64_t{roomWidth} * full.height <= std::int64_t{roomHeight} * full.width
                           ? PanelCellSize{roomWidth, roomWidth * full.height / full.width}
                           : PanelCellSize{roomHeight * full.width / full.height, roomHeight};
  // With 1000 × 600 pixels and a full size of 300 × 200, the room is 250 × 150 and the cell 225 ×
  // 150, above the least 75 × 50. When the least size applies, the panel can exceed its room.
  const PanelCellSize least{full.width / 4, full.height / 4};
  if (cell.width < least.width || cell.height < least.height) cell = least;
  return cell;
}
