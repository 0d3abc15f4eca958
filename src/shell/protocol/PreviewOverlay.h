#pragma once
/// Rubber bands and previews drawn over the cached picture of the view.
/// The screen never receives XOR drawing: a command replaces the whole
/// overlay on every preview, and the view paints the cached picture and
/// then the overlay, so erasing a rubber band is dropping it.

#include <cstdint>
#include <vector>

#include "geometry/GeoRecords.h"

/// One open or closed polyline in client pixels.
struct OverlayPolyline {
  std::vector<GeoPoint2> pointsPx;
  /// Opaque ARGB.
  std::uint32_t argb = 0xFF000000;
  double widthPx = 1.0;
  bool dotted = false;
};

struct PreviewOverlay {
  std::vector<OverlayPolyline> polylines;
  bool empty() const { return polylines.empty(); }
};
