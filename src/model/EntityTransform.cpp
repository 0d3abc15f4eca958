// Move, scale and rotation of every entity class about a base point.
//
// Every class maps its points the same way: scale about the base point,
// rotate about it when the angle is not 0, then add the offset.  A block
// insertion only moves itself; its definition is never touched, so no
// transform follows block numbers.

#include <algorithm>
#include <cmath>
#include <string>

#include "geometry/EllipseArc.h"
#include "geometry/GeoPrimitives.h"
#include "geometry/GeoRecords.h"
#include "geometry/util/NumberFormat.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/ImageText.h"

namespace {

struct Placement {
  double baseX, baseY, offsetX, offsetY, factorX, factorY, angleRad;

  bool Scales() const { return factorX != 1.0 || factorY != 1.0; }
  bool Turns() const { return angleRad != 0.0; }

  void ScalePoint(double& x, double& y) const {
    x = x * factorX + (1.0 - factorX) * baseX;
    y = y * factorY + (1.0 - factorY) * baseY;
  }
  void TurnPoint(double& x, double& y) const { RotatePointRad(&x, &y, baseX, baseY, angleRad); }
  void MapPoint(double& x, double& y) const {
    ScalePoint(x, y);
    if (Turns()) TurnPoint(x, y);
    x += offsetX;
    y += offsetY;
  }
};

/// An arc given by start and signed sweep, as start and end with the end
/// not below the start.
void OrderedRange(double start, double sweep, double& from, double& to) {
  if (sweep < 0.0) {
    from = start + sweep;
    to = start;
  } else {
    from = start;
    to = start + sweep;
  }
}

/// Raises the end by full turns until it is not below the start.
double EndNotBelow(double start, double end) {
  if (!std::isfinite(start) || !std::isfinite(end)) return end;
  if (end < start) end += std::ceil((start - end) / kGeoFullTurn) * kGeoFullTurn;
  return end;
}

/// Arc parameters through the shared arc transform; the sweep comes back
/// not negative.
struct ArcParams {
  double cx, cy, radius, start, sweep, tilt, flatness;

  void Apply(const Placement& p) {
    double from = 0.0, to = 0.0;
    OrderedRange(start, sweep, from, to);
    TransformArc(&cx, &cy, &radius, &start, &sweep, &tilt, &flatness, cx, cy, radius, from, to - from, tilt, flatness,
                 p.baseX, p.baseY, p.offsetX, p.offsetY, p.factorX, p.factorY, p.angleRad);
    sweep = EndNotBelow(start, start + sweep) - start;
  }
};

/// Text angle in degrees, [0, 360), of the direction from start to end.
double TextAngleDeg(double x1, double y1, double x2, double y2) {
  const double d = std::hypot(x2 - x1, y2 - y1);
  if (d < 1e-4) return 0.0;
  auto acosDeg = [d](double v) { return std::acos(std::clamp(v / d, -1.0, 1.0)) * 180.0 / kGeoPi; };
  if (y1 <= y2) return acosDeg(x2 - x1);
  return acosDeg(x1 - x2) + 180.0;
}

}  // namespace

void CData::Transform(double /*baseX*/, double /*baseY*/, double /*offsetX*/, double /*offsetY*/, double /*factorX*/,
                      double /*factorY*/, double /*angleRad*/) {}

void CDataTen::Transform(double baseX, double baseY, double offsetX, double offsetY, double factorX, double factorY,
                         double angleRad) {
  const Placement p{baseX, baseY, offsetX, offsetY, factorX, factorY, angleRad};
  p.MapPoint(x, y);
  if (p.Turns()) angle += angleRad;
  // The mark grows with the drawing: multiplied by the larger factor, so
  // moving a point (factors 1) keeps its mark.  A mark scale of 0 (the
  // point parts of a new dimension) counts as 1.
  const double base = scale == 0.0 ? 1.0 : scale;
  scale = base * std::max(std::fabs(factorX), std::fabs(factorY));
}

void CDataSen::Transform(double baseX, double baseY, double offsetX, double offsetY, double factorX, double factorY,
                         double angleRad) {
  const Placement p{baseX, baseY, offsetX, offsetY, factorX, factorY, angleRad};
  p.MapPoint(startX, startY);
  p.MapPoint(endX, endY);
}

void CDataEnko::Transform(double baseX, double baseY, double offsetX, double offsetY, double factorX, double factorY,
                          double angleRad) {
  const Placement p{baseX, baseY, offsetX, offsetY, factorX, factorY, angleRad};
  ArcParams arc{centreX, centreY, radius, startAngle, arcAngle, tiltAngle, flatness};
  arc.Apply(p);
  centreX = arc.cx;
  centreY = arc.cy;
  radius = arc.radius;
  startAngle = arc.start;
  arcAngle = arc.sweep;
  tiltAngle = arc.tilt;
  flatness = arc.flatness;
}

