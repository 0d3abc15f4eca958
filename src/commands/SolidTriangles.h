#pragma once
/// A filled outline as translucent solids: the outline split into
/// triangles by ear clipping, each triangle (a, b, c) one solid with the
/// corners a, b, c, c.

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/GeoRecords.h"
#include "geometry/Triangulate.h"

class CData;

/// The solids of the outline (vertices in order, closing edge implied),
/// whose coordinates are divided by `unit` (1 for drawing coordinates);
/// colour number 0 with the colour value `colour`.  Empty for fewer than
/// three vertices or an outline that cannot be split.
std::vector<std::unique_ptr<CData>> TriangleSolids(const std::vector<GeoPoint2>& outline, double unit,
                                                   std::uint32_t colour);

class TDPrnCanvas2d;

/// What a fill around a point came to.
struct RegionFill {
  enum class Result { Filled, TooFewSegments, Stopped, NotContained };
  Result result = Result::TooFewSegments;
  /// The vertices of the outline found.
  int vertices = 0;
  /// One solid per triangle of the outline (drawing coordinates).
  std::vector<std::unique_ptr<CData>> solids;
};

/// Searches the closed outline around `point` among the segments (drawing
/// coordinates; searched at 10,000 units per millimetre, behind the
/// cancellable progress window "頂点の検索") and splits it into solids of
/// the colour value.  Reports in the status line as it goes; an error box
/// for fewer than three usable segments ("線分数がたりません") and for an
/// outline that does not hold the point ("検索点が包含されていません"); the
/// status "【流し込み】中止" when the search was cancelled or did not close.
RegionFill FillRegion(const std::vector<CGeoLine>& segments, GeoPoint2 point, std::uint32_t colour,
                      TDPrnCanvas2d* canvas = nullptr);
