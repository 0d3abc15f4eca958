/*
 * Builds, clones and assigns solids.
 */
#include "model/CDataSolid.h"

CDataSolid::CDataSolid(const CGeoPoint& p1, const CGeoPoint& p2, const CGeoPoint& p3, const CGeoPoint& p4,
                       std::uint32_t rgbColour, std::uint8_t kind)
    : rgb(rgbColour),
      corners{GeoPoint2{p1.x, p1.y}, GeoPoint2{p2.x, p2.y}, GeoPoint2{p3.x, p3.y}, GeoPoint2{p4.x, p4.y}} {
  // These fields belong to `CData`, so they are set in the body. A kind of 10 gives pen colour 10,
  // which draws in `rgb`; a kind above 100 makes the corners arc parameters.
  curveNumber = 0;
  penStyle = kind;
  penColour = kind;
  penWidth = 1;
  layer = 0;
  layerGroup = 0;
  flags = 0;
}

std::unique_ptr<CData> CDataSolid::Clone() const { return std::make_unique<CDataSolid>(*this); }

void CDataSolid::Assign(const CData& other) {
  if (const auto* same = dynamic_cast<const CDataSolid*>(&other))
    *this = *same;
  else
    CopyAttributes(other);
}
