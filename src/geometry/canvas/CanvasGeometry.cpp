#include "geometry/canvas/CanvasGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Dash patterns in dash units, indexed by line type.
constexpr double kType2[] = {1, 1};
constexpr double kType3[] = {2, 1};
constexpr double kType4[] = {3, 1};
constexpr double kType5[] = {10, 1, 1, 1};
constexpr double kType6[] = {20, 1, 1, 1};
constexpr double kType7[] = {10, 1, 1, 1, 1, 1};
constexpr double kType8[] = {20, 1, 1, 1, 1, 1};
constexpr double kType9[] = {0.5, 2.5};
constexpr double kType16[] = {30, 1, 1, 1};
constexpr double kType17[] = {30, 1, 1, 1, 1, 1};
constexpr double kType18[] = {10, 1};
constexpr double kType19[] = {20, 1};
constexpr double kType32[] = {5, 1};
constexpr double kType33[] = {5, 5};
constexpr double kType34[] = {30, 1, 1, 1};
constexpr double kType35[] = {30, 1, 1, 1, 1, 1};
constexpr double kType36[] = {30, 1, 1, 1, 1, 1, 1, 1};
constexpr double kType37[] = {1, 1};
constexpr double kType38[] = {20, 1, 1, 1};
constexpr double kType39[] = {20, 1, 1, 1, 1, 1};
constexpr double kType40[] = {5, 1, 1, 1};
constexpr double kType41[] = {10, 1, 10, 1, 1, 1};
constexpr double kType42[] = {10, 1, 1, 1, 1, 1};
constexpr double kType43[] = {10, 1, 10, 1, 1, 1, 1, 1};
constexpr double kType44[] = {10, 1, 1, 1, 1, 1, 1, 1};
constexpr double kType45[] = {10, 1, 10, 1, 1, 1, 1, 1, 1, 1};

// The most lines one direction of the grid may list.  A subdivision so
// fine that more would show paints the window solid anyway; the bound
// keeps a mistyped subdivision from stalling the view.
constexpr double kMaxGridLinesPerRun = 200000;

}  // namespace

std::span<const double> LineTypePattern(int lineType) {
  switch (lineType) {
    case 2: return kType2;
    case 3: return kType3;
    case 4: return kType4;
    case 5: return kType5;
    case 6: return kType6;
    case 7: return kType7;
    case 8: return kType8;
    case 9: return kType9;
    case 16: return kType16;
    case 17: return kType17;
    case 18: return kType18;
    case 19: return kType19;
    case 32: return kType32;
    case 33: return kType33;
    case 34: return kType34;
    case 35: return kType35;
    case 36: return kType36;
    case 37: return kType37;
    case 38: return kType38;
    case 39: return kType39;
    case 40: return kType40;
    case 41: return kType41;
    case 42: return kType42;
    case 43: return kType43;
    case 44: return kType44;
    case 45: return kType45;
    default: return {};
  }
}

int ArcLineSegments(double h) {
  if (!(h >= 1)) return 0;
  if (h < 10) return 5;
  if (h < 100) return 50;
  if (h < 500) return 250;
  return 500;
}

int ArcFillSegments(double h) {
  if (!(h >= 1)) return 0;
  if (h < 10) return 5;
  if (h < 100) return 20;
  if (h < 500) return 80;
  return 320;
}

namespace {

// Appends the lines of one run: from the origin in steps of `step` toward
// `limit` (upward when `sign` is +1, while below the limit; downward when
// -1, while not below it).  Lines before `visibleFrom` (the far side of
// the window) are skipped; k keeps counting from the origin so that the
// major lines stay where they are.
template <class MakeLine>
void GridRun(double origin, double step, double sign, double limit, double visibleFrom, int subdivision,
             MakeLine make) {
  double k0 = std::floor((visibleFrom - origin) * sign / step) - 1;
  if (!(k0 > 0)) k0 = 0;
  // Past 2^53 steps from the origin k no longer counts by one, nor do the
  // places of the lines move by a step: they would pile up on one place.
  if (!(k0 < 0x1p53)) return;
  for (double k = k0, count = 0; count < kMaxGridLinesPerRun; k += 1, count += 1) {
    const double v = origin + sign * k * step;
    // Written so that a line at no number ends the run either way.
    if (sign > 0 ? !(v < limit) : !(v >= limit)) break;
    make(v, std::fmod(k, subdivision) == 0 ? GridLine::Kind::Major : GridLine::Kind::Minor);
  }
}

}  // namespace

