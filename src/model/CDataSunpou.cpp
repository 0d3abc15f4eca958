#include "model/CDataSunpou.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "geometry/GeoPrimitives.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/Rounding.h"
#include "model/CSunpouZokusei.h"
#include "model/JwwHeader.h"
#include "model/TakeoffCodes.h"

namespace {

/// The measured length as the record wants it shown: rounded by `Ketaika`
/// to the decimals of `Shousuten` and written with exactly that many
/// decimals ("%.nf", independent of the C locale).  Each mode rounds the
/// decimal value, as the summary bars show their quantities: 1.005 m
/// (1.00499... in a double) to two decimals is 1.01 half up, and 0.33 m
/// (0.32999... in a double) stays 0.33 rounded down.
std::string FormatTakeoffLength(double length, const CSunpouZokusei& record) {
  int decimals = 0;
  if (record.Shousuten == "3桁")
    decimals = 3;
  else if (record.Shousuten == "2桁")
    decimals = 2;
  else if (record.Shousuten == "1桁")
    decimals = 1;

  if (record.Ketaika == "切上")
    length = RoundUpDecimals(length, decimals);
  else if (record.Ketaika == "切捨")
    length = RoundDownDecimals(length, decimals);
  return FormatDecimalValue(length, decimals, DecimalPlaces::Fixed);
}

/// The record's 32-bit line width as a 16-bit pen width, clamped instead of
/// wrapped (70000 would otherwise become 4464).
std::uint16_t PenWidthOf(std::int32_t width) {
  return static_cast<std::uint16_t>(std::clamp<std::int32_t>(width, 0, UINT16_MAX));
}

}  // namespace

CDataSunpou::CDataSunpou() {
  for (CDataTen& point : points) point.scale = 0.0;
}

CDataSunpou::CDataSunpou(CDataMoji::ForReading tag) : text(tag) {
  for (CDataTen& point : points) point.scale = 0.0;
}

std::unique_ptr<CData> CDataSunpou::Clone() const { return std::make_unique<CDataSunpou>(*this); }

void CDataSunpou::Assign(const CData& other) {
  if (const auto* same = dynamic_cast<const CDataSunpou*>(&other))
    *this = *same;
  else
    CopyAttributes(other);
}

void CDataSunpou::ConstructFromLine(const CDataSen& source, const CJwwHeader& doc, const CSunpouZokusei& record,
                                    int mode) {
  BuildFromLine(source, doc, record, mode, false);
}

void CDataSunpou::ConstructFromLine2(const CDataSen& source, const CJwwHeader& doc, const CSunpouZokusei& record) {
  BuildFromLine(source, doc, record, 0, true);
}

std::string CDataSunpou::MeasureLength(const CDataSen& source, const CJwwHeader& doc, std::size_t group,
                                       const CSunpouZokusei& record) {
  // A scale that is not positive counts as 1, so a takeoff never measures 0
  // on a drawing whose group scale was never set.
  double scale = doc.GroupDrawScale[group & 0x0F];
  if (!(scale > 0.0)) scale = 1.0;
  scale /= record.UnitDivisor();
  return FormatTakeoffLength(
      MeasuredFullSize(PointDistance(source.startX, source.startY, source.endX, source.endY), scale), record);
}

void CDataSunpou::BuildFromLine(const CDataSen& source, const CJwwHeader& doc, const CSunpouZokusei& record, int mode,
                                bool ductForm) {
  // The source may be this dimension's own line: take it before the parts
  // are reset.
  const CDataSen measured = source;
  *this = CDataSunpou();
  sxfMode = 0;

  line = measured;
  const std::size_t group = doc.WriteGroup & 0x0F;
  line.layerGroup = static_cast<std::uint16_t>(group);
  line.layer = static_cast<std::uint16_t>(doc.GroupWriteLayer[group] & 0x0F);
  line.flags = kTakeoffLineFlag;
  line.penColour = static_cast<std::uint16_t>(ParseLeadingInt(record.SenColorNo));
  line.penStyle = 1;
  line.penWidth = PenWidthOf(record.SenHaba);
  line.curveNumber = static_cast<std::uint32_t>(record.SenHabaGroupNo);

  const double angleDeg = DirectionAngleDeg(line.startX, line.startY, line.endX, line.endY);
  const double midX = (line.startX + line.endX) * 0.5;
  const double midY = (line.startY + line.endY) * 0.5;

  CopyAttributes(line);
  if (!ductForm) flags = mode == 1 ? kWiringDimensionFlag : kTakeoffTextFlag;

  CDataMoji label(MeasureLength(line, doc, group, record), 1, midX, midY, record.SunpouMojihaba1,
                  record.SunpouMojitaka1, angleDeg, record.MojiOffX, record.MojiOffY);
  label.penColour =
      static_cast<std::uint16_t>(ParseLeadingInt(record.LinkString == 1 ? record.MojiLinkColorNo : record.MojiColorNo));
  label.spacing = record.SunpouMojikankaku1;
  label.curveNumber = mode == 1 ? record.MojiHabaGroupNo : record.SenColorIndex;
  label.textKind =
      (record.Shotai == 1 ? kFixedStyleTextKind : record.MojiShu) + (record.Futoji == 1 ? kBoldTextKindAddend : 0);
  label.penStyle = 1;
  label.fontName = record.FontName;
  label.layer = line.layer;
  label.layerGroup = line.layerGroup;
  label.flags = kTakeoffTextFlag;
  // Laid out again so that the box covers the text with its spacing.
  label.LayOutTextBox(1, midX, midY, record.MojiOffX, record.MojiOffY);
  text = label;

  if (ductForm) points[0].curveNumber = record.Ten1HabaGroupNo;
}
