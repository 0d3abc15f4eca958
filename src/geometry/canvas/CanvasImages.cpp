// Pictures of image texts.
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "geometry/canvas/CanvasImageNearest.h"
#include "geometry/canvas/CanvasLineBatch.h"
#include "geometry/canvas/TDPrnCanvas2d.h"

// Paints a picture at a world point, either pixel by pixel without smoothing or through the
// painter. DrawImage turns the world size into output units, takes source and destination
// rectangles from PlanImageDraw and builds a transform with its origin at the point. On a raster
// engine with neither smoothing nor antialiasing asked for, PaintImageNearest fills the covered
// device pixels in a kept buffer and draws that untransformed; otherwise QPainter::drawImage
// scales the picture. Both ways leave the painter's transform as they found it.
void TDPrnCanvas2d::DrawImage(QPainter& painter, double x, double y, double angleDeg, double width, double height,
                              double cropX, double cropY, double scale, const std::string& path) {
  if (statesOnly) return;
  const QPointF p = WorldToOutput(x, y);
  double wd = std::abs(scaleX_ * width);
  double hd = std::abs(scaleY_ * height);
  if (outputZoom != 1.0) {
    wd *= outputZoom;
    hd *= outputZoom;
  }
  const int slot = images_.Load(path);
  const QImage& image = images_.Image(slot);
  if (image.isNull() || image.width() <= 0) return;
  const ImageDrawPlan plan = PlanImageDraw(image.width(), image.height(), wd, hd, cropX, cropY, scale);
  if (!plan.visible) return;

  // Lines gathered earlier must reach the painter first, or they would end up on top of the
  // picture. The returns above paint nothing, so they may leave the lines waiting.
  CanvasLineBatch::Flush(*this);
  const QTransform previous = painter.worldTransform();
  QTransform t = previous;
  t.translate(p.x(), p.y());
  if (angleDeg != 0) t.rotate(-angleDeg);
  const ImageRect& s = plan.clippedSource;
  const ImageRect& d = plan.destination;
  const QPaintEngine* engine = painter.paintEngine();
  if (engine && engine->type() == QPaintEngine::Raster && !painter.testRenderHint(QPainter::SmoothPixmapTransform) &&
      !painter.testRenderHint(QPainter::Antialiasing)) {
    PaintImageNearest(painter, images_.NearestPixels(slot), t, QRectF(s.x, s.y, s.w, s.h), QRectF(d.x, d.y, d.w, d.h));
    return;
  }
  painter.setWorldTransform(t);
  painter.drawImage(QRectF(d.x, d.y, d.w, d.h), image, QRectF(s.x, s.y, s.w, s.h));
  painter.setWorldTransform(previous);
}

void TDPrnCanvas2d::PaintImageNearest(QPainter& painter, const QImage& pixels, const QTransform& toDevice,
                                      const QRectF& source, const QRectF& destination) {
  bool invertible = false;
  const QTransform fromDevice = toDevice.inverted(&invertible);
  const QPaintDevice* device = painter.device();
  // The negated comparisons turn away NaN sizes as well as zero and negative ones.
  if (pixels.isNull() || !invertible || !device || !(destination.width() > 0) || !(destination.height() > 0)) return;
  // The pixels the picture may cover that the painter may paint.
  QRectF reach = toDevice.mapRect(destination).intersected(QRectF(0, 0, device->width(), device->height()));
  // The clip is in the painter's own coordinates, so its transform maps it, not toDevice. This
  // bounding box only limits the work; the exact clip still applies in drawImage below.
  if (painter.hasClipping()) reach = reach.intersected(painter.worldTransform().mapRect(painter.clipBoundingRect()));
  if (!std::isfinite(reach.left()) || !std::isfinite(reach.top()) || !std::isfinite(reach.right()) ||
      !std::isfinite(reach.bottom()) || reach.isEmpty())
    return;
  // Rounded outwards to whole pixels: a reach from 10.3 to 12.6 gives left 10 and right 13, three
  // columns.
  const int left = static_cast<int>(std::floor(reach.left())), top = static_cast<int>(std::floor(reach.top()));
  const int right = static_cast<int>(std::ceil(reach.right())), bottom = static_cast<int>(std::ceil(reach.bottom()));
  if (!(right > left) || !(bottom > top)) return;
  // Painted through an image kept for the next picture: a new one each
  // time would have its memory mapped afresh, page by page.
  if (nearestPart_.width() < right - left || nearestPart_.height() < bottom - top) {
    // Neither side shrinks: a kept 300 by 50 and a needed 100 by 80 give 300 by 80. If that cannot
    // be allocated, the needed size alone is tried.
    const QSize size(std::max(nearestPart_.width(), right - left), std::max(nearestPart_.height(), bottom - top));
    nearestPart_ = QImage();  // freed before the larger is taken
    nearestPart_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (nearestPart_.isNull()) nearestPart_ = QImage(right - left, bottom - top, QImage::Format_ARGB32_Premultiplied);
    if (nearestPart_.isNull()) return;
  }
  // A view of the kept buffer's top left corner, not a copy, so nearestPart_ must stay in place
  // until part is drawn.
  QImage part(nearestPart_.bits(), right - left, bottom - top, nearestPart_.bytesPerLine(),
              QImage::Format_ARGB32_Premultiplied);
  if (part.isNull()) return;
  // Each pixel by its centre, whatever else is painted: the same pixel in
  // every part of a picture drawn apart.
  FillNearest(part, QRect(left, top, right - left, bottom - top), pixels, fromDevice, source, destination);
  painter.save();
  painter.resetTransform();
  painter.drawImage(QPoint(left, top), part);
  painter.restore();
  if (nearestPart_.sizeInBytes() > kNearestPartKeptBytes) nearestPart_ = QImage();
}
