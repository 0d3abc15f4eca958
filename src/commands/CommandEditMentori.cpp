/*
 * Joins two picked lines with a chamfer line or a rounding arc, or with a plain corner when
 * neither can be made. LinePairCommand supplies the lines and their pick points, and Join reads
 * the distances from the dialog page. The new geometry is worked out on copies, and the picked
 * lines get their new ends only once a joint exists. Every other case goes to MakeCorner with the
 * lines still unchanged.
 */
#include "commands/CommandEditMentori.h"

#include <memory>

#include "geometry/GeoPrimitives.h"
#include "geometry/SegmentOps.h"
#include "model/CDataEnko.h"
#include "model/CDataSen.h"
#include "model/CTORMELINDoc.h"
#include "toolbars/CToolDialogbar.h"

CommandEditMentori::CommandEditMentori(ViewHost* view, TDPrnCanvas2d* canvas) : LinePairCommand(view, canvas, kKind) {}

bool CommandEditMentori::Join(CDataSen& line1, GeoPoint2 pick1, CDataSen& line2, GeoPoint2 pick2, bool right) {
  CTORMELINDoc* doc = Doc();
  const CToolDialogbar* pages = Pages();
  // Both distances stay 0 without a dialog page or while none is set, which leads to the plain
  // corner.
  double d1 = 0.0, d2 = 0.0;
  if (pages && pages->Trim.DistanceSet()) {
    d1 = ToDrawingMm(pages->Trim.Distance1);
    d2 = ToDrawingMm(pages->Trim.Distance2);
  }
  const CGeoLine a(line1.startX, line1.startY, line1.endX, line1.endY);
  const CGeoLine b(line2.startX, line2.startY, line2.endX, line2.endY);
  CGeoLine out1, out2;
  std::unique_ptr<CData> joint;
  // A chamfer needs both distances, a rounding only the first. With 5 and 0 the left button makes
  // a plain corner, while the right button still rounds with 5.
  if (!right && d1 > 0 && d2 > 0) {
    CGeoLine chamfer;
    if (ChamferLines(a, b, pick1.x, pick1.y, pick2.x, pick2.y, d1, d2, &out1, &out2, &chamfer))
      joint = std::make_unique<CDataSen>(chamfer.x1, chamfer.y1, chamfer.x2, chamfer.y2);
  } else if (right && d1 > 0) {
    CGeoCircle fillet;
    if (FilletLines(a, b, pick1.x, pick1.y, pick2.x, pick2.y, d1, &out1, &out2, &fillet)) {
      double radius = fillet.radius;
      // An arc without a positive radius takes half the distance between the picks, so picks 10
      // apart give 5. The negated test also catches a radius that is not a number.
      if (!(radius > 0)) radius = PointDistance(pick1.x, pick1.y, pick2.x, pick2.y) * 0.5;
      auto arc = std::make_unique<CDataEnko>(fillet.cx, fillet.cy, radius);
      double sweep = fillet.end - fillet.start;
      // Keeps the sweep positive when the arc passes 0 degrees: from 270 to 30 gives -240,
      // corrected to 120. The fillet's angles are in degrees, the entity's in radians.
      if (sweep < 0) sweep += 360.0;
      arc->flatness = fillet.flatness;
      arc->startAngle = fillet.start * kGeoPi / 180.0;
      arc->arcAngle = sweep * kGeoPi / 180.0;
      arc->tiltAngle = fillet.tilt * kGeoPi / 180.0;
      arc->fullCircle = 0;
      joint = std::move(arc);
    }
  }
  if (!joint || !doc) return MakeCorner(line1, pick1, line2, pick2);
  SetEnds(line1, out1);
  SetEnds(line2, out2);
  joint->CopyAttributes(line2);
  // Cleared after CopyAttributes, so that the joint is unselected whatever was copied from the
  // second line.
  joint->selected = 0;
  doc->AddEntityToWriteLayer(std::move(joint));
  return true;
}
