#pragma once
/// Polygon area takeoff: up to 199 corners, ended by Enter or by a right
/// click on the first corner, are cut into triangles; each triangle becomes
/// a translucent solid and its area (from its three sides) a term of the
/// quantity text "name－size－(a1+a2+…)" (with the area page's "×" value
/// "…×%0.3f") in the middle of the triangles.  With more than one triangle
/// each also gets its dashed outline, its side lengths and its area
/// "[%0.3fm^u2]" (the unit of the takeoff: m or mm).  The text is then
/// placed by a click with a dot, a leader and an underline; one undo step
/// per polygon.
///
/// Steps: 0 the first corner, 1 the second, 2 the further corners, 4 the
/// text point, 6 its point B.  Escape while corners are given drops the
/// last corner only.

#include <optional>
#include <vector>

#include "takeoff/TakeoffAreaCommand.h"

class CommandAddSunpouPolygon : public TakeoffAreaCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpouPolygon;
  /// The most corners a polygon takes.
  static constexpr std::size_t kMaxCorners = 199;

  CommandAddSunpouPolygon(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Step 0 empties the corner list.
  void SetStep(int step) override;
  /// Escape while corners are given: the last corner dropped (step 0 when
  /// none is left); at step 0 without corners the last change of the
  /// drawing undone; at the text steps back to step 0 with the text left
  /// where it is (one undo step).  Enter with corners: the polygon built.
  /// A: the text move.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  /// The corners given and the rubber band to the cursor; at the text step
  /// the text's box at the cursor.
  void DrawPreview(unsigned flags, int x, int y) override;

  /// Builds the polygon of the corners given: solids, labels and outlines,
  /// the waiting quantity text; step 4.  False, nothing added and the
  /// corners kept, with fewer than 3 corners, when no triangle was found,
  /// or when the area page's × field holds no number (the status bar says
  /// so; the polygon is closed again once the field is mended).
  bool AddPolygonArea();

  /// The corners given so far.
  std::vector<GeoPoint2> Corners;

 protected:
  void PointRelease(bool left, unsigned flags, int x, int y) override;
  void SetModePrompts(bool fixed) override { (void)fixed; }
  /// The centre of the waiting text's box (the middle of the triangles).
  GeoPoint2 TextStepOrigin() override;
  /// The diagonal of the waiting text's box.
  void PreviewEdge(const CDataMoji& waiting, GeoPoint2& from, GeoPoint2& to) const override;

 private:
  /// An existing point or a corner given at the release position.
  std::optional<GeoPoint2> FindPoint(unsigned flags, int x, int y);
  /// Appends `p` as a corner unless that passes the limit.
  void AddCorner(GeoPoint2 p);
};
