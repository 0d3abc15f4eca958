#pragma once
/// Builds a psychrometric chart for standard pressure and writes it into a
/// drawing as ordinary lines, texts, circles and point marks on layer group
/// 0, layer 0.
///
/// Chart coordinates are drawing coordinates (paper millimetres): a state
/// of dry-bulb temperature t and humidity ratio x lies at
///   Y = 1000·x (g/kg),  X = h(t, x) − skew·x,
/// with skew = 2501 + 1.86·tmax, so that X = 1.005·t along x = 0 and the
/// dry-bulb line of tmax is vertical.
///
/// The constructor builds every table from the ranges (sized by what the
/// ranges give) and adds nothing; `DrawChart` writes the chart.  It takes
/// no undo snapshot and sets no modified flag: the caller commits.
///
///   CEs_T chart(-10.0, 50.0, doc, 1.0, -10.0, 51.0, 0.0, 40.0);
///   chart.DrawChart();
///
/// A state for which a property solver finds no solution is left out of
/// its family, never drawn at the solver's "no solution" value.

#include <vector>

#include "geometry/GeoRecords.h"

class CJwwDoc;
class CJwwDataAdd;

/// One line of a chart family.
struct ChartLine {
  /// The family's quantity: °C, g/kg, m³/kg, kJ/kg or the sensible-heat
  /// factor.
  double value = 0.0;
  /// The line; its label is the scale text of the value.
  CGeoLine line;
  /// Wet-bulb and enthalpy lines: the part from the crossing with the
  /// family's scale diagonal up to the saturated end, when they cross.
  bool hasUpper = false;
  CGeoLine upper;
};

/// Everything the chart draws, built by the constructor.
struct ChartTables {
  double skew = 0.0;
  /// The dry-bulb samples tmin, tmin + step, … up to tmax, and the
  /// saturated humidity ratio of each in g/kg.
  std::vector<double> sampleTemperatures;
  std::vector<double> saturatedRatiosG;
  std::vector<ChartLine> dryBulb;
  std::vector<ChartLine> humidity;
  std::vector<ChartLine> wetBulb;
  std::vector<ChartLine> volume;
  std::vector<ChartLine> enthalpy;
  std::vector<ChartLine> shf;
  /// Relative humidity 10 %, 20 %, … 100 %: one point per dry-bulb sample.
  std::vector<std::vector<GeoPoint2>> rhCurves;
  /// The diagonals that carry the enthalpy scale (A) and the wet-bulb
  /// scale (B).
  CGeoLine diagonalA;
  CGeoLine diagonalB;
  /// The states 26 °C and 33.4 °C at 50 %.
  GeoPoint2 referencePoints[2];
  /// 20 °C at 0 %, 10 %, … 100 %.
  std::vector<GeoPoint2> rhScale;
  /// The origin of the sensible-heat-factor protractor.
  GeoPoint2 shfOrigin;
};

class CEs_T {
 public:
  /// Relative humidities of the curves and the step between them, %.
  static constexpr int kRhCurveCount = 10;
  static constexpr double kRhCurveStep = 10.0;

  /// Dry-bulb samples from `tMin` to `tMax` every `step` °C (a step that is
  /// not positive becomes 1); the frame spans `tAxisMin` … `tAxisMax` and
  /// `xAxisMin` … `xAxisMax` g/kg; an axis limit of −1 takes the extreme
  /// of the samples.  Ranges that give no chart (see `IsValid`) build
  /// nothing.
  CEs_T(double tMin, double tMax, CJwwDoc& document, double step, double tAxisMin, double tAxisMax, double xAxisMin,
        double xAxisMax);
  ~CEs_T();
  CEs_T(const CEs_T&) = delete;
  CEs_T& operator=(const CEs_T&) = delete;

  /// False when the ranges give no chart: a limit that is not finite, tmin
  /// above tmax, a tmax at which air cannot be saturated at standard
  /// pressure (outside −100 °C up to boiling), an axis whose maximum lies
  /// below its minimum, or more than `kMaxLinesPerFamily` lines in a
  /// family.
  bool IsValid() const { return valid_; }

  /// Writes the chart into the document; returns the number of entities
  /// appended (0 when the ranges are not valid).
  int DrawChart();

  const ChartTables& Tables() const { return tables_; }

  /// The chart point of the state t at relative humidity rh; false when t
  /// is a solver's "no solution" or the point is not finite.
  bool ChartPoint(double t, double rh, GeoPoint2* point) const;

  /// Families larger than this are refused rather than built.
  static constexpr int kMaxLinesPerFamily = 100000;

 private:
  double ChartX(double t, double x) const;
  void BuildSaturationTable();
  void BuildReferencePoints();
  void BuildDryBulbAndRhCurves();
  void BuildHumidityLines();
  void BuildWetBulbLines();
  void BuildVolumeLines();
  void BuildEnthalpyLines();
  void BuildShfLines();
  /// The line from the dry state t0 to the saturated state t1, labelled;
  /// false when either state has no solution.
  bool StateLine(double t0, double t1, double value, ChartLine* out) const;
  /// A property solver of `CMoistAir`: the temperature of the state of
  /// relative humidity rh and the family's value at pressure P.
  using StateSolver = double (*)(double rh, double value, double P);
  /// Appends the line from the dry to the saturated state of the value,
  /// with its part above `diagonal` when given and crossed; nothing when a
  /// state has no solution.
  void AddStateLine(StateSolver solve, double value, const CGeoLine* diagonal, std::vector<ChartLine>& family) const;

  void DrawFrameAndHumidity(CJwwDataAdd& writer);
  void DrawDryBulbAndVolume(CJwwDataAdd& writer);
  void DrawWetBulb(CJwwDataAdd& writer);
  void DrawEnthalpy(CJwwDataAdd& writer);
  void DrawRhCurves(CJwwDataAdd& writer);
  void DrawShfProtractor(CJwwDataAdd& writer);

  CJwwDoc* doc_;
  double tMin_, tMax_, step_;
  double tAxisMin_, xAxisMin_, tAxisMax_, xAxisMax_;
  bool valid_ = false;
  ChartTables tables_;
};
