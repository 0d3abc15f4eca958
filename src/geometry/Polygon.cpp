/*
 * Sizes, shifts and hit-tests an outline; every loop runs to count_, which SetSize keeps equal to
 * the vector's length.
 */
#include <new>

#include "geometry/PolygonGenerator.h"
#include "geometry/util/Messages.h"

int CPolygon::SetSize(int n) {
  if (n < 0) return 0;
  if (n == 0) {
    // Swapping with an empty temporary releases the storage, which clear() would keep.
    std::vector<GeoPoint3>().swap(vertices_);
    count_ = 0;
    return 1;
  }
  try {
    vertices_.resize(static_cast<std::size_t>(n));
  } catch (const std::bad_alloc&) {
    if (count_ == 0) {
      ErrorPrintf("Low on memory: \nUnable to allocate memory for %d points.", n);
    } else {
      ErrorPrintf("Low on memory:\nUnable to resize polygon to %d points.", n);
    }
    return 0;
  }
  count_ = n;
  return 1;
}

void CPolygon::Translate(double dx, double dy, double dz) {
  for (int i = 0; i < count_; ++i) {
    GeoPoint3& v = vertices_[static_cast<std::size_t>(i)];
    v.x += dx;
    v.y += dy;
    v.z += dz;
  }
}

int CPolygon::Contains(double x, double y) const {
  int crossings = 0;
  for (int i = 0; i < count_; ++i) {
    const GeoPoint3& a = vertices_[static_cast<std::size_t>(i == 0 ? count_ - 1 : i - 1)];
    const GeoPoint3& b = vertices_[static_cast<std::size_t>(i)];
    // An end exactly at y counts as above, so a vertex shared by two edges isn't counted twice,
    // and level edges drop out before the division below. For the square (0,0)-(10,10), (5,10)
    // gives 1 but (5,0) gives 0.
    if ((a.y >= y) == (b.y >= y)) continue;
    if ((a.x >= x) == (b.x >= x)) {
      if (a.x >= x) ++crossings;
    } else if (a.x - (b.x - a.x) * (a.y - y) / (b.y - a.y) >= x) {
      ++crossings;
    }
  }
  return crossings % 2;
}
