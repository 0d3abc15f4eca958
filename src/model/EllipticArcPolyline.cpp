#include "model/EllipticArcPolyline.h"

#include <cmath>

std::vector<GeoPoint2> EllipticArcPolylinePoints(double radius, double flatness, double start, double end,
                                                 double tilt, double centreX, double centreY) {
  std::vector<GeoPoint2> points;
  for (const double v : {radius, flatness, start, end, tilt, centreX, centreY})
    if (!std::isfinite(v)) return points;
  if (start > end) end += 2.0 * kGeoPi;
  // More than a turn retraces the ellipse; one turn draws the same.
  if (end - start > 2.0 * kGeoPi) end = start + 2.0 * kGeoPi;
  const double c = std::cos(tilt), s = std::sin(tilt);
  auto at = [&](double t) {
    const double u = radius * std::cos(t), v = radius * flatness * std::sin(t);
    return GeoPoint2{centreX + u * c - v * s, centreY + v * c + u * s};
  };
  const double step = kGeoPi / 20.0;
  points.push_back(at(start));
  // A step landing on the end (within rounding) is the end itself.
  for (int k = 1; start + k * step < end - 1e-9; ++k) points.push_back(at(start + k * step));
  points.push_back(at(end));
  return points;
}
