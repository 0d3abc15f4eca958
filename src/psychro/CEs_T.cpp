// The chart's tables: samples, line families, scale diagonals and
// reference points.  The drawing of them is in CEs_TDraw.cpp.
#include "psychro/CEs_T.h"

#include <algorithm>
#include <cmath>

#include "geometry/GeoPrimitives.h"
#include "geometry/util/Messages.h"
#include "psychro/CMoistAir.h"

using PsychrometricChart::CMoistAir;

namespace {

constexpr double kP = CMoistAir::kStandardPressureKPa;

/// Specific-volume lines: 0.75, 0.76, … 1.04 m³/kg.
constexpr double kFirstVolume = 0.75;
constexpr double kVolumeStep = 0.01;
// A fixed count, not a test against the last value, so rounding cannot drop the final line: 0.75 +
// 29·0.01 = 1.04.
constexpr int kVolumeCount = 30;
/// Enthalpy lines: 0, 5, … 155 kJ/kg.
constexpr double kEnthalpyStep = 5.0;
constexpr int kEnthalpyCount = 32;
/// Sensible-heat factors 1.0, 0.95, … 0.5.
constexpr double kShfStep = 0.05;
constexpr int kShfCount = 11;
/// Humidity lines every 1 g/kg.
constexpr double kHumidityStep = 1.0;
/// Counts of steps that land on the last value within rounding.
constexpr double kCountSlack = 1e-9;

/// The number of values first, first + step, … that do not pass `last`
/// (beyond rounding); 0 when there are more than `limit`.
int CountSteps(double first, double last, double step, int limit) {
  const double span = (last - first) / step;
  // The negated tests also turn a NaN span into 0, and the limit is checked before the cast so
  // that the result fits an int. The slack matters for 0 to 0.3 by 0.1: the quotient comes out
  // just below 3, yet four values are counted.
  if (!(span >= -kCountSlack) || !(span < limit)) return 0;
  return static_cast<int>(std::floor(span + kCountSlack)) + 1;
}

bool AllFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

// The order of the steps matters: `skew` comes first because every chart point uses it, the
// samples come before the axis limits that may be taken from them, and the limits and diagonals
// come before the lines that end on or cross them. Each early return leaves `valid_` false, and
// `DrawChart` then writes nothing.
CEs_T::CEs_T(double tMin, double tMax, CJwwDoc& document, double step, double tAxisMin, double tAxisMax,
             double xAxisMin, double xAxisMax)
    : doc_(&document),
      tMin_(tMin),
      tMax_(tMax),
      step_(step > 0.0 ? step : 1.0),
      tAxisMin_(tAxisMin),
      xAxisMin_(xAxisMin),
      tAxisMax_(tAxisMax),
      xAxisMax_(xAxisMax) {
  if (!AllFinite({tMin_, tMax_, step_, tAxisMin_, tAxisMax_, xAxisMin_, xAxisMax_}) || tMin_ > tMax_) return;
  // The skew needs air that can be saturated at tmax.
  const double xsMax = CMoistAir::HumidityRatio(tMax_, 100.0, kP);
  if (!(xsMax > 0.0) || !std::isfinite(xsMax)) return;
  // At least one sample is certain from here on, which the dereferenced min_element and
  // max_element results below rely on.
  if (CountSteps(tMin_, tMax_, step_, kMaxLinesPerFamily) == 0) return;
  // Chosen so that the saturated state at tmax gets the same X as the dry one. For tmax = 50 the
  // header's formula gives 2501 + 93 = 2594, and both ends lie at X = 50.25.
  tables_.skew = (CMoistAir::Enthalpy(tMax_, xsMax) - CMoistAir::Enthalpy(tMax_, 0.0)) / xsMax;

  BuildSaturationTable();
  // An axis limit of −1 takes the extreme of the samples.
  const auto& temps = tables_.sampleTemperatures;
  const auto& ratios = tables_.saturatedRatiosG;
  // The comparison is exact: −1 is the marker, while −1.001 is an ordinary limit.
  if (tAxisMin_ == -1.0) tAxisMin_ = *std::min_element(temps.begin(), temps.end());
  if (tAxisMax_ == -1.0) tAxisMax_ = *std::max_element(temps.begin(), temps.end());
  if (xAxisMin_ == -1.0) xAxisMin_ = *std::min_element(ratios.begin(), ratios.end());
  if (xAxisMax_ == -1.0) xAxisMax_ = *std::max_element(ratios.begin(), ratios.end());
  // Tested only after the markers are replaced; otherwise a minimum of 0 with a maximum of −1
  // would count as a reversed axis.
  if (!AllFinite({tAxisMin_, tAxisMax_, xAxisMin_, xAxisMax_}) || tAxisMax_ < tAxisMin_ || xAxisMax_ < xAxisMin_ ||
      CountSteps(xAxisMin_, xAxisMax_, kHumidityStep, kMaxLinesPerFamily) == 0)
    return;

  BuildReferencePoints();
  BuildDryBulbAndRhCurves();
  BuildHumidityLines();
  tables_.diagonalA = CGeoLine(tAxisMin_, 5.0, 30.0, xAxisMax_);
  // Diagonal A moved 5 to the right at both ends, so the two scales run parallel.
  tables_.diagonalB = CGeoLine(tAxisMin_ + 5.0, 5.0, 30.0 + 5.0, xAxisMax_);
  BuildWetBulbLines();
  BuildVolumeLines();
  BuildEnthalpyLines();
  BuildShfLines();
  valid_ = true;
}

CEs_T::~CEs_T() = default;

double CEs_T::ChartX(double t, double x) const { return CMoistAir::Enthalpy(t, x) - tables_.skew * x; }

// `*point` is written only on success; a refused state leaves the caller's value as it was. The
// ratio is in kg/kg, hence the factor 1000 for Y in g/kg.
bool CEs_T::ChartPoint(double t, double rh, GeoPoint2* point) const {
  if (t == CMoistAir::kNoSolution || !std::isfinite(t)) return false;
  const double x = CMoistAir::HumidityRatio(t, rh, kP);
  const GeoPoint2 p{ChartX(t, x), 1000.0 * x};
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  *point = p;
  return true;
}

void CEs_T::BuildSaturationTable() {
  const int n = CountSteps(tMin_, tMax_, step_, kMaxLinesPerFamily);
  tables_.sampleTemperatures.reserve(static_cast<std::size_t>(n));
  tables_.saturatedRatiosG.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // Computed from the index, so rounding errors do not add up over many samples.
    const double t = tMin_ + i * step_;
    tables_.sampleTemperatures.push_back(t);
    tables_.saturatedRatiosG.push_back(1000.0 * CMoistAir::HumidityRatio(t, 100.0, kP));
  }
}

