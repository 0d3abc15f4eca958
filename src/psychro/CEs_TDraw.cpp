// The chart written into the drawing: frame, line families with their
// scales and labels, relative-humidity curves, the sensible-heat-factor
// protractor and the reference marks, in this order.
#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/util/Messages.h"
#include "model/CDataEnko.h"
#include "model/CJwwDataAdd.h"
#include "model/CJwwDoc.h"
#include "psychro/CEs_T.h"

namespace {

// Pen colours and styles of the chart.
constexpr std::uint16_t kBlack = 1;
constexpr std::uint16_t kRed = 2;
constexpr std::uint16_t kGreen = 3;
constexpr std::uint16_t kBlue = 4;
constexpr std::uint8_t kSolid = 1;
constexpr std::uint8_t kDashed = 2;
constexpr std::uint8_t kPlainStyle = 0;

/// Text sizes: scale labels and titles.
constexpr double kLabelSize = 0.5;
constexpr double kTitleSize = 0.75;

/// The specific-volume line that carries the family's title, and the
/// wet-bulb line that carries its title.
constexpr double kVolumeTitleValue = 0.90;
constexpr double kWetBulbTitleValue = 20.0;
/// The relative-humidity segment whose start carries the curve labels, and
/// the one whose start carries the title on the 10 % curve.
constexpr std::size_t kRhLabelSegment = 50;
constexpr std::size_t kRhTitleSegment = 57;

/// Enthalpy scale: ticks dividing each 5 kJ/kg span into five.
constexpr double kEnthalpyTick = 0.375;
constexpr int kEnthalpyTicksPerSpan = 5;

/// The protractor: circle radius, cross arm, ticks and arrow head.
constexpr double kProtractorRadius = 0.5;
constexpr double kLongTick = 1.5;
constexpr double kShortTick = 0.5;
constexpr double kArrowHead = 0.5;
constexpr double kMarkRadius = 0.5;

constexpr double kDegPerRad = 180.0 / kGeoPi;

bool Near(double a, double b) { return std::fabs(a - b) < 1e-9; }

/// Direction from the line's second end to its first, degrees.
double BackwardDeg(const CGeoLine& l) { return std::atan2(l.y1 - l.y2, l.x1 - l.x2) * kDegPerRad; }
/// Direction from the line's first end to its second, degrees.
double ForwardDeg(const CGeoLine& l) { return std::atan2(l.y2 - l.y1, l.x2 - l.x1) * kDegPerRad; }

void Line(CJwwDataAdd& w, const CGeoLine& l, std::uint16_t colour, std::uint8_t style) {
  w.AddLine(l.x1, l.y1, l.x2, l.y2, colour, style);
}

/// A chart text on group 0, layer 0, as wide as it is high.
void Text(CJwwDataAdd& w, double x, double y, const std::string& text, double size, double angleDeg, int baseCode,
          double dx = 0.0, double dy = 0.0) {
  w.AddText(x, y, text, 0, 0, size, size, angleDeg, baseCode, dx, dy);
}

}  // namespace

int CEs_T::DrawChart() {
  if (!valid_) return 0;
  const std::size_t before = doc_->entities.size();
  CJwwDataAdd writer(*doc_);
  writer.clipMinX = tAxisMin_;
  writer.clipMinY = xAxisMin_;
  writer.clipMaxX = tAxisMax_;
  writer.clipMaxY = xAxisMax_;

  DrawFrameAndHumidity(writer);
  DrawDryBulbAndVolume(writer);
  DrawWetBulb(writer);
  DrawEnthalpy(writer);
  DrawRhCurves(writer);
  DrawShfProtractor(writer);

  writer.clipFlag = 1;
  for (const GeoPoint2& p : tables_.referencePoints) writer.AddPointMark(p.x, p.y, kMarkRadius);
  for (const GeoPoint2& p : tables_.rhScale) writer.AddPointMark(p.x, p.y, kMarkRadius);
  return static_cast<int>(doc_->entities.size() - before);
}

void CEs_T::DrawFrameAndHumidity(CJwwDataAdd& w) {
  w.clipFlag = 1;
  w.AddLine(tAxisMin_, xAxisMin_, tAxisMin_, xAxisMax_, kBlue, kSolid);
  w.AddLine(tAxisMax_, xAxisMin_, tAxisMax_, xAxisMax_, kBlue, kSolid);
  w.AddLine(tAxisMin_, xAxisMin_, tAxisMax_, xAxisMin_, kBlue, kSolid);
  w.AddLine(tAxisMin_, xAxisMax_, tAxisMax_, xAxisMax_, kBlue, kSolid);

  w.clipFlag = 0;
  Text(w, (tAxisMin_ + tAxisMax_) / 2.0, xAxisMin_, "乾球温度[℃]", kTitleSize, 0.0, 7, 0.0, -1.0);

  // The top edge of the frame is the line of the axis maximum.
  w.clipFlag = 1;
  for (const ChartLine& h : tables_.humidity) {
    if (h.value >= xAxisMax_) continue;
    Line(w, h.line, kBlack, kSolid);
    Text(w, tAxisMax_, h.value, h.line.label, kLabelSize, 0.0, 3, 0.2, 0.0);
  }
  Text(w, tAxisMax_, (xAxisMin_ + xAxisMax_) / 2.0, "絶対湿度[g/kg(DA)]", kTitleSize, 90.0, 7, 0.0, -1.0);
}

