#pragma once
/// The rubber-band ellipse of the circle and arc commands.

class QPainter;

/// Draws an ellipse outline with the painter's current pen (no fill) as
/// four cubic Bézier quarter arcs through the 13 points of
/// `EllipseBezierPoints`: centre (cx, cy), radii rx and ry and the
/// rotation in radians, all in device pixels (y downward; a positive
/// rotation turns clockwise on the screen).  The view draws it on its
/// overlay, converting world values with `TDPrnCanvas2d::WorldToDevice`.
void DrawEllipseBezier(QPainter& painter, double cx, double cy, double rx, double ry, double rotationRad);