void CDataMoji::Transform(double baseX, double baseY, double offsetX, double offsetY, double factorX, double factorY,
                          double angleRad) {
  const Placement p{baseX, baseY, offsetX, offsetY, factorX, factorY, angleRad};
  // A text read from a file has not been measured yet: take its picture
  // values from the text first, so that they are scaled with it.
  const bool imageText = text.starts_with(kImageTextPrefix);
  if (imageText && isImageText != 1) {
    ParseImage();
    isImageText = 1;
  }

  if (p.Scales()) {
    p.ScalePoint(startX, startY);
    p.ScalePoint(endX, endY);
    // The sizes are lengths: a mirror turns the text through its two
    // points, never its characters inside out, so the layout that follows
    // (from the start along the angle) reaches the mapped end.
    sizeX *= std::fabs(factorX);
    spacing *= std::fabs(factorX);
    sizeY *= std::fabs(factorY);
    if (image_) {
      image_->values[0] *= factorX;
      image_->values[1] *= factorY;
    }
  }
  if (p.Turns()) {
    p.TurnPoint(startX, startY);
    p.TurnPoint(endX, endY);
  }
  startX += offsetX;
  startY += offsetY;
  endX += offsetX;
  endY += offsetY;

  angle = TextAngleDeg(startX, startY, endX, endY);

  if (imageText) {
    ImageTextFields& image = Image();
    image.values[5] = angle;
    std::string rewritten(kImageTextPrefix);
    rewritten += image.path;
    for (int i = 0; i < 6; ++i) {
      rewritten += ',';
      rewritten += FormatDoubleF(image.values[static_cast<std::size_t>(i)]);
    }
    text = std::move(rewritten);
  }

  const double width = std::hypot(endX - startX, endY - startY);
  RectCornersByBasePoint(corners.data(), 0, startX, startY, width, sizeY, angle * kGeoPi / 180.0, 0.0, 0.0);
}

void CDataSunpou::Transform(double baseX, double baseY, double offsetX, double offsetY, double factorX,
                            double factorY, double angleRad) {
  line.Transform(baseX, baseY, offsetX, offsetY, factorX, factorY, angleRad);
  text.Transform(baseX, baseY, offsetX, offsetY, factorX, factorY, angleRad);
  auxLine1.Transform(baseX, baseY, offsetX, offsetY, factorX, factorY, angleRad);
  auxLine2.Transform(baseX, baseY, offsetX, offsetY, factorX, factorY, angleRad);
  for (CDataTen& point : points) point.Transform(baseX, baseY, offsetX, offsetY, factorX, factorY, angleRad);
}

void CDataSolid::Transform(double baseX, double baseY, double offsetX, double offsetY, double factorX, double factorY,
                           double angleRad) {
  const Placement p{baseX, baseY, offsetX, offsetY, factorX, factorY, angleRad};
  // Arc kinds keep centre, radius and flatness, tilt and start, sweep and
  // (bands) the inner radius in the corner fields.
  auto outerArc = [this] {
    return ArcParams{corners[0].x, corners[0].y, corners[1].x, corners[2].y, corners[3].x, corners[2].x, corners[1].y};
  };
  auto store = [this](const ArcParams& arc) {
    corners[0] = {arc.cx, arc.cy};
    corners[1] = {arc.radius, arc.flatness};
    corners[2] = {arc.tilt, arc.start};
    corners[3].x = arc.sweep;
  };

  if (penStyle < 101) {
    for (GeoPoint2& corner : corners) p.MapPoint(corner.x, corner.y);
    return;
  }
  switch (penStyle) {
    case 101:
    case 111: {
      ArcParams arc = outerArc();
      arc.Apply(p);
      store(arc);
      return;
    }
    case 105:
    case 106: {
      ArcParams inner = outerArc();
      inner.radius = corners[3].y;
      inner.Apply(p);
      ArcParams arc = outerArc();
      arc.Apply(p);
      store(arc);
      corners[3].y = inner.radius;
      return;
    }
    default:
      return;
  }
}

void CDataList::Transform(double baseX, double baseY, double offsetX, double offsetY, double factorX, double factorY,
                          double angleRad) {
  for (const auto& member : members) member->Transform(baseX, baseY, offsetX, offsetY, factorX, factorY, angleRad);
}

void CDataBlock::Transform(double baseX, double baseY, double offsetX, double offsetY, double factorX,
                           double factorY, double angleRad) {
  const Placement p{baseX, baseY, offsetX, offsetY, factorX, factorY, angleRad};
  if (p.Scales()) {
    scaleX *= factorX;
    scaleY *= factorY;
    p.ScalePoint(insertX, insertY);
  }
  if (p.Turns()) {
    p.TurnPoint(insertX, insertY);
    angle += angleRad;
  }
  insertX += offsetX;
  insertY += offsetY;
}