void CEs_T::DrawDryBulbAndVolume(CJwwDataAdd& w) {
  for (const ChartLine& d : tables_.dryBulb) {
    Line(w, d.line, kBlue, kSolid);
    w.clipFlag = 0;
    Text(w, d.line.x1, d.line.y1, d.line.label, kLabelSize, 0.0, 7);
    w.clipFlag = 1;
  }
  for (const ChartLine& v : tables_.volume) {
    Line(w, v.line, kGreen, kSolid);
    const double angle = BackwardDeg(v.line);
    Text(w, v.line.x2, v.line.y2, v.line.label, kLabelSize, angle, 5, -0.5, 0.0);
    if (Near(v.value, kVolumeTitleValue)) Text(w, v.line.x2, v.line.y2, "比体積[m^u3/kg]", kTitleSize, angle, 0, 0.5, 0.0);
  }
}

void CEs_T::DrawWetBulb(CJwwDataAdd& w) {
  for (const ChartLine& wb : tables_.wetBulb) {
    Line(w, wb.line, kRed, kDashed);
    if (!wb.hasUpper) continue;
    Line(w, wb.upper, kRed, kDashed);
    Text(w, wb.upper.x1, wb.upper.y1, wb.line.label, kLabelSize, ForwardDeg(wb.line) - 180.0, 0);
  }
  for (const ChartLine& wb : tables_.wetBulb) {
    if (!Near(wb.value, kWetBulbTitleValue)) continue;
    Text(w, wb.line.x2, wb.line.y2, "湿球温度[℃]", kTitleSize, BackwardDeg(wb.line), 2, -2.5, 0.0);
  }
}

void CEs_T::DrawEnthalpy(CJwwDataAdd& w) {
  const auto& lines = tables_.enthalpy;
  for (const ChartLine& e : lines) Line(w, e.line, kBlue, kSolid);
  const double diagonalDeg = ForwardDeg(tables_.diagonalA);
  // Ticks run down the lines of constant enthalpy from the scale.
  const double tickRad = lines.empty() ? 0.0 : BackwardDeg(lines.front().line) / kDegPerRad;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const ChartLine& e = lines[k];
    if (!e.hasUpper) continue;
    Line(w, e.upper, kBlue, kSolid);
    Text(w, e.upper.x1, e.upper.y1, e.line.label, kLabelSize, diagonalDeg, 1);
    if (k == 0) continue;
    const ChartLine& previous = lines[k - 1];
    // Only a whole span between neighbouring scale values is divided.
    if (!previous.hasUpper || !Near(e.value - previous.value, 5.0)) continue;
    for (int j = 1; j < kEnthalpyTicksPerSpan; ++j) {
      const double f = static_cast<double>(j) / kEnthalpyTicksPerSpan;
      const double x = previous.upper.x1 + (e.upper.x1 - previous.upper.x1) * f;
      const double y = previous.upper.y1 + (e.upper.y1 - previous.upper.y1) * f;
      w.AddLineAtAngle(x, y, kEnthalpyTick, tickRad, kRed, kSolid);
    }
  }
  const CGeoLine& a = tables_.diagonalA;
  Line(w, a, kBlue, kSolid);
  Text(w, (a.x1 + a.x2) / 2.0, (a.y1 + a.y2) / 2.0, "比エンタルピー[kJ/kg(DA)]", kTitleSize, diagonalDeg, 1, 0.0, 1.0);
}

void CEs_T::DrawRhCurves(CJwwDataAdd& w) {
  std::size_t points = 0;
  for (const auto& curve : tables_.rhCurves) points = std::max(points, curve.size());
  for (std::size_t i = 1; i < points; ++i) {
    for (std::size_t c = 0; c < tables_.rhCurves.size(); ++c) {
      const auto& curve = tables_.rhCurves[c];
      if (i >= curve.size()) continue;
      const CGeoLine segment(curve[i - 1].x, curve[i - 1].y, curve[i].x, curve[i].y);
      Line(w, segment, kBlue, kSolid);
      const double angle = ForwardDeg(segment);
      if (i == kRhLabelSegment) {
        const int rh = static_cast<int>(kRhCurveStep * static_cast<double>(c + 1));
        Text(w, segment.x1, segment.y1, FormatString("%d％", rh), kLabelSize, angle, 1);
      }
      if (i == kRhTitleSegment && c == 0) Text(w, segment.x1, segment.y1, "相対湿度", kTitleSize, angle, 1, 0.0, 0.1);
    }
  }
}

void CEs_T::DrawShfProtractor(CJwwDataAdd& w) {
  w.clipFlag = 0;
  const GeoPoint2 o = tables_.shfOrigin;
  auto circle = std::make_unique<CDataEnko>(o.x, o.y, kProtractorRadius);
  circle->penColour = kBlue;
  circle->penStyle = kSolid;
  doc_->entities.push_back(std::move(circle));
  for (int quarter = 0; quarter < 4; ++quarter)
    w.AddLineAtAngle(o.x, o.y, kProtractorRadius, quarter * kGeoPi / 2.0, kBlack, kSolid);

  for (std::size_t k = 0; k < tables_.shf.size(); ++k) {
    const CGeoLine& l = tables_.shf[k].line;
    const double angle = std::atan2(l.y2 - l.y1, l.x2 - l.x1);
    const bool major = k % 2 == 0;
    w.AddLineAtAngle(l.x2, l.y2, major ? kLongTick : kShortTick, angle + kGeoPi, kBlue, kPlainStyle);
    if (major) Text(w, l.x2, l.y2, l.label, kLabelSize, 0.0, 5, -0.1, 0.0);
    if (k != 0) continue;
    const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1) - kLongTick;
    w.AddArrow(o.x, o.y, length, angle, kArrowHead);
    Text(w, l.x2, l.y2, "SHF", kTitleSize, 0.0, 5, -0.1, 1.0);
  }
}
