// Extent and selection extent of every entity class.
//
// Boxes are minimum corner and size.  A block insertion measures a moved
// copy of its definition; the walk into definitions is guarded, so a block
// that contains itself is measured once.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "geometry/EllipseArc.h"
#include "geometry/GeoPrimitives.h"
#include "geometry/GeoRecords.h"
#include "geometry/text/TextLayout.h"
#include "model/BlockDrawTransform.h"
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
#include "model/EntityBoxes.h"
#include "model/ImageText.h"

namespace {

constexpr double kDegToRad = kGeoPi / 180.0;

EntityBox BoxOfTwo(double x1, double y1, double x2, double y2) {
  return EntityBox{std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1)};
}

/// Outline samples reused between calls: extents of large drawings measure
/// many arcs, and one buffer per thread avoids an allocation for each.
std::vector<GeoPoint2>& SampleBuffer() {
  thread_local std::vector<GeoPoint2> samples;
  samples.clear();
  return samples;
}

/// Lays the text out as its extent and selection extent see it and returns
/// the box.  Plain texts: the box from the measured width at the text angle
/// plus `extraAngleDeg`, the end point set to its fourth corner, the box of
/// start and end.  Image texts: the corners at the picture angle, the end
/// point kept, the picture's size from the start.
EntityBox LayOutForExtent(CDataMoji& t, double extraAngleDeg) {
  if (!t.ParseImage()) {
    t.isImageText = 0;
    const double width = MeasureText(t.sizeX, t.text, t.spacing, 0.0);
    RectCornersByBasePoint(t.corners.data(), 0, t.startX, t.startY, width, t.sizeY,
                           (t.angle + extraAngleDeg) * kDegToRad, 0.0, 0.0);
    t.endX = t.corners[3].x;
    t.endY = t.corners[3].y;
    return BoxOfTwo(t.startX, t.startY, t.endX, t.endY);
  }
  t.isImageText = 1;
  const std::array<double, 8>& values = t.ImageValues();
  t.angle = values[5];
  const double width = MeasureText(t.sizeX, t.text, t.spacing, t.angle);
  RectCornersByBasePoint(t.corners.data(), 0, t.startX, t.startY, width, t.sizeY, t.angle * kDegToRad, 0.0, 0.0);
  return EntityBox{std::min(t.startX, t.endX), std::min(t.startY, t.endY), std::fabs(values[0]),
                   std::fabs(values[1])};
}

/// The box of an arc solid (kinds 101, 105, 106, 111): the sampled outer
/// arc, the centre (sectors and bands reach it or towards it) and, for the
/// tangent-area mode of kind 101, the crossing of the end tangents.
EntityBox ArcSolidBox(const CDataSolid& s) {
  const double cx = s.corners[0].x, cy = s.corners[0].y;
  const double radius = s.corners[1].x, flatness = s.corners[1].y;
  const double tilt = s.corners[2].x;
  double start = s.corners[2].y, end = s.corners[2].y + s.corners[3].x;
  if (end < start) std::swap(start, end);
  ExtentAccumulator box;
  box.AddPoint(cx, cy);
  std::vector<GeoPoint2>& samples = SampleBuffer();
  SampleEllipticArc(50, &samples, cx, cy, std::fabs(radius), flatness, start, end, tilt, 1.0);
  for (const GeoPoint2& q : samples) box.AddPoint(q.x, q.y);
  if (s.penStyle == 101 && s.corners[3].y == -1.0) {
    GeoPoint2 a, b, apex;
    if (ArcTangentApex(&a, &b, &apex, cx, cy, std::fabs(radius), flatness, start, end, tilt, 1.0))
      box.AddPoint(apex.x, apex.y);
  }
  return box.Box();
}

EntityBox SolidBox(const CDataSolid& s) {
  switch (s.penStyle) {
    case 101:
    case 105:
    case 106:
    case 111:
      return ArcSolidBox(s);
    default: {
      ExtentAccumulator box;
      for (const GeoPoint2& c : s.corners) box.AddPoint(c.x, c.y);
      return box.Box();
    }
  }
}

}  // namespace

void CData::ComputeExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}
void CData::ComputeSelectionExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}

void CDataTen::ComputeExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {
  extent = EntityBox{x, y, 0.0, 0.0};
}
void CDataTen::ComputeSelectionExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {
  if (selected == 1) SetSelectionExtent(EntityBox{x, y, 0.0, 0.0});
}

void CDataSen::ComputeExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {
  extent = BoxOfTwo(startX, startY, endX, endY);
}
void CDataSen::ComputeSelectionExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {
  if (selected == 1) SetSelectionExtent(BoxOfTwo(startX, startY, endX, endY));
}

void CDataEnko::ComputeExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {
  std::vector<GeoPoint2>& samples = SampleBuffer();
  SampleEllipticArc(50, &samples, centreX, centreY, radius, flatness, startAngle, startAngle + arcAngle, tiltAngle,
                    1.0);
  if (samples.empty()) {
    extent = EntityBox{centreX, centreY, 0.0, 0.0};
    return;
  }
  ExtentAccumulator box;
  for (const GeoPoint2& q : samples) box.AddPoint(q.x, q.y);
  extent = box.Box();
}
void CDataEnko::ComputeSelectionExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {
  if (selected != 1) return;
  // The square of the full circle, whatever the arc and the flatness.
  SetSelectionExtent(
      EntityBox{std::min(centreX, centreX - radius), std::min(centreY, centreY - radius), 2 * radius, 2 * radius});
}

