// Pictures of image texts.
#include <QPainter>
#include <QTransform>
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
  painter.setWorldTransform(t);
  const ImageRect& s = plan.clippedSource;
  const ImageRect& d = plan.destination;
  painter.drawImage(QRectF(d.x, d.y, d.w, d.h), image, QRectF(s.x, s.y, s.w, s.h));
  painter.setWorldTransform(previous);
}
