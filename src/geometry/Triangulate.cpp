#include "geometry/Triangulate.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "geometry/util/Messages.h"

namespace {

/// How near a corner lies to a line to lie on it, relative to the largest
/// coordinate's size: far below any drawing's precision, far above the
/// rounding of coordinates (decimals are held a few units of their 16th
/// digit off, which their differences and products keep).
constexpr double kOnLine = 1e-12;

/// How far the triangles' areas may add up to more or less than the
/// contour's, besides the corners dropped, relative to the square of its
/// extent: rounding only.  A contour whose sides cross misses by far more.
constexpr double kAreaSlack = 1e-9;

/// Twice the signed area of the triangle a, b, c (positive counter-clockwise).
double Cross(const GeoPoint2& a, const GeoPoint2& b, const GeoPoint2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double Distance(const GeoPoint2& a, const GeoPoint2& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

const GeoPoint2& At(const std::vector<GeoPoint2>& contour, const int* V, int i) {
  return contour[static_cast<std::size_t>(V[i])];
}

/// The corner b between a and c has no area: its triangle's height above
/// its longest side is at most `tolerance` (a point on the line between
/// its neighbours, a spike, a point given twice).
bool Flat(const GeoPoint2& a, const GeoPoint2& b, const GeoPoint2& c, double tolerance) {
  const double longest = std::max({Distance(a, b), Distance(b, c), Distance(c, a)});
  return std::fabs(Cross(a, b, c)) <= tolerance * longest;
}

}  // namespace

double SignedPolygonArea(const std::vector<GeoPoint2>& contour) {
  const std::size_t n = contour.size();
  if (n == 0) return 0.0;
  const GeoPoint2 o = contour[0];
  double area = 0.0;
  for (std::size_t p = n - 1, q = 0; q < n; p = q++) {
    area += (contour[p].x - o.x) * (contour[q].y - o.y) - (contour[q].x - o.x) * (contour[p].y - o.y);
  }
  return area * 0.5;
}

bool SnipEar(const std::vector<GeoPoint2>& contour, int u, int v, int w, int nv, const int* V, double tolerance) {
  const GeoPoint2& a = At(contour, V, u);
  const GeoPoint2& b = At(contour, V, v);
  const GeoPoint2& c = At(contour, V, w);
  // A point within the tolerance outside a side counts as on it: the
  // cross product with the side down to -tolerance × its length.
  const double onAB = -tolerance * Distance(a, b), onBC = -tolerance * Distance(b, c),
               onCA = -tolerance * Distance(c, a);
  // Convex with a height above the longest side of more than the tolerance.
  if (!(Cross(a, b, c) > -std::min({onAB, onBC, onCA}))) return false;
  for (int p = 0; p < nv; ++p) {
    if (p == u || p == v || p == w) continue;
    const GeoPoint2& q = At(contour, V, p);
    if (Cross(b, c, q) >= onBC && Cross(c, a, q) >= onCA && Cross(a, b, q) >= onAB) return false;
  }
  return true;
}

bool TriangulatePolygon(const std::vector<GeoPoint2>& contour, std::vector<GeoPoint2>* result) {
  const int n = static_cast<int>(contour.size());
  if (n < 3) return false;
  double largest = 0.0;
  double minX = contour[0].x, maxX = minX, minY = contour[0].y, maxY = minY;
  for (const GeoPoint2& p : contour) {
    largest = std::max({largest, std::fabs(p.x), std::fabs(p.y)});
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const double tolerance = kOnLine * largest;
  const double extent = std::max(maxX - minX, maxY - minY);

  // Walk the contour counter-clockwise whatever its sense.
  std::vector<int> V(static_cast<std::size_t>(n));
  const double area = SignedPolygonArea(contour);
  for (int i = 0; i < n; ++i) V[static_cast<std::size_t>(i)] = area > 0.0 ? i : n - 1 - i;

  const std::size_t keep = result->size();
  const auto fail = [&] {
    // Partial triangles would fill only part of the region: none at all.
    result->resize(keep);
    StatusPrintf("複雑なポリゴンで分割中にエラーが発生しました。分割処理を中止しました。");
    return false;
  };
  // Twice the area of the triangles and of the corners dropped.
  double triangles = 0.0, dropped = 0.0;
  int nv = n;
  int tries = 2 * nv;
  for (int v = nv - 1; nv > 2;) {
    if (tries <= 0) {
      // No ear: a corner without area goes without a triangle, which
      // leaves the region as it is.  With none left the contour is not
      // simple.
      int flat = 0;
      const GeoPoint2 *a = nullptr, *b = nullptr, *c = nullptr;
      for (; flat < nv; ++flat) {
        a = &At(contour, V.data(), flat == 0 ? nv - 1 : flat - 1);
        b = &At(contour, V.data(), flat);
        c = &At(contour, V.data(), flat + 1 < nv ? flat + 1 : 0);
        if (Flat(*a, *b, *c, tolerance)) break;
      }
      if (flat == nv) return fail();
      dropped += std::fabs(Cross(*a, *b, *c));
      V.erase(V.begin() + flat);
      --nv;
      tries = 2 * nv;
      v = flat;
      continue;
    }
    int u = v < nv ? v : 0;
    v = u + 1 < nv ? u + 1 : 0;
    const int w = v + 1 < nv ? v + 1 : 0;
    if (SnipEar(contour, u, v, w, nv, V.data(), tolerance)) {
      const GeoPoint2 &a = At(contour, V.data(), u), &b = At(contour, V.data(), v), &c = At(contour, V.data(), w);
      result->push_back(a);
      result->push_back(b);
      result->push_back(c);
      triangles += Cross(a, b, c);
      V.erase(V.begin() + v);
      --nv;
      tries = 2 * nv;
    } else {
      --tries;
    }
  }
  // A contour without area gives no triangle; one whose sides cross can
  // leave a remainder of corners without area after triangles that do not
  // match its area.
  if (result->size() == keep || std::fabs(triangles - 2.0 * std::fabs(area)) > dropped + kAreaSlack * extent * extent)
    return fail();
  return true;
}