void CEs_T::BuildReferencePoints() {
  ChartPoint(26.0, 50.0, &tables_.referencePoints[0]);
  ChartPoint(33.4, 50.0, &tables_.referencePoints[1]);
  for (int i = 0; i <= 10; ++i) {
    GeoPoint2 p;
    if (ChartPoint(20.0, 10.0 * i, &p)) tables_.rhScale.push_back(p);
  }
}

// `value` only tags and labels the line; its position comes from `t0` and `t1` alone. On failure
// `*out` is untouched.
bool CEs_T::StateLine(double t0, double t1, double value, ChartLine* out) const {
  GeoPoint2 dry, saturated;
  if (!ChartPoint(t0, 0.0, &dry) || !ChartPoint(t1, 100.0, &saturated)) return false;
  out->value = value;
  out->line = CGeoLine(dry.x, dry.y, saturated.x, saturated.y);
  // %g drops trailing zeros, so the volume 0.75 + 15·0.01 is labelled "0.9".
  out->line.label = FormatString("%g", value);
  return true;
}

void CEs_T::BuildDryBulbAndRhCurves() {
  tables_.rhCurves.assign(kRhCurveCount, {});
  for (const double t : tables_.sampleTemperatures) {
    ChartLine dry;
    // The same temperature at both ends makes this a line of constant dry bulb.
    if (StateLine(t, t, t, &dry)) tables_.dryBulb.push_back(dry);
    for (int c = 0; c < kRhCurveCount; ++c) {
      GeoPoint2 p;
      // Curve index 0 holds 10 % and index 9 holds 100 %. A refused state adds no placeholder, so
      // point i of a curve need not belong to sample i.
      if (ChartPoint(t, kRhCurveStep * (c + 1), &p)) tables_.rhCurves[static_cast<std::size_t>(c)].push_back(p);
    }
  }
}

