#pragma once
/// Rubber bands and previews drawn over the cached picture of the view.
/// The screen never receives XOR drawing: a command replaces the whole
/// overlay on every preview, and the view paints the cached picture and
/// then the overlay, so erasing a rubber band is dropping it.

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/GeoRecords.h"

class CData;

/// One open or closed polyline in client pixels.
struct OverlayPolyline {
  std::vector<GeoPoint2> pointsPx;
  /// Opaque ARGB.
  std::uint32_t argb = 0xFF000000;
  double widthPx = 1.0;
  bool dotted = false;
};

/// The block definitions that the overlay's entities refer to.
enum class OverlayBlocks { Document, CopyBuffer };

struct PreviewOverlay {
  std::vector<OverlayPolyline> polylines;
  /// Entities of no document (what a placement would add; marked
  /// selected, they draw highlighted), drawn under the polylines.
  std::vector<std::shared_ptr<CData>> entities;
  /// Where their insertions find their definitions: the active document's
  /// own, or those of its copy buffer.
  OverlayBlocks blocks = OverlayBlocks::Document;
  bool empty() const { return polylines.empty() && entities.empty(); }
  /// Drops the rubber bands and the entities alike.
  void Clear() {
    polylines.clear();
    entities.clear();
    blocks = OverlayBlocks::Document;
  }
};