std::vector<GridLine> ComputeGridLines(double originX, double originY, double pitchX, double pitchY, int subdivision,
                                       double left, double top, double right, double bottom) {
  std::vector<GridLine> lines;
  if (!(pitchX >= 0.001) || !(pitchY >= 0.001)) return lines;
  if (subdivision < 1) subdivision = 5;
  const double stepX = pitchX / subdivision;
  const double stepY = pitchY / subdivision;
  auto vertical = [&](double x, GridLine::Kind kind) { lines.push_back({x, bottom, x, top, kind}); };
  auto horizontal = [&](double y, GridLine::Kind kind) { lines.push_back({left, y, right, y, kind}); };
  GridRun(originX, stepX, +1, right, left, subdivision, vertical);
  GridRun(originX, stepX, -1, left, right, subdivision, vertical);
  GridRun(originY, stepY, +1, top, bottom, subdivision, horizontal);
  GridRun(originY, stepY, -1, bottom, top, subdivision, horizontal);
  lines.push_back({left, originY, right, originY, GridLine::Kind::Axis});
  lines.push_back({originX, bottom, originX, top, GridLine::Kind::Axis});
  return lines;
}

std::vector<GeoPoint2> CardinalSplineBezier(std::span<const GeoPoint2> points, double tension) {
  std::vector<GeoPoint2> out;
  const std::size_t n = points.size();
  if (n < 2) return out;
  const double t = 0.3 * tension;
  out.reserve(3 * (n - 1) + 1);
  out.push_back(points[0]);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const GeoPoint2& p = points[i];
    const GeoPoint2& q = points[i + 1];
    const GeoPoint2& before = i == 0 ? p : points[i - 1];
    const GeoPoint2& after = i + 2 < n ? points[i + 2] : q;
    out.push_back({p.x + t * (q.x - before.x), p.y + t * (q.y - before.y)});
    out.push_back({q.x - t * (after.x - p.x), q.y - t * (after.y - p.y)});
    out.push_back(q);
  }
  return out;
}

std::array<DevicePoint, 13> EllipseBezierPoints(double cx, double cy, double rx, double ry, double rotationRad) {
  const double k = 4.0 / 3.0 * (std::sqrt(2.0) - 1.0);
  const double unit[13][2] = {{1, 0},  {1, k},   {k, 1},   {0, 1},   {-k, 1}, {-1, k}, {-1, 0},
                              {-1, -k}, {-k, -1}, {0, -1}, {k, -1}, {1, -k},  {1, 0}};
  const double c = std::cos(rotationRad);
  const double s = std::sin(rotationRad);
  std::array<DevicePoint, 13> out{};
  for (int i = 0; i < 13; ++i) {
    const double x = unit[i][0] * rx;
    const double y = unit[i][1] * ry;
    out[static_cast<std::size_t>(i)] = {static_cast<int>(cx + x * c - y * s), static_cast<int>(cy + x * s + y * c)};
  }
  return out;
}

ImageDrawPlan PlanImageDraw(int iw, int ih, double destW, double destH, double cropX, double cropY, double scale) {
  ImageDrawPlan plan;
  if (iw <= 0 || ih <= 0 || !(destW > 0) || !(destH > 0)) return plan;
  ImageRect& s = plan.source;
  s.w = iw * (scale > 0 ? scale : 1.0);
  s.h = s.w * destH / destW;
  s.x = cropX > 0 ? iw * cropX : 0.0;
  s.y = cropY > 0 ? ih - iw * cropY - s.h : 0.0;
  if (!std::isfinite(s.w) || !std::isfinite(s.h) || !std::isfinite(s.x) || !std::isfinite(s.y) || !(s.w > 0) ||
      !(s.h > 0))
    return plan;

  // The part of the source inside the picture, and the same share of the
  // destination (the destination maps the source linearly).
  const double x0 = std::max(s.x, 0.0), x1 = std::min(s.x + s.w, static_cast<double>(iw));
  const double y0 = std::max(s.y, 0.0), y1 = std::min(s.y + s.h, static_cast<double>(ih));
  if (!(x1 > x0) || !(y1 > y0)) return plan;
  const double kx = destW / s.w, ky = destH / s.h;
  plan.clippedSource = {x0, y0, x1 - x0, y1 - y0};
  plan.destination = {(x0 - s.x) * kx, -destH + (y0 - s.y) * ky, (x1 - x0) * kx, (y1 - y0) * ky};
  plan.visible = true;
  return plan;
}