void CEs_T::BuildHumidityLines() {
  const int n = CountSteps(xAxisMin_, xAxisMax_, kHumidityStep, kMaxLinesPerFamily);
  for (int i = 0; i < n; ++i) {
    const double xg = xAxisMin_ + i * kHumidityStep;
    // The property functions take kg/kg, while `xg` stays in g/kg as the Y of both ends, which
    // makes the line horizontal.
    const double x = xg / 1000.0;
    const double dewPoint = CMoistAir::DewPoint(x, kP);
    ChartLine line;
    line.value = xg;
    line.line = CGeoLine(ChartX(dewPoint, x), xg, tAxisMax_, xg);
    line.line.label = FormatString("%g", xg);
    tables_.humidity.push_back(line);
  }
}

void CEs_T::AddStateLine(StateSolver solve, double value, const CGeoLine* diagonal,
                         std::vector<ChartLine>& family) const {
  ChartLine line;
  // The solver turns the family's value into the two temperatures at 0 % and 100 %, so one routine
  // serves the wet-bulb, volume and enthalpy families.
  if (!StateLine(solve(0.0, value, kP), solve(100.0, value, kP), value, &line)) return;
  double x = 0.0, y = 0.0;
  if (diagonal && IntersectLines(&x, &y, line.line, *diagonal)) {
    line.hasUpper = true;
    // Runs from the crossing to the saturated end; `line` itself stays whole. The label is copied
    // afterwards because this assignment replaces the entire record.
    line.upper = CGeoLine(x, y, line.line.x2, line.line.y2);
    line.upper.label = line.line.label;
  }
  family.push_back(line);
}

void CEs_T::BuildWetBulbLines() {
  // The dry-bulb samples double as wet-bulb values, because both temperatures are equal at
  // saturation.
  for (const double tw : tables_.sampleTemperatures)
    AddStateLine(CMoistAir::TemperatureFromRhAndWetBulb, tw, &tables_.diagonalB, tables_.wetBulb);
}

void CEs_T::BuildVolumeLines() {
  for (int i = 0; i < kVolumeCount; ++i)
    AddStateLine(CMoistAir::TemperatureFromRhAndVolume, kFirstVolume + i * kVolumeStep, nullptr, tables_.volume);
}

void CEs_T::BuildEnthalpyLines() {
  // Both ends of a line have its enthalpy h: the dry end lies at X = h.
  for (int k = 0; k < kEnthalpyCount; ++k)
    AddStateLine(CMoistAir::TemperatureFromRhAndEnthalpy, k * kEnthalpyStep, &tables_.diagonalA, tables_.enthalpy);
}

void CEs_T::BuildShfLines() {
  const double middle = (xAxisMin_ + xAxisMax_) / 2.0;
  const GeoPoint2 origin{15.0, middle + 1.6};
  tables_.shfOrigin = origin;
  const CGeoLine leftAxis(tAxisMin_, 0.0, tAxisMin_, 1.0);
  for (int k = 0; k < kShfCount; ++k) {
    // Runs from 1.0 at k = 0 to 0.5 at k = 10. For 1.0 the bracket below is −20.15952 + 34.24088 −
    // 10.05 = 4.03136, and 1000·4.03136 / 2519.6 = 1.6, the origin's own offset, so that line is
    // horizontal. For 0.5 the second point lies at about middle − 6.4, so the line falls to the
    // left.
    const double s = 1.0 - k * kShfStep;
    // A second point of the line of this factor, from the protractor's
    // calibration.
    const CGeoLine through(origin.x, origin.y, -5.0, middle + 1000.0 * (-20.15952 / s + 34.24088 - 10.05) / 2519.6);
    double x = 0.0, y = 0.0;
    if (!IntersectLines(&x, &y, through, leftAxis)) continue;
    ChartLine line;
    line.value = s;
    line.line = CGeoLine(origin.x, origin.y, x, y);
    // One decimal is enough, because the drawing writes labels only for even positions in `shf`:
    // 1.0, 0.9, … 0.5. It also takes the first entry as the arrow's direction, so the order of the
    // entries must stay.
    line.line.label = FormatString("%0.1f", s);
    tables_.shf.push_back(line);
  }
}
