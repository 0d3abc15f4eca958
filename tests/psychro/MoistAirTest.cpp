// Moist-air properties against published values, their inverses and the
// solvers' "no solution" answer.
#include <gtest/gtest.h>

#include <cmath>

#include "psychro/CMoistAir.h"

namespace {

using PsychrometricChart::CMoistAir;
constexpr double kP = CMoistAir::kStandardPressureKPa;

TEST(MoistAir, SaturationAgreesWithThePublishedTable) {
  // ASHRAE Handbook - Fundamentals (SI), Psychrometrics chapter, tables of
  // the thermodynamic properties of water at saturation and of moist air at
  // 101.325 kPa: pws over ice below 0 °C, over water above.  The table's
  // saturated humidity ratios include the enhancement factor (about 1.004)
  // that the ideal-gas ratio here leaves out, hence the wider tolerance.
  struct Case {
    double t, pwsKPa, ws;
  } cases[] = {
      {-20.0, 0.10326, 0.0006373},
      {0.0, 0.61115, 0.003789},
      {20.0, 2.3389, 0.014758},
      {40.0, 7.3851, 0.049141},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(CMoistAir::SaturationPressure(c.t), c.pwsKPa, c.pwsKPa * 3e-4);
    EXPECT_NEAR(CMoistAir::HumidityRatio(c.t, 100.0, kP), c.ws, c.ws * 6e-3);
  }
  EXPECT_NEAR(CMoistAir::SaturationPressure(26.0), 3.3631, 1e-4);
}

TEST(MoistAir, LimitsAndBranches) {
  struct Case {
    const char* name;
    double value, expected, tolerance;
  } cases[] = {
      // 0 °C lies below the switch at 0.01 °C: over ice.
      {"0 °C over ice", CMoistAir::SaturationPressure(0.0), 0.61115, 1e-5},
      // The triple point, 611.657 Pa, over water.
      {"0.01 °C over water", CMoistAir::SaturationPressure(0.01), 0.611657, 1e-5},
      {"below -100 °C", CMoistAir::SaturationPressure(-100.5), 0.0, 0.0},
      {"above 200 °C", CMoistAir::SaturationPressure(200.5), 0.0, 0.0},
      {"dry air", CMoistAir::HumidityRatio(33.0, 0.0, kP), 0.0, 0.0},
      {"dew point of dry air", CMoistAir::DewPoint(0.0, kP), 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.value, c.expected, c.tolerance);
  }
}

TEST(MoistAir, DefaultStateAndClone) {
  CMoistAir air;
  EXPECT_EQ(air.dryBulbC, 26.0);
  EXPECT_EQ(air.relativeHumidityPct, 60.0);
  EXPECT_EQ(air.pressureKPa, kP);
  EXPECT_NEAR(air.humidityRatio, 0.012638, 1e-6);
  EXPECT_NEAR(air.enthalpyKJPerKg, 58.35, 0.005);
  EXPECT_NEAR(air.specificVolumeM3PerKg, 0.8647, 5e-5);
  // A chart read at 26 °C, 60 % shows a wet bulb a little above 20 °C.
  EXPECT_NEAR(air.wetBulbC, 20.3, 0.1);

  air.dryBulbC = 1;
  air.wetBulbC = 2;
  air.humidityRatio = 3;
  air.relativeHumidityPct = 4;
  air.enthalpyKJPerKg = 5;
  air.specificVolumeM3PerKg = 6;
  air.pressureKPa = 7;
  const std::unique_ptr<CMoistAir> copy = air.Clone();
  EXPECT_EQ(copy->dryBulbC, 1);
  EXPECT_EQ(copy->wetBulbC, 2);
  EXPECT_EQ(copy->humidityRatio, 3);
  EXPECT_EQ(copy->relativeHumidityPct, 4);
  EXPECT_EQ(copy->enthalpyKJPerKg, 5);
  EXPECT_EQ(copy->specificVolumeM3PerKg, 6);
  EXPECT_EQ(copy->pressureKPa, 7);
}

TEST(MoistAir, WetBulbAndDewPointAgreeWithIndependentValues) {
  // ASHRAE Handbook - Fundamentals (SI), Psychrometrics chapter, worked
  // example: air at 40 °C with a thermodynamic wet bulb of 20 °C holds
  // W = 0.006464 at 101.325 kPa (the example's saturated ratio includes the
  // enhancement factor, worth a few hundredths of a degree here).
  EXPECT_NEAR(CMoistAir::WetBulb(40.0, 0.006464, kP), 20.0, 0.1);
  // Saturated air has its own temperature as wet bulb and as dew point;
  // the dew-point correlation is independent of the saturation formula.
  for (double t : {-10.0, 0.5, 10.0, 20.0, 30.0, 40.0}) {
    SCOPED_TRACE(t);
    const double xs = CMoistAir::HumidityRatio(t, 100.0, kP);
    EXPECT_NEAR(CMoistAir::DewPoint(xs, kP), t, 0.05);
    EXPECT_NEAR(CMoistAir::WetBulb(t, xs, kP), t, 0.01);
  }
}

TEST(MoistAir, InversesFindTheTemperatureBack) {
  struct Case {
    double t, rh;
  } cases[] = {{-8.0, 30.0}, {2.0, 90.0}, {12.0, 0.0}, {26.0, 50.0}, {33.4, 50.0}, {45.0, 20.0}, {35.0, 100.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t << " °C, " << c.rh << " %");
    const double x = CMoistAir::HumidityRatio(c.t, c.rh, kP);
    const double v = (1.0 + 1.607858 * x) * 0.287042 * (c.t + 273.15) / kP;
    const double h = CMoistAir::Enthalpy(c.t, x);
    const double tw = CMoistAir::WetBulb(c.t, x, kP);
    EXPECT_NEAR(CMoistAir::TemperatureFromRhAndVolume(c.rh, v, kP), c.t, 1e-4);
    EXPECT_NEAR(CMoistAir::TemperatureFromRhAndEnthalpy(c.rh, h, kP), c.t, 1e-3);
    // Below 0 °C the inverse balances over ice, the wet bulb over water.
    if (tw >= 0.0) {
      EXPECT_NEAR(CMoistAir::TemperatureFromRhAndWetBulb(c.rh, tw, kP), c.t, 0.01);
    }
  }
  for (double ts : {-5.75, 5.0, 19.9, 38.6}) {
    SCOPED_TRACE(ts);
    const double hs = CMoistAir::Enthalpy(ts, CMoistAir::HumidityRatio(ts, 100.0, kP));
    EXPECT_NEAR(CMoistAir::TemperatureFromEnthalpy(hs, kP), ts, 1e-3);
  }
  // Saturated air: the wet bulb is the temperature itself, exactly.
  EXPECT_EQ(CMoistAir::TemperatureFromRhAndWetBulb(100.0, 17.25, kP), 17.25);
}

TEST(MoistAir, StatesWithoutATemperatureGiveNoSolution) {
  struct Case {
    const char* name;
    double value;
  } cases[] = {
      {"negative volume", CMoistAir::TemperatureFromRhAndVolume(100.0, -1.0, kP)},
      {"wet bulb at boiling", CMoistAir::TemperatureFromRhAndWetBulb(50.0, 100.0, kP)},
      {"saturated at 10 kPa", CMoistAir::TemperatureFromRhAndVolume(100.0, 0.9, 10.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value, CMoistAir::kNoSolution);
  }
}

}  // namespace
