/*
 * Strokes an ellipse outline as one path of cubic curves, leaving the painter's brush as it was.
 */
#include "geometry/canvas/DrawEllipseBezier.h"

#include <QPainter>
#include <QPainterPath>

#include "geometry/canvas/CanvasGeometry.h"

void DrawEllipseBezier(QPainter& painter, double cx, double cy, double rx, double ry, double rotationRad) {
  const auto p = EllipseBezierPoints(cx, cy, rx, ry, rotationRad);
  QPainterPath path;
  path.moveTo(p[0].x, p[0].y);
  // Two control points, then the end point: 13 points give i = 1, 4, 7, 10.
  for (std::size_t i = 1; i + 2 < p.size(); i += 3)
    path.cubicTo(p[i].x, p[i].y, p[i + 1].x, p[i + 1].y, p[i + 2].x, p[i + 2].y);
  // `drawPath` also fills with the current brush, so it is set aside meanwhile.
  const QBrush brush = painter.brush();
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  painter.setBrush(brush);
}
