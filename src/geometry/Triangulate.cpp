#include "geometry/Triangulate.h"

#include <cstddef>

#include "geometry/util/Messages.h"

double SignedPolygonArea(const std::vector<GeoPoint2>& contour) {
  const std::size_t n = contour.size();
  double area = 0.0;
  for (std::size_t p = n - 1, q = 0; q < n; p = q++) {
    area += contour[p].x * contour[q].y - contour[q].x * contour[p].y;
  }
  return area * 0.5;
}

bool SnipEar(const std::vector<GeoPoint2>& contour, int u, int v, int w, int nv, const int* V) {
  const GeoPoint2& a = contour[static_cast<std::size_t>(V[u])];
  const GeoPoint2& b = contour[static_cast<std::size_t>(V[v])];
  const GeoPoint2& c = contour[static_cast<std::size_t>(V[w])];
  if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 1e-10) return false;
  for (int p = 0; p < nv; ++p) {
    if (p == u || p == v || p == w) continue;
    const GeoPoint2& q = contour[static_cast<std::size_t>(V[p])];
    const bool inside = (c.x - b.x) * (q.y - b.y) - (c.y - b.y) * (q.x - b.x) >= 0.0 &&
                        (a.x - c.x) * (q.y - c.y) - (a.y - c.y) * (q.x - c.x) >= 0.0 &&
                        (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x) >= 0.0;
    if (inside) return false;
  }
  return true;
}

bool TriangulatePolygon(const std::vector<GeoPoint2>& contour, std::vector<GeoPoint2>* result) {
  const int n = static_cast<int>(contour.size());
  if (n < 3) return false;
  // Walk the contour counter-clockwise whatever its sense.
  std::vector<int> V(static_cast<std::size_t>(n));
  const bool ccw = SignedPolygonArea(contour) > 0.0;
  for (int i = 0; i < n; ++i) V[static_cast<std::size_t>(i)] = ccw ? i : n - 1 - i;

  const std::size_t keep = result->size();
  int nv = n;
  int tries = 2 * nv;
  for (int v = nv - 1; nv > 2;) {
    if (tries <= 0) {
      // Partial triangles would fill only part of the region: none at all.
      result->resize(keep);
      StatusPrintf("複雑なポリゴンで分割中にエラーが発生しました。分割処理を中止しました。");
      return false;
    }
    int u = v < nv ? v : 0;
    v = u + 1 < nv ? u + 1 : 0;
    const int w = v + 1 < nv ? v + 1 : 0;
    if (SnipEar(contour, u, v, w, nv, V.data())) {
      result->push_back(contour[static_cast<std::size_t>(V[static_cast<std::size_t>(u)])]);
      result->push_back(contour[static_cast<std::size_t>(V[static_cast<std::size_t>(v)])]);
      result->push_back(contour[static_cast<std::size_t>(V[static_cast<std::size_t>(w)])]);
      V.erase(V.begin() + v);
      --nv;
      tries = 2 * nv;
    } else {
      --tries;
    }
  }
  return true;
}
