#pragma once
/// Uniting entity boxes.

#include <algorithm>
#include <cfloat>
#include <limits>

#include "model/EntityTypes.h"

/// Collects the union of boxes and points.  Before anything is added the
/// minima are DBL_MAX and the maxima -DBL_MAX, so the box of nothing is
/// (DBL_MAX, DBL_MAX, -inf, -inf): callers test for that before using it.
struct ExtentAccumulator {
  double minX = DBL_MAX;
  double minY = DBL_MAX;
  double maxX = -DBL_MAX;
  double maxY = -DBL_MAX;

  void Add(const EntityBox& box) {
    minX = std::min(minX, box.minX);
    minY = std::min(minY, box.minY);
    maxX = std::max(maxX, box.minX + box.width);
    maxY = std::max(maxY, box.minY + box.height);
  }
  void AddPoint(double x, double y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  }
  EntityBox Box() const { return EntityBox{minX, minY, maxX - minX, maxY - minY}; }
};

/// The box of nothing: neutral in a union.
inline constexpr EntityBox kNothingBox{DBL_MAX, DBL_MAX, -std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity()};

/// True when the box holds something (not the box of nothing).
inline bool HasExtent(const EntityBox& box) { return box.minX != DBL_MAX && box.width >= 0.0 && box.height >= 0.0; }
