// Hit tests, rectangle and circle selection and the selected flag of every entity class.
//
// Rectangles arrive normalised (x1 <= x2, y1 <= y2); "inside" includes the
// border.  Point tests take a tolerance in millimetres.  A block insertion
// tests a copy of its definition placed by the insertion; the walk into
// definitions is guarded, so a block that contains itself is visited once.

#include <cmath>
#include <vector>

#include "geometry/EllipseArc.h"
#include "geometry/GeoPrimitives.h"
#include "geometry/GeoRecords.h"
#include "model/BlockNumbers.h"
#include "model/BlockVisitGuard.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/HitList.h"
#include "model/TakeoffCodes.h"

namespace {

struct Rect {
  double x1, y1, x2, y2;
  bool Holds(double x, double y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};

/// Appends the entity when asked and reports the hit.
int Hit(CData& e, CHitList& hits, bool append) {
  if (append) hits.Append(&e);
  return 1;
}

/// Chords of an arc as the segment collection gives them (short arcs with
/// their end chords prolonged).
std::vector<CGeoLine> Chords(const CDataEnko& arc) {
  std::vector<CGeoLine> chords;
  arc.CollectSegments(chords);
  return chords;
}

/// Whether the segment meets a side of the rectangle, sides taken bottom,
/// right, top, left; touching counts.
bool CrossesBorder(const CGeoLine& segment, const Rect& r) {
  const CGeoLine sides[4] = {CGeoLine(r.x1, r.y1, r.x2, r.y1), CGeoLine(r.x2, r.y1, r.x2, r.y2),
                             CGeoLine(r.x2, r.y2, r.x1, r.y2), CGeoLine(r.x1, r.y2, r.x1, r.y1)};
  for (const CGeoLine& side : sides) {
    double x = 0.0, y = 0.0;
    if (IntersectSegments(&x, &y, segment, side)) return true;
  }
  return false;
}

bool MeetsCircle(const CGeoLine& segment, double cx, double cy, double radius) {
  const CGeoCircle circle(cx, cy, radius, 1.0, 0.0);
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  return IntersectSegmentEllipse(&x1, &y1, &x2, &y2, segment, circle) > 0;
}

/// The arc of a hit test: a negative sweep runs from its end to its start.
CGeoCircle ArcRange(double cx, double cy, double radius, double flatness, double tilt, double start, double sweep) {
  CGeoCircle arc(cx, cy, radius, flatness, tilt);
  arc.start = sweep < 0.0 ? start + sweep : start;
  arc.end = sweep < 0.0 ? start : start + sweep;
  return arc;
}

bool NearSegment(double px, double py, double x1, double y1, double x2, double y2, double tolerance) {
  return ClassifyPointOnSegment(px, py, x1, y1, x2, y2, tolerance) > 0;
}

bool IsCircleSolid(std::uint8_t style) { return style == 101 || style == 105 || style == 106 || style == 111; }


/// A copy of the definition placed as the insertion shows it.
CDataList PlacedCopy(const CDataList& definition, const CDataBlock& insertion) {
  CDataList placed(definition);
  placed.Transform(0.0, 0.0, insertion.insertX, insertion.insertY, insertion.scaleX, insertion.scaleY,
                   insertion.angle);
  return placed;
}

}  // namespace

// --- defaults: nothing found, the flag left alone -----------------------------------

int CData::SelectInsideRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, const BlockList& /*blocks*/) {
  return 0;
}
// Classes without a border or circle test keep their selection.
int CData::AddTouchingRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, const BlockList& /*blocks*/) {
  return selected == 1 ? 1 : 0;
}
int CData::AddTouchingCircle(double /*circleX*/, double /*circleY*/, double /*circleRadius*/,
                             const BlockList& /*blocks*/) {
  return selected == 1 ? 1 : 0;
}
int CData::SelectDimensionInRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/,
                                 std::uint32_t /*lowestCode*/, std::uint32_t /*highestCode*/,
                                 const BlockList& /*blocks*/) {
  return 0;
}
int CData::SelectQuantityInRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/,
                                const BlockList& /*blocks*/) {
  return 0;
}
int CData::HitTest(int /*keyFlags*/, CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                   const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
int CData::HitTestText(CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                       const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
int CData::HitTestTakeoff(CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                          const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
int CData::SelectAtPoint(CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                         const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
void CData::SetSelected(int value) { selected = value; }
int CData::SelectBlocksByNumber(std::uint32_t /*number*/, int /*value*/, int /*keepOthers*/, bool /*enable*/) {
  return 0;
}

// --- points ---------------------------------------------------------------------------

int CDataTen::SelectInsideRect(double x1, double y1, double x2, double y2, const BlockList& /*blocks*/) {
  selected = Rect{x1, y1, x2, y2}.Holds(x, y) ? 1 : 0;
  return selected;
}
// A point only joins the selection here; it reports 1 whatever it is.
int CDataTen::AddTouchingRect(double x1, double y1, double x2, double y2, const BlockList& /*blocks*/) {
  if (selected == 1) return 1;
  if (Rect{x1, y1, x2, y2}.Holds(x, y)) selected = 1;
  return 1;
}
int CDataTen::AddTouchingCircle(double /*circleX*/, double /*circleY*/, double /*circleRadius*/,
                                const BlockList& /*blocks*/) {
  if (selected == 1) return 1;
  selected = 0;
  return 0;
}
int CDataTen::HitTest(int /*keyFlags*/, CHitList& hits, double px, double py, double tolerance,
                      const BlockList& /*blocks*/, bool append) {
  // PointDistance counts points closer than 0.01 as coincident (distance 0).
  if (tolerance > PointDistance(x, y, px, py)) return Hit(*this, hits, append);
  return 0;
}
void CDataTen::SetSelected(int value) { selected = value; }

// --- lines ----------------------------------------------------------------------------

int CDataSen::SelectInsideRect(double x1, double y1, double x2, double y2, const BlockList& /*blocks*/) {
  const Rect r{x1, y1, x2, y2};
  selected = r.Holds(startX, startY) && r.Holds(endX, endY) ? 1 : 0;
  return selected;
}
// Re-decides: a line that meets no side (also one wholly inside) ends deselected.
int CDataSen::AddTouchingRect(double x1, double y1, double x2, double y2, const BlockList& /*blocks*/) {
  if (selected == 1) return 1;
  selected = CrossesBorder(CGeoLine(startX, startY, endX, endY), Rect{x1, y1, x2, y2}) ? 1 : 0;
  return selected;
}
int CDataSen::AddTouchingCircle(double circleX, double circleY, double circleRadius, const BlockList& /*blocks*/) {
  if (selected == 1) return 1;
  selected = MeetsCircle(CGeoLine(startX, startY, endX, endY), circleX, circleY, circleRadius) ? 1 : 0;
  return selected;
}
int CDataSen::HitTest(int /*keyFlags*/, CHitList& hits, double px, double py, double tolerance,
                      const BlockList& /*blocks*/, bool append) {
  if (NearSegment(px, py, startX, startY, endX, endY, tolerance)) return Hit(*this, hits, append);
  return 0;
}
int CDataSen::HitTestTakeoff(CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
                             bool append) {
  if ((flags & kTakeoffLineFlag) == 0) return 0;
  return HitTest(0, hits, px, py, tolerance, blocks, append);
}
int CDataSen::SelectAtPoint(CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
                            bool append) {
  selected = HitTest(0, hits, px, py, tolerance, blocks, append) > 0 ? 1 : 0;
  return selected;
}
void CDataSen::SetSelected(int value) { selected = value; }

// --- circles and arcs -----------------------------------------------------------------

int CDataEnko::SelectInsideRect(double x1, double y1, double x2, double y2, const BlockList& /*blocks*/) {
  const Rect r{x1, y1, x2, y2};
  const std::vector<CGeoLine> chords = Chords(*this);
  bool inside = true;
  if (chords.empty()) {
    // An arc too small to have chords (radius below 0.001) is its centre;
    // it is not inside every window.
    inside = r.Holds(centreX, centreY);
  } else {
    for (const CGeoLine& c : chords) {
      if (!r.Holds(c.x1, c.y1) || !r.Holds(c.x2, c.y2)) {
        inside = false;
        break;
      }
    }
  }
  selected = inside ? 1 : 0;
  return selected;
}
int CDataEnko::AddTouchingRect(double x1, double y1, double x2, double y2, const BlockList& /*blocks*/) {
  if (selected == 1) return 1;
  const Rect r{x1, y1, x2, y2};
  selected = 0;
  for (const CGeoLine& c : Chords(*this)) {
    if (CrossesBorder(c, r)) {
      selected = 1;
      break;
    }
  }
  return selected;
}
int CDataEnko::AddTouchingCircle(double circleX, double circleY, double circleRadius, const BlockList& /*blocks*/) {
  if (selected == 1) return 1;
  selected = 0;
  for (const CGeoLine& c : Chords(*this)) {
    if (MeetsCircle(c, circleX, circleY, circleRadius)) {
      selected = 1;
      break;
    }
  }
  return selected;
}
int CDataEnko::HitTest(int /*keyFlags*/, CHitList& hits, double px, double py, double tolerance,
                       const BlockList& /*blocks*/, bool append) {
  const CGeoCircle arc = ArcRange(centreX, centreY, radius, flatness, tiltAngle, startAngle, arcAngle);
  if (PointNearArc(CGeoPoint(px, py), arc, tolerance)) return Hit(*this, hits, append);
  return 0;
}
int CDataEnko::SelectAtPoint(CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
                             bool append) {
  selected = HitTest(0, hits, px, py, tolerance, blocks, append) > 0 ? 1 : 0;
  return selected;
}
void CDataEnko::SetSelected(int value) { selected = value; }

// --- texts ----------------------------------------------------------------------------

int CDataMoji::SelectInsideRect(double x1, double y1, double x2, double y2, const BlockList& /*blocks*/) {
  const Rect r{x1, y1, x2, y2};
  selected = r.Holds(startX, startY) && r.Holds(endX, endY) ? 1 : 0;
  return selected;
}
int CDataMoji::SelectQuantityInRect(double x1, double y1, double x2, double y2, const BlockList& /*blocks*/) {
  selected = 0;
  const Rect r{x1, y1, x2, y2};
  if (r.Holds(startX, startY) && r.Holds(endX, endY) && textKind == kQuantityTextKind && IsQuantityTextFlags(flags))
    selected = 1;
  return selected;
}
// The box from the start point towards the end point, as long as the two
// lie apart and as high as a character; the tolerance plays no part.
int CDataMoji::HitTest(int /*keyFlags*/, CHitList& hits, double px, double py, double /*tolerance*/,
                       const BlockList& /*blocks*/, bool append) {
  GeoPoint2 box[4];
  RectCornersByBasePoint(box, 0, startX, startY, PointDistance(startX, startY, endX, endY), sizeY,
                         DirectionAngleRad(startX, startY, endX, endY), 0.0, 0.0);
  if (PointInQuad(GeoPoint2{px, py}, box) != 0) return Hit(*this, hits, append);
  return 0;
}
int CDataMoji::HitTestText(CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
                           bool append) {
  return HitTest(0, hits, px, py, tolerance, blocks, append);
}
int CDataMoji::HitTestTakeoff(CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
                              bool append) {
  if ((flags & kTakeoffTextFlag) == 0) return 0;
  return HitTest(0, hits, px, py, tolerance, blocks, append);
}
void CDataMoji::SetSelected(int value) { selected = value; }

// --- dimensions -----------------------------------------------------------------------

// Either part inside selects the dimension; the parts' flags follow their
// own tests.
int CDataSunpou::SelectInsideRect(double x1, double y1, double x2, double y2, const BlockList& blocks) {
  const int parts = line.SelectInsideRect(x1, y1, x2, y2, blocks) + text.SelectInsideRect(x1, y1, x2, y2, blocks);
  selected = parts >= 1 ? 1 : 0;
  return selected;
}
int CDataSunpou::SelectDimensionInRect(double x1, double y1, double x2, double y2, std::uint32_t lowestCode,
                                       std::uint32_t highestCode, const BlockList& blocks) {
  selected = 0;
  const int parts = line.SelectInsideRect(x1, y1, x2, y2, blocks) + text.SelectInsideRect(x1, y1, x2, y2, blocks);
  if (parts >= 1 && lowestCode <= line.curveNumber && line.curveNumber <= highestCode) selected = 1;
  return selected;
}
// A dimension answers only when asked to append itself, and only for a
// part that carries the takeoff mark (line 0x2000, text 0x10).
int CDataSunpou::HitTest(int /*keyFlags*/, CHitList& hits, double px, double py, double tolerance,
                         const BlockList& blocks, bool append) {
  const bool lineHit = line.HitTest(0, hits, px, py, tolerance, blocks, false) > 0;
  const bool textHit = text.HitTest(0, hits, px, py, tolerance, blocks, false) > 0;
  if (!append) return 0;
  if ((lineHit && (line.flags & kTakeoffLineFlag) != 0) || (textHit && (text.flags & kTakeoffTextFlag) != 0))
    return Hit(*this, hits, true);
  return 0;
}
int CDataSunpou::HitTestTakeoff(CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
                                bool append) {
  return HitTest(0, hits, px, py, tolerance, blocks, append);
}
void CDataSunpou::SetSelected(int value) { selected = value; }

// --- solids ---------------------------------------------------------------------------

int CDataSolid::SelectInsideRect(double x1, double y1, double x2, double y2, const BlockList& /*blocks*/) {
  selected = Rect{x1, y1, x2, y2}.Holds(corners[0].x, corners[0].y) ? 1 : 0;
  return selected;
}
int CDataSolid::SelectQuantityInRect(double x1, double y1, double x2, double y2, const BlockList& /*blocks*/) {
  selected = 0;
  if ((flags & kQuantityFlag) != 0 && Rect{x1, y1, x2, y2}.Holds(corners[0].x, corners[0].y)) selected = 1;
  return selected;
}
int CDataSolid::HitTest(int /*keyFlags*/, CHitList& hits, double px, double py, double tolerance,
                        const BlockList& /*blocks*/, bool append) {
  const auto& c = corners;
  if (penStyle < 101) {
    for (int i = 0; i < 4; ++i) {
      const GeoPoint2& a = c[static_cast<std::size_t>(i)];
      const GeoPoint2& b = c[static_cast<std::size_t>((i + 1) % 4)];
      if (NearSegment(px, py, a.x, a.y, b.x, b.y, tolerance)) return Hit(*this, hits, append);
    }
    // The fill: corners taken first, third, fourth, second.
    GeoPoint3 quad[6] = {{}, {c[0].x, c[0].y, 0.0}, {c[2].x, c[2].y, 0.0}, {c[3].x, c[3].y, 0.0},
                         {c[1].x, c[1].y, 0.0}, {}};
    if (PointInQuadByRay(quad, GeoPoint3{px, py, 0.0}) != 0) return Hit(*this, hits, append);
    return 0;
  }
  if (!IsCircleSolid(penStyle)) return 0;
  // Centre; radius and flatness; tilt and start; sweep.
  const CGeoCircle arc = ArcRange(c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x);
  if (PointNearArc(CGeoPoint(px, py), arc, tolerance)) return Hit(*this, hits, append);
  return 0;
}
void CDataSolid::SetSelected(int value) { selected = value; }

// --- block insertions -------------------------------------------------------------------

// Selected when a corner of the placed definition's extent lies inside; the
// extent is kept as the insertion's own.  Without a definition the flag stays.
int CDataBlock::SelectInsideRect(double x1, double y1, double x2, double y2, const BlockList& blocks) {
  BlockVisitGuard guard(blocks, blockNumber);
  if (!guard) return 0;
  const CDataList* definition = FirstDefinitionNumbered(blocks, blockNumber);
  if (definition == nullptr || !guard.Charge(definition->members.size())) return 0;
  CDataList placed = PlacedCopy(*definition, *this);
  placed.ComputeExtent(blocks, nullptr);
  extent = placed.extent;
  const Rect r{x1, y1, x2, y2};
  const bool inside =
      r.Holds(extent.minX, extent.minY) || r.Holds(extent.minX + extent.width, extent.minY + extent.height);
  selected = inside ? 1 : 0;
  return selected;
}
// Every definition of the number in list order; an insertion answers only
// when asked to append itself.
int CDataBlock::HitTest(int keyFlags, CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
                        bool append) {
  BlockVisitGuard guard(blocks, blockNumber);
  if (!guard) return 0;
  int result = 0;
  ForEachDefinitionNumbered(blocks, blockNumber, [&](std::size_t k) {
    const CDataList& definition = *blocks[k];
    if (!guard.Charge(definition.members.size())) return false;
    CDataList placed = PlacedCopy(definition, *this);
    if (placed.HitTest(keyFlags, hits, px, py, tolerance, blocks, false) > 0 && append) {
      result = Hit(*this, hits, true);
      return false;
    }
    return true;
  });
  return result;
}
void CDataBlock::SetSelected(int value) { selected = value; }
int CDataBlock::SelectBlocksByNumber(std::uint32_t number, int value, int keepOthers, bool enable) {
  if (!enable) return 0;
  if (keepOthers == 0) selected = 0;
  if (number != blockNumber) return 0;
  selected = value;
  return 1;
}

// --- block definitions ------------------------------------------------------------------

// The members decide for themselves; the definition's own flag stays.
int CDataList::SelectInsideRect(double x1, double y1, double x2, double y2, const BlockList& blocks) {
  int sum = 0;
  for (const auto& member : members) sum += member->SelectInsideRect(x1, y1, x2, y2, blocks);
  return sum;
}
// With Shift the members are tried first to last, otherwise last to first.
int CDataList::HitTest(int keyFlags, CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
                       bool /*append*/) {
  auto test = [&](const std::unique_ptr<CData>& member) {
    return member->HitTest(keyFlags, hits, px, py, tolerance, blocks, false);
  };
  if ((keyFlags & kKeyShift) != 0) {
    for (auto it = members.begin(); it != members.end(); ++it)
      if (const int r = test(*it); r > 0) return r;
  } else {
    for (auto it = members.rbegin(); it != members.rend(); ++it)
      if (const int r = test(*it); r > 0) return r;
  }
  return 0;
}
void CDataList::SetSelected(int value) {
  selected = value;
  for (const auto& member : members) member->SetSelected(value);
}
int CDataList::SelectBlocksByNumber(std::uint32_t number, int value, int keepOthers, bool enable) {
  for (const auto& member : members)
    if (const int r = member->SelectBlocksByNumber(number, value, keepOthers, enable); r > 0) return r;
  return 0;
}
