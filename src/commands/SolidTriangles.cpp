/*
 * Turns a closed outline into filled triangles, and finds such an outline around a point among
 * loose segments. FillRegion scales the segments up to search units, feeds them to a polygon
 * generator, searches from the equally scaled point and checks the outline found. TriangleSolids
 * then splits it and divides the coordinates back by the same unit. Too few segments, a stopped
 * search or an outline without the point each return early with their own result and no solids.
 */
#include "commands/SolidTriangles.h"

#include "geometry/PolygonGenerator.h"
#include "geometry/util/Messages.h"
#include "model/CDataSolid.h"

namespace {
/// Search units per drawing millimetre.
constexpr double kUnits = 10000.0;
}  // namespace

std::vector<std::unique_ptr<CData>> TriangleSolids(const std::vector<GeoPoint2>& outline, double unit,
                                                   std::uint32_t colour) {
  std::vector<std::unique_ptr<CData>> solids;
  std::vector<GeoPoint2> triangles;
  if (!TriangulatePolygon(outline, &triangles)) return solids;
  // Brings search units back to drawing units, for example 25000 / 10000 = 2.5; the unit must not
  // be zero.
  const auto corner = [unit](GeoPoint2 p) { return CGeoPoint{p.x / unit, p.y / unit}; };
  // Each run of three points is one triangle. Adding 2 to i, instead of subtracting it from the
  // unsigned size, keeps an empty list from wrapping around.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const CGeoPoint a = corner(triangles[i]), b = corner(triangles[i + 1]), c = corner(triangles[i + 2]);
    solids.push_back(std::make_unique<CDataSolid>(a, b, c, c, colour, std::uint8_t{0}));
  }
  return solids;
}

RegionFill FillRegion(const std::vector<CGeoLine>& segments, GeoPoint2 point, std::uint32_t colour,
                      TDPrnCanvas2d* canvas) {
  RegionFill fill;
  StatusPrintf("【検索中】対象線分数は、%d 本\n", static_cast<int>(segments.size()));
  TPolygonGenerator generator(canvas);
  int registered = 0;
  for (const CGeoLine& s : segments) {
    const int count = generator.AddSegment(s.x1 * kUnits, s.y1 * kUnits, s.x2 * kUnits, s.y2 * kUnits);
    // Keeps the last positive count, so a segment that returns 0 or less does not reset the total.
    if (count > 0) registered = count;
  }
  StatusPrintf("【検索中】登録対象線分数は、%d 本\n", registered);
  if (registered < 3) {
    ErrorPrintf("%s", "線分数がたりません");
    fill.result = RegionFill::Result::TooFewSegments;
    return fill;
  }
  const double x = point.x * kUnits, y = point.y * kUnits;
  if (!SearchPolygon(generator, x, y)) {
    StatusPrintf("%s", "【流し込み】中止\n");
    fill.result = RegionFill::Result::Stopped;
    return fill;
  }
  const CPolygon& outline = generator.outline();
  // The point is tested in search units, like the outline, and only once the outline has a vertex.
  if (outline.count() < 1 || outline.Contains(x, y) != 1) {
    ErrorPrintf("%s", "検索点が包含されていません");
    fill.result = RegionFill::Result::NotContained;
    return fill;
  }
  std::vector<GeoPoint2> contour;
  contour.reserve(static_cast<std::size_t>(outline.count()));
  for (int i = 0; i < outline.count(); ++i) contour.push_back({outline[i].x, outline[i].y});
  fill.vertices = outline.count();
  fill.solids = TriangleSolids(contour, kUnits, colour);
  fill.result = RegionFill::Result::Filled;
  StatusPrintf("【流し込み】頂点数 %d のポリゴンから 三角形を %d 個作成しました。\n", fill.vertices,
               static_cast<int>(fill.solids.size()));
  return fill;
}