void CDataMoji::ComputeExtent(const BlockList& /*blocks*/, const BlockDrawTransform* transform) {
  const double extraDeg = transform ? transform->angle / kDegToRad : 0.0;
  extent = LayOutForExtent(*this, extraDeg);
}
void CDataMoji::ComputeSelectionExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {
  if (selected == 1) SetSelectionExtent(LayOutForExtent(*this, 0.0));
}

void CDataSunpou::ComputeExtent(const BlockList& blocks, const BlockDrawTransform* /*transform*/) {
  line.ComputeExtent(blocks, nullptr);
  text.ComputeExtent(blocks, nullptr);
  // The text lies beside the line and never widens the dimension's box.
  extent = line.extent;
}
void CDataSunpou::ComputeSelectionExtent(const BlockList& blocks, const BlockDrawTransform* /*transform*/) {
  if (selected != 1) return;
  const std::int32_t lineFlag = line.selected;
  const std::int32_t textFlag = text.selected;
  line.selected = 1;
  text.selected = 1;
  line.ComputeSelectionExtent(blocks, nullptr);
  text.ComputeSelectionExtent(blocks, nullptr);
  line.selected = lineFlag;
  text.selected = textFlag;
  ExtentAccumulator box;
  box.Add(line.SelectionExtent());
  box.Add(text.SelectionExtent());
  SetSelectionExtent(box.Box());
}

void CDataSolid::ComputeExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {
  extent = SolidBox(*this);
}
void CDataSolid::ComputeSelectionExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {
  if (selected == 1) SetSelectionExtent(SolidBox(*this));
}

void CDataList::ComputeExtent(const BlockList& blocks, const BlockDrawTransform* transform) {
  if (members.empty()) {
    extent = EntityBox{DBL_MAX, DBL_MAX, HUGE_VAL, HUGE_VAL};
    return;
  }
  ExtentAccumulator box;
  for (const auto& member : members) {
    member->ComputeExtent(blocks, transform);
    box.Add(member->extent);
  }
  extent = box.Box();
}
void CDataList::ComputeSelectionExtent(const BlockList& blocks, const BlockDrawTransform* transform) {
  // The whole definition counts, whatever its own or its members' flags.
  ExtentAccumulator box;
  for (const auto& member : members) {
    const std::int32_t flag = member->selected;
    member->selected = 1;
    member->ComputeSelectionExtent(blocks, transform);
    member->selected = flag;
    box.Add(member->SelectionExtent());
  }
  SetSelectionExtent(box.Box());
}

void CDataBlock::ComputeExtent(const BlockList& blocks, const BlockDrawTransform* transform) {
  BlockVisitGuard guard(blocks, blockNumber);
  if (!guard) {
    // An insertion of a block that is already being measured adds nothing.
    extent = kNothingBox;
    return;
  }
  double sx = scaleX, sy = scaleY, turn = angle;
  if (transform) {
    sx *= transform->scaleX;
    sy *= transform->scaleY;
    turn += transform->angle;
  }
  // When several definitions carry the number, the last one decides; an
  // insertion of a missing definition shows nothing and measures nothing.
  extent = kNothingBox;
  auto measure = [&](const CDataList& definition) {
    if (!guard.Charge(definition.members.size())) return false;
    CDataList placed(definition);
    placed.Transform(0.0, 0.0, insertX, insertY, sx, sy, turn);
    placed.ComputeExtent(blocks, transform);
    extent = placed.extent;
    return true;
  };
  ForEachDefinitionNumbered(blocks, blockNumber, [&](std::size_t k) { return measure(*blocks[k]); });
}
void CDataBlock::ComputeSelectionExtent(const BlockList& blocks, const BlockDrawTransform* transform) {
  if (selected != 1) return;
  BlockVisitGuard guard(blocks, blockNumber);
  if (!guard) {
    SetSelectionExtent(kNothingBox);
    return;
  }
  BlockDrawTransform members = kIdentityBlockTransform;
  double sx = scaleX, sy = scaleY, turn = angle;
  if (transform) {
    sx = transform->scaleX * scaleX;
    sy = transform->scaleY * scaleY;
    turn = transform->angle + angle;
    members.scaleX = scaleX < 0.0 ? -1.0 : 1.0;
    members.scaleY = scaleY < 0.0 ? -1.0 : 1.0;
  }
  SetSelectionExtent(kNothingBox);
  ForEachDefinitionNumbered(blocks, blockNumber, [&](std::size_t k) {
    const CDataList& definition = *blocks[k];
    if (!guard.Charge(definition.members.size())) return false;
    CDataList placed(definition);
    placed.Transform(0.0, 0.0, insertX, insertY, sx, sy, turn);
    placed.ComputeSelectionExtent(blocks, &members);
    SetSelectionExtent(placed.SelectionExtent());
    return true;
  });
}
