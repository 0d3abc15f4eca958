// Pictures of image texts.
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "geometry/canvas/CanvasLineBatch.h"
#include "geometry/canvas/TDPrnCanvas2d.h"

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
  const QImage& image = images_.Get(path);
  if (image.isNull() || image.width() <= 0) return;
  const ImageDrawPlan plan = PlanImageDraw(image.width(), image.height(), wd, hd, cropX, cropY, scale);
  if (!plan.visible) return;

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
    PaintImageNearest(painter, image, t, QRectF(s.x, s.y, s.w, s.h), QRectF(d.x, d.y, d.w, d.h));
    return;
  }
  painter.setWorldTransform(t);
  painter.drawImage(QRectF(d.x, d.y, d.w, d.h), image, QRectF(s.x, s.y, s.w, s.h));
  painter.setWorldTransform(previous);
}

void TDPrnCanvas2d::PaintImageNearest(QPainter& painter, const QImage& image, const QTransform& toDevice,
                                      const QRectF& source, const QRectF& destination) {
  bool invertible = false;
  const QTransform fromDevice = toDevice.inverted(&invertible);
  const QPaintDevice* device = painter.device();
  if (!invertible || !device || !(destination.width() > 0) || !(destination.height() > 0)) return;
  // The pixels the picture may cover that the painter may paint.
  QRectF reach = toDevice.mapRect(destination).intersected(QRectF(0, 0, device->width(), device->height()));
  if (painter.hasClipping()) reach = reach.intersected(painter.worldTransform().mapRect(painter.clipBoundingRect()));
  if (!std::isfinite(reach.left()) || !std::isfinite(reach.top()) || !std::isfinite(reach.right()) ||
      !std::isfinite(reach.bottom()) || reach.isEmpty())
    return;
  const int left = static_cast<int>(std::floor(reach.left())), top = static_cast<int>(std::floor(reach.top()));
  const int right = static_cast<int>(std::ceil(reach.right())), bottom = static_cast<int>(std::ceil(reach.bottom()));
  if (!(right > left) || !(bottom > top)) return;
  QImage part(right - left, bottom - top, QImage::Format_ARGB32_Premultiplied);
  if (part.isNull()) return;
  part.fill(0);
  const double kx = source.width() / destination.width(), ky = source.height() / destination.height();
  // The source lies within the picture (`PlanImageDraw`).
  const int firstX = std::clamp(static_cast<int>(std::floor(source.left())), 0, image.width() - 1);
  const int firstY = std::clamp(static_cast<int>(std::floor(source.top())), 0, image.height() - 1);
  const int lastX = std::clamp(static_cast<int>(std::ceil(source.right())) - 1, firstX, image.width() - 1);
  const int lastY = std::clamp(static_cast<int>(std::ceil(source.bottom())) - 1, firstY, image.height() - 1);
  for (int y = top; y < bottom; ++y) {
    auto* row = reinterpret_cast<QRgb*>(part.scanLine(y - top));
    for (int x = left; x < right; ++x) {
      // Each pixel by its centre, whatever else is painted: the same pixel
      // in every part of a picture drawn apart.
      const QPointF at = fromDevice.map(QPointF(x + 0.5, y + 0.5));
      if (!(at.x() >= destination.left() && at.x() < destination.right() && at.y() >= destination.top() &&
            at.y() < destination.bottom()))
        continue;
      // Within the source (a value of no number as its first pixel).
      auto within = [](double v, int first, int last) {
        return v >= last ? last : v >= first ? static_cast<int>(v) : first;
      };
      const int sx = within(std::floor(source.left() + (at.x() - destination.left()) * kx), firstX, lastX);
      const int sy = within(std::floor(source.top() + (at.y() - destination.top()) * ky), firstY, lastY);
      row[x - left] = qPremultiply(image.pixel(sx, sy));
    }
  }
  painter.save();
  painter.resetTransform();
  painter.drawImage(QPoint(left, top), part);
  painter.restore();
}
