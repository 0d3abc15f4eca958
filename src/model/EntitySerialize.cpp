// The JWW record of every entity class: the entity header, then the class's
// own fields, some of them only from a file version on.

#include "geometry/GeoPrimitives.h"
#include "geometry/text/TextLayout.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/EntityListIo.h"
#include "model/ImageText.h"
#include "platform/Archive.h"

namespace {

// Versions from which a record holds a field.
constexpr std::uint32_t kPenWidthVersion = 351;
constexpr std::uint32_t kPointCodeVersion = 252;
constexpr std::uint32_t kDimensionPartsVersion = 420;

// Pen style of a point whose code, angle and scale follow in the record.
constexpr std::uint8_t kSpecialPointStyle = 100;
// Pen colour of a solid drawn in its own RGB colour.
constexpr std::uint16_t kSolidRgbColour = 10;

// Lays a text read from a file out again: the image-text values, the flag
// and the box corners; a plain text's end point becomes the box's fourth
// corner, as every later layout makes it (the file's own end point is kept
// for writing back, see CDataMoji::FileEndPoint).  An image text keeps its
// start and end points.
void LayOutAfterReading(CDataMoji& t) {
  double angleDeg = 0.0;
  if (t.ParseImage()) {
    t.angle = t.ImageValues()[5];
    t.isImageText = 1;
    angleDeg = t.angle;
  } else {
    t.isImageText = 0;
  }
  const double width = MeasureText(t.sizeX, t.text, t.spacing, angleDeg);
  // The same angle product as the extent's layout, so both give one end point.
  RectCornersByBasePoint(t.corners.data(), 0, t.startX, t.startY, width, t.sizeY, t.angle * (kGeoPi / 180.0), 0.0,
                         0.0);
  t.keepsFileEnd = t.isImageText == 0;
  if (!t.keepsFileEnd) return;
  t.fileEndX = t.endX;
  t.fileEndY = t.endY;
  t.endX = t.readEndX = t.corners[3].x;
  t.endY = t.readEndY = t.corners[3].y;
}

}  // namespace

void CData::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << curveNumber << penStyle << penColour;
    if (ar.jwwVersion >= kPenWidthVersion) ar << penWidth;
    ar << layer << layerGroup << flags;
  } else {
    ar >> curveNumber >> penStyle >> penColour;
    if (ar.jwwVersion >= kPenWidthVersion) ar >> penWidth;
    ar >> layer >> layerGroup >> flags;
  }
}

void CDataTen::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    penStyle = (ar.jwwVersion >= kPointCodeVersion && pointCode != 0) ? kSpecialPointStyle : 1;
    CData::Serialize(ar);
    ar << x << y << temporary;
    if (penStyle == kSpecialPointStyle) ar << pointCode << angle << scale;
  } else {
    CData::Serialize(ar);
    ar >> x >> y >> temporary;
    if (ar.jwwVersion >= kPointCodeVersion && penStyle == kSpecialPointStyle) ar >> pointCode >> angle >> scale;
  }
}

void CDataSen::Serialize(CArchive& ar) {
  CData::Serialize(ar);
  if (ar.IsStoring())
    ar << startX << startY << endX << endY;
  else
    ar >> startX >> startY >> endX >> endY;
}

void CDataEnko::Serialize(CArchive& ar) {
  CData::Serialize(ar);
  if (ar.IsStoring())
    ar << centreX << centreY << radius << startAngle << arcAngle << tiltAngle << flatness << fullCircle;
  else
    ar >> centreX >> centreY >> radius >> startAngle >> arcAngle >> tiltAngle >> flatness >> fullCircle;
}

void CDataMoji::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // A text keeps its own value in the header's pen-width place.
    penWidth = textHeaderValue;
    CData::Serialize(ar);
    penWidth = 1;
    double fileX = 0.0, fileY = 0.0;
    FileEndPoint(&fileX, &fileY);
    ar << startX << startY << fileX << fileY << textKind << sizeX << sizeY << spacing << angle << fontName.str() << text;
  } else {
    CData::Serialize(ar);
    textHeaderValue = penWidth;
    penWidth = 1;
    ar >> startX >> startY >> endX >> endY >> textKind >> sizeX >> sizeY >> spacing >> angle;
    // Texts share the font name of the text before when the file holds the
    // same name.
    thread_local std::string name, nameBytes;
    thread_local FontName lastFont;
    if (ar.ReadStringIfChanged(name, nameBytes)) {
      try {
        lastFont = name;
      } catch (...) {
        nameBytes.clear();  // the name kept no longer goes with these bytes
        throw;
      }
    }
    fontName = lastFont;
    ar >> text;
    LayOutAfterReading(*this);
  }
}

void CDataSunpou::Serialize(CArchive& ar) {
  CData::Serialize(ar);
  line.Serialize(ar);
  text.Serialize(ar);
  if (ar.jwwVersion < kDimensionPartsVersion) return;
  ArchiveIo(ar, sxfMode);
  auxLine1.Serialize(ar);
  auxLine2.Serialize(ar);
  for (CDataTen& point : points) point.Serialize(ar);
}

void CDataSolid::Serialize(CArchive& ar) {
  CData::Serialize(ar);
  for (GeoPoint2& corner : corners) {
    ArchiveIo(ar, corner.x);
    ArchiveIo(ar, corner.y);
  }
  if (penColour == kSolidRgbColour) ArchiveIo(ar, rgb);
}

void CDataBlock::Serialize(CArchive& ar) {
  CData::Serialize(ar);
  if (ar.IsStoring())
    ar << insertX << insertY << scaleX << scaleY << angle << blockNumber;
  else
    ar >> insertX >> insertY >> scaleX >> scaleY >> angle >> blockNumber;
}

void CDataList::Serialize(CArchive& ar) {
  CData::Serialize(ar);
  if (ar.IsStoring())
    ar << blockNumber << drawnFlag << timeStamp << name;
  else
    ar >> blockNumber >> drawnFlag >> timeStamp >> name;
  SerializeEntityList(ar, members);
}
