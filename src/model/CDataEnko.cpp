/*
 * Builds full circles and copies arcs and ellipses: all fields from the same class, only the
 * header from another, never the extent when assigning.
 */
#include "model/CDataEnko.h"

#include "geometry/GeoRecords.h"

CDataEnko::CDataEnko(double cx, double cy, double r)
    : fullCircle(1),
      centreX(cx),
      centreY(cy),
      radius(r),
      startAngle(0.0),
      arcAngle(kGeoFullTurn),
      tiltAngle(0.0),
      flatness(1.0) {}

std::unique_ptr<CData> CDataEnko::Clone() const { return std::make_unique<CDataEnko>(*this); }

void CDataEnko::Assign(const CData& other) {
  if (const auto* same = dynamic_cast<const CDataEnko*>(&other))
    *this = *same;
  else
    CopyAttributes(other);
}
