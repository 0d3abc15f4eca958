/*
 * Lays a text out in its box and keeps the start, end and extent in step with the corners. The
 * constructors here and `SetText` measure the width, have a geometry helper place four corners by
 * the base point, and finish in `TakeBoxEnds`. Image texts are handled apart: `ParseImage` makes
 * their fields only when the prefix matches.
 */
#include "model/CDataMoji.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/GeoPrimitives.h"
#include "geometry/text/TextLayout.h"

CDataMoji::CDataMoji() { LayOutTextBox(0, startX, startY, 0.0, 0.0); }

CDataMoji::CDataMoji(std::string newText, int baseCode, double x, double y, double charWidth, double charHeight,
                     double angleDeg, double offsetX, double offsetY)
    : startX(x),
      startY(y),
      endX(x + charWidth),
      endY(y),
      sizeX(charWidth),
      sizeY(charHeight),
      angle(angleDeg),
      text(std::move(newText)) {
  LayOutTextBox(baseCode, x, y, offsetX, offsetY);
}

void CDataMoji::LayOutTextBox(int baseCode, double x, double y, double offsetX, double offsetY) {
  // The width depends on `sizeX`, `text` and `spacing` as they are now, so a change to one of them
  // needs a new layout. With a measured width of 20, angle 0, code 1 and no shift, x = 50 gives
  // start x 40 and end x 60.
  const double width = MeasureText(sizeX, text, spacing, 0.0);
  RectCornersByBasePoint(corners.data(), baseCode, x, y, width, sizeY, angle * kGeoPi / 180.0, offsetX, offsetY);
  TakeBoxEnds();
}

void CDataMoji::SetText(std::string newText, int baseCode, bool useTextShifts, const std::array<double, 3>& shiftX,
                        const std::array<double, 3>& shiftY, double x, double y) {
  startX = x;
  startY = y;
  endX = x + sizeX;
  endY = y;
  text = std::move(newText);
  if (!useTextShifts) {
    LayOutTextBox(baseCode, x, y, 0.0, 0.0);
    return;
  }
  const double width = MeasureText(sizeX, text, spacing, 0.0);
  double refX = 0.0;
  double refY = 0.0;
  TextBoxCornersByBasePoint(corners.data(), baseCode, shiftX.data(), x, y, width, sizeY, angle * kGeoPi / 180.0,
                            shiftY.data(), &refX, &refY);
  TakeBoxEnds();
}

// Corners 0 and 3 are the ends of the bottom edge, so the extent leaves out the text height: (40,
// 10) and (60, 10) give width 20 and height 0.
void CDataMoji::TakeBoxEnds() {
  startX = corners[0].x;
  startY = corners[0].y;
  endX = corners[3].x;
  endY = corners[3].y;
  extent =
      EntityBox{std::min(startX, endX), std::min(startY, endY), std::fabs(endX - startX), std::fabs(endY - startY)};
}

const ImageTextFields& CDataMoji::NoImageFields() {
  static const ImageTextFields none;
  return none;
}

ImageTextFields& CDataMoji::Image() { return image_.Make(); }

bool CDataMoji::ParseImage() {
  if (!text.starts_with(kImageTextPrefix)) {
    if (image_) {
      image_->folder.clear();
      image_->path.clear();
    }
    return false;
  }
  // Made before parsing, so the fields exist even if `ParseImageText` returns false; `isImageText`
  // is not set here.
  ImageTextFields& fields = Image();
  return ParseImageText(text, fields.folder, fields.path, fields.values);
}

std::unique_ptr<CData> CDataMoji::Clone() const { return std::make_unique<CDataMoji>(*this); }

void CDataMoji::Assign(const CData& other) {
  if (const auto* same = dynamic_cast<const CDataMoji*>(&other))
    *this = *same;
  else
    CopyAttributes(other);
}
