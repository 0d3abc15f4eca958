// The psychrometric chart: its line families and scales with the fixed
// ranges, the drawing written into a document, ranges that give no chart,
// and the chart command as one undo step.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CJwwDoc.h"
#include "model/CTORMELINDoc.h"
#include "model/FakeDocumentHost.h"
#include "psychro/CEs_T.h"
#include "psychro/CMoistAir.h"
#include "psychro/PsychrometricChartCommand.h"

namespace {

using PsychrometricChart::CMoistAir;
// In kPa. The expected values are recomputed at this pressure, so they match only a chart that was
// also built for it.
constexpr double kP = CMoistAir::kStandardPressureKPa;

/// The chart of the chart command.
CEs_T StandardChart(CJwwDoc& doc) { return CEs_T(-10.0, 50.0, doc, 1.0, -10.0, 51.0, 0.0, 40.0); }

// Keeps the order of the lines, so a comparison with an expected list checks the sequence and the
// count as well as the texts.
std::vector<std::string> Labels(const std::vector<ChartLine>& lines) {
  std::vector<std::string> labels;
  for (const ChartLine& l : lines) labels.push_back(l.line.label);
  return labels;
}

// The last number is included when the step lands on it: 0 to 155 by 5 gives 32 texts. The step
// must be positive, or the loop does not end properly.
std::vector<std::string> Numbers(int first, int last, int step = 1) {
  std::vector<std::string> texts;
  for (int i = first; i <= last; i += step) texts.push_back(std::to_string(i));
  return texts;
}

/// The state (t, x) of a chart point, undoing X = h(t, x) − skew·x and
/// Y = 1000·x.
struct State {
  // t is in °C and x in kg of water per kg of dry air, while the chart's Y is in g/kg.
  double t, x;
};
// Solves h = 1.005·t + x·(2501 + 1.86·t) for t, after adding skew·x back to X. With skew 2594, the
// point (25.661, 10.496) has x = 0.010496, so h is about 52.888; taking off 2501·x leaves 26.637,
// and dividing by 1.0245 gives 26.0 °C.
State StateAt(double skew, double X, double Y) {
  const double x = Y / 1000.0;
  return {(X + skew * x - 2501.0 * x) / (1.005 + 1.86 * x), x};
}

TEST(PsychrometricChart, FixedRangesBuildEveryFamilyWithItsScale) {
  CJwwDoc doc;
  const CEs_T chart = StandardChart(doc);
  ASSERT_TRUE(chart.IsValid());
  const ChartTables& t = chart.Tables();
  // 2501 + 1.86·50 = 2594. With this skew the factor of x in X vanishes at 50 °C, the hottest
  // sample, and that dry-bulb line becomes vertical.
  EXPECT_NEAR(t.skew, 2594.0, 1e-9);
  // Both ends count: -10 to 50 in steps of 1 gives 61 samples.
  EXPECT_EQ(t.sampleTemperatures.size(), 61u);
  EXPECT_EQ(Labels(t.dryBulb), Numbers(-10, 50));
  EXPECT_EQ(Labels(t.wetBulb), Numbers(-10, 50));
  EXPECT_EQ(Labels(t.humidity), Numbers(0, 40));
  EXPECT_EQ(Labels(t.enthalpy), Numbers(0, 155, 5));
  // Trailing zeros are dropped, so the texts are "0.8" and "1", not "0.80" and "1.00".
  const std::vector<std::string> volumes = {"0.75", "0.76", "0.77", "0.78", "0.79", "0.8",  "0.81", "0.82",
                                            "0.83", "0.84", "0.85", "0.86", "0.87", "0.88", "0.89", "0.9",
                                            "0.91", "0.92", "0.93", "0.94", "0.95", "0.96", "0.97", "0.98",
                                            "0.99", "1",    "1.01", "1.02", "1.03", "1.04"};
  EXPECT_EQ(Labels(t.volume), volumes);
  ASSERT_EQ(t.shf.size(), 11u);
  std::vector<std::string> shf;
  // Takes the even entries of the eleven, which gives six labels; the odd ones are not compared
  // here.
  for (std::size_t k = 0; k < t.shf.size(); k += 2) shf.push_back(t.shf[k].line.label);
  EXPECT_EQ(shf, (std::vector<std::string>{"1.0", "0.9", "0.8", "0.7", "0.6", "0.5"}));
  ASSERT_EQ(t.rhCurves.size(), 10u);
  for (const auto& curve : t.rhCurves) EXPECT_EQ(curve.size(), 61u);
  EXPECT_EQ(t.rhScale.size(), 11u);
  // The first reference point is the state at 26 °C and 50 %. The second undoes to about 33.4 °C
  // at x = 0.016214.
  EXPECT_NEAR(t.referencePoints[0].x, 25.661, 1e-3);
  EXPECT_NEAR(t.referencePoints[0].y, 10.496, 1e-3);
  EXPECT_NEAR(t.referencePoints[1].x, 33.066, 1e-3);
  EXPECT_NEAR(t.referencePoints[1].y, 16.214, 1e-3);
  // Every wet-bulb and enthalpy line reaches its scale diagonal.
  for (const ChartLine& l : t.wetBulb) EXPECT_TRUE(l.hasUpper) << l.value;
  for (const ChartLine& l : t.enthalpy) EXPECT_TRUE(l.hasUpper) << l.value;
}

// Turns line ends back into temperature and humidity and computes the property again from those,
// so a line that is placed wrongly fails even when its label is right.
TEST(PsychrometricChart, LinesJoinStatesOfTheirOwnValue) {
  CJwwDoc doc;
  const CEs_T chart = StandardChart(doc);
  const ChartTables& t = chart.Tables();
  for (const ChartLine& d : t.dryBulb) {
    SCOPED_TRACE(d.line.label);
    EXPECT_NEAR(StateAt(t.skew, d.line.x1, d.line.y1).t, d.value, 1e-9);
    EXPECT_NEAR(StateAt(t.skew, d.line.x2, d.line.y2).t, d.value, 1e-9);
  }
  // The hottest dry-bulb line stands upright.
  EXPECT_NEAR(t.dryBulb.back().line.x1, t.dryBulb.back().line.x2, 1e-9);
  for (const ChartLine& e : t.enthalpy) {
    SCOPED_TRACE(e.line.label);
    for (const auto& [X, Y] : {std::pair{e.line.x1, e.line.y1}, std::pair{e.line.x2, e.line.y2}}) {
      const State s = StateAt(t.skew, X, Y);
      EXPECT_NEAR(CMoistAir::Enthalpy(s.t, s.x), e.value, 2e-3);
    }
    // The upper end must also lie on the saturation curve: air at that temperature and 100 % holds
    // exactly the humidity plotted there. The factor 1000 turns kg/kg into g/kg.
    EXPECT_NEAR(CMoistAir::HumidityRatio(StateAt(t.skew, e.line.x2, e.line.y2).t, 100.0, kP) * 1000.0, e.line.y2, 1e-6);
  }
  for (const ChartLine& v : t.volume) {
    SCOPED_TRACE(v.line.label);
    for (const auto& [X, Y] : {std::pair{v.line.x1, v.line.y1}, std::pair{v.line.x2, v.line.y2}}) {
      const State s = StateAt(t.skew, X, Y);
      // The specific volume is written out here instead of being asked of the class, so the check
      // stands on its own. For 26 °C and x = 0.010496 it gives about 0.862 m³/kg.
      EXPECT_NEAR((1.0 + 1.607858 * s.x) * 0.287042 * (s.t + 273.15) / kP, v.value, 1e-6);
    }
  }
  for (const ChartLine& w : t.wetBulb) {
    SCOPED_TRACE(w.line.label);
    // Below 0 °C the line follows the balance over ice, which the wet-bulb
    // function (over water) does not.
    const State dry = StateAt(t.skew, w.line.x1, w.line.y1);
    if (w.value >= 0.0) {
      EXPECT_NEAR(CMoistAir::WetBulb(dry.t, dry.x, kP), w.value, 0.01);
    }
    // The second end is on saturation, where wet bulb and dry bulb are the same. This holds below
    // 0 °C too, so it needs no condition.
    EXPECT_NEAR(StateAt(t.skew, w.line.x2, w.line.y2).t, w.value, 1e-9);
  }
  for (const ChartLine& h : t.humidity) {
    if (h.value < 1.0) continue;  // dry air has no dew point
    SCOPED_TRACE(h.line.label);
    EXPECT_EQ(h.line.y1, h.value);
    // Humidity lines run on to the axis limit of 51, one past the hottest sample at 50.
    EXPECT_EQ(h.line.x2, 51.0);
    // The line starts on the saturation curve, at the dew point.
    const State s = StateAt(t.skew, h.line.x1, h.line.y1);
    EXPECT_NEAR(CMoistAir::HumidityRatio(s.t, 100.0, kP) * 1000.0, h.value, 0.1);
  }
  for (const ChartLine& s : t.shf) {
    // The SHF lines share X = 15 at one end and stop at the left axis limit at the other.
    EXPECT_EQ(s.line.x1, 15.0);
    EXPECT_NEAR(s.line.x2, -10.0, 1e-9);
  }
}

TEST(PsychrometricChart, DrawingHasEveryScaleOnGroupZeroLayerZero) {
  CJwwDoc doc;
  CEs_T chart = StandardChart(doc);
  const int added = chart.DrawChart();
  // The document starts empty, so the returned count must equal its size.
  ASSERT_EQ(added, static_cast<int>(doc.entities.size()));
  // A multiset, because the same number can label several scales and the checks below count
  // occurrences.
  std::multiset<std::string> texts;
  std::vector<std::string> rightOfFrame, belowFrame, onDiagonalA;
  // A rise of 35 over a run of 40, about 41.19 degrees. Number labels written at this angle are
  // taken as those of the enthalpy scale.
  const double diagonalDeg = std::atan2(35.0, 40.0) * 180.0 / kGeoPi;
  for (const auto& e : doc.entities) {
    EXPECT_EQ(e->layerGroup, 0);
    EXPECT_EQ(e->layer, 0);
    if (const auto* line = dynamic_cast<const CDataSen*>(e.get())) {
      // Nothing lies near a solver's "no solution" value.
      for (double c : {line->startX, line->startY, line->endX, line->endY}) EXPECT_LT(std::fabs(c), 100.0);
    }
    const auto* text = dynamic_cast<const CDataMoji*>(e.get());
    if (!text) continue;
    texts.insert(text->text);
    // Only digits and minus signs pass, so "0.75" and "10％" are left out of the three lists.
    const bool number = text->text.find_first_not_of("-0123456789") == std::string::npos;
    // Position sorts the numbers, and the right side is tested first, so a label both right of and
    // below the frame counts as right. The lists keep drawing order, so the scales must be drawn
    // ascending.
    if (number && text->startX > 51.0) rightOfFrame.push_back(text->text);
    else if (number && text->startY < 0.0) belowFrame.push_back(text->text);
    // Tested apart from the position, with a small tolerance because the angle is a computed
    // floating-point value.
    if (number && std::fabs(text->angle - diagonalDeg) < 1e-6) onDiagonalA.push_back(text->text);
  }
  // The top edge is the frame's: humidity labels 0 … 39 beside the frame,
  // dry-bulb labels under it.
  EXPECT_EQ(rightOfFrame, Numbers(0, 39));
  EXPECT_EQ(belowFrame, Numbers(-10, 50));
  for (const char* once : {"乾球温度[℃]", "絶対湿度[g/kg(DA)]", "比体積[m^u3/kg]", "湿球温度[℃]",
                           "比エンタルピー[kJ/kg(DA)]", "相対湿度", "SHF", "1.0", "0.5", "0.75"}) {
    EXPECT_EQ(texts.count(once), 1u) << once;
  }
  // The curves are labelled at 39 °C, where 90 % and 100 % lie above the
  // frame.
  for (int rh = 10; rh <= 100; rh += 10) EXPECT_EQ(texts.count(std::to_string(rh) + "％"), rh <= 80 ? 1u : 0u) << rh;
  // The enthalpy scale inside the frame: 0 crosses diagonal A left of
  // it, 135 and above cross it above.
  EXPECT_EQ(onDiagonalA, Numbers(5, 130, 5));
}

TEST(PsychrometricChart, RangesThatGiveNoChartAddNothing) {
  const double nan = std::nan("");
  struct Case {
    const char* name;
    double tMin, tMax, step, tAxisMin, tAxisMax, xAxisMin, xAxisMax;
  } cases[] = {
      {"tmax at boiling", -10, 100, 1, -10, 51, 0, 40},
      {"tmax beyond 200 °C", -10, 250, 1, -10, 51, 0, 40},
      {"tmax below -100 °C", -150, -120, 1, -150, -120, 0, 40},
      {"tmin above tmax", 50, -10, 1, -10, 51, 0, 40},
      {"not a number", nan, 50, 1, -10, 51, 0, 40},
      {"too many samples", -10, 50, 1e-9, -10, 51, 0, 40},
      {"humidity axis upside down", -10, 50, 1, -10, 51, 40, 0},
      {"infinite humidity axis", -10, 50, 1, -10, 51, 0, INFINITY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new document for each case, so that entities left by one range cannot affect the next.
    CJwwDoc doc;
    // The document goes between tMax and step, unlike the order of the table's columns. Bad ranges
    // must not throw here; they show in IsValid, and drawing then returns 0.
    CEs_T chart(c.tMin, c.tMax, doc, c.step, c.tAxisMin, c.tAxisMax, c.xAxisMin, c.xAxisMax);
    EXPECT_FALSE(chart.IsValid());
    EXPECT_EQ(chart.DrawChart(), 0);
    EXPECT_TRUE(doc.entities.empty());
  }
}

TEST(PsychrometricChart, StepAndAxisDefaults) {
  CJwwDoc doc;
  // A step that is not positive is 1.
  for (double step : {0.0, -2.0}) {
    const CEs_T chart(-10.0, 50.0, doc, step, -10.0, 51.0, 0.0, 40.0);
    EXPECT_EQ(chart.Tables().sampleTemperatures.size(), 61u) << step;
  }
  // Axis limits of -1 take the extremes of the samples.
  CEs_T chart(-10.0, 30.0, doc, 0.5, -1.0, -1.0, -1.0, -1.0);
  ASSERT_TRUE(chart.IsValid());
  // 40 degrees in half steps, both ends included: 40 / 0.5 + 1 = 81.
  EXPECT_EQ(chart.Tables().sampleTemperatures.size(), 81u);
  // Stops the test before front() and back(), which are undefined on an empty vector.
  ASSERT_FALSE(chart.Tables().humidity.empty());
  // Saturated humidity rises with temperature, so the coldest and hottest samples give the
  // extremes, about 1.6 and 27.2 g/kg.
  const double xsMin = 1000.0 * CMoistAir::HumidityRatio(-10.0, 100.0, kP);
  const double xsMax = 1000.0 * CMoistAir::HumidityRatio(30.0, 100.0, kP);
  EXPECT_DOUBLE_EQ(chart.Tables().humidity.front().value, xsMin);
  // Only an upper bound, since the line spacing need not land on the maximum.
  EXPECT_LE(chart.Tables().humidity.back().value, xsMax);
  EXPECT_EQ(chart.Tables().humidity.back().line.x2, 30.0);
  EXPECT_EQ(chart.Tables().diagonalA.x1, -10.0);
  EXPECT_EQ(chart.Tables().diagonalA.y2, xsMax);
}

TEST(PsychrometricChart, NoSolutionIsNeverAChartPoint) {
  CJwwDoc doc;
  const CEs_T chart = StandardChart(doc);
  // Starts with recognisable values, so the check on p.x shows that a refused state leaves the
  // output as it was.
  GeoPoint2 p{1.0, 2.0};
  EXPECT_FALSE(chart.ChartPoint(CMoistAir::kNoSolution, 100.0, &p));
  EXPECT_FALSE(chart.ChartPoint(std::nan(""), 0.0, &p));
  EXPECT_EQ(p.x, 1.0);
  ASSERT_TRUE(chart.ChartPoint(26.0, 50.0, &p));
  EXPECT_NEAR(p.x, 25.661, 1e-3);
}

TEST(PsychrometricChart, CommandIsOneUndoStepOnGroupZeroLayerZero) {
  FakeDocumentHost host;
  CTORMELINDoc doc(&host);
  // A write layer other than 0/0, so that entities found on 0/0 show the command does not use the
  // current one.
  doc.SetWriteLayer(3, 5);
  // Cleared before the command runs, so a set flag afterwards comes from the command.
  doc.SetModifiedFlag(false);
  // Taken as a baseline, so the test does not depend on how many undo levels a new document has.
  const std::size_t levels = doc.History().UndoCount();
  const int added = OnDrawPsychrometricChart(doc);
  ASSERT_GT(added, 0);
  EXPECT_EQ(doc.entities.size(), static_cast<std::size_t>(added));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.History().UndoCount(), levels + 1);
  // Exactly one view update is expected, and the assertion also guards the index below.
  ASSERT_EQ(host.updates.size(), 1u);
  EXPECT_EQ(host.updates[0], ViewUpdate::FitPaper);
  for (const auto& e : doc.entities) {
    EXPECT_EQ(e->layerGroup, 0);
    EXPECT_EQ(e->layer, 0);
  }
  // One undo takes the whole chart away.
  ASSERT_TRUE(doc.Undo());
  EXPECT_TRUE(doc.entities.empty());
  // Redo must bring back the same number of entities from the single step.
  ASSERT_TRUE(doc.Redo());
  EXPECT_EQ(doc.entities.size(), static_cast<std::size_t>(added));
}

}  // namespace
