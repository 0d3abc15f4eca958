#include "psychro/CMoistAir.h"

#include <cmath>

namespace PsychrometricChart {

namespace {

/// Ratio of the molar masses of water and dry air.
constexpr double kMolarRatio = 0.62198;
/// Its inverse, as the specific volume uses it.
constexpr double kInverseMolarRatio = 1.607858;
constexpr double kZeroCelsiusK = 273.15;
/// Specific heats of dry air and of water vapour, kJ/(kg·K).
constexpr double kDryAirHeat = 1.005;
constexpr double kVapourHeat = 1.86;
/// Latent heat of vaporisation at 0 °C, kJ/kg.
constexpr double kLatentHeat = 2501.0;
/// Gas constant of dry air, kJ/(kg·K).
constexpr double kDryAirGasConstant = 0.287042;
/// Specific heat of water and of ice, kJ/(kg·K), and the heat of fusion,
/// kJ/kg: the enthalpy of the water or ice that saturates the air.
constexpr double kWaterHeat = 4.186;
constexpr double kIceHeat = 2.093;
constexpr double kFusionHeat = 333.6;

/// The secant searches stop when the residual is within this (kJ/kg).
constexpr double kSecantTolerance = 0.001;
constexpr int kSecantRounds = 50;
/// Newton's method: forward-difference step of the derivative and the
/// number of steps after which the state has no solution.
constexpr double kDerivativeStep = 1e-10;
constexpr int kNewtonSteps = 20;

double SaturatedRatio(double t, double P) { return CMoistAir::HumidityRatio(t, 100.0, P); }

/// Newton's method on `residual` from `start`: the residual is tested at
/// the start and after each step; still not within `tolerance` after
/// `kNewtonSteps` steps (or a flat or undefined slope) means no solution.
template <class Residual>
double SolveByNewton(const Residual& residual, double start, double tolerance) {
  double t = start;
  double f = residual(t);
  for (int step = 0;; ++step) {
    if (std::fabs(f) < tolerance) return t;
    if (step == kNewtonSteps) return CMoistAir::kNoSolution;
    const double slope = (residual(t + kDerivativeStep) - f) / kDerivativeStep;
    if (slope == 0.0 || !std::isfinite(slope)) return CMoistAir::kNoSolution;
    t -= f / slope;
    f = residual(t);
  }
}

}  // namespace

CMoistAir::CMoistAir()
    : dryBulbC(26.0), relativeHumidityPct(60.0), pressureKPa(kStandardPressureKPa) {
  const double pw = 0.6 * SaturationPressure(26.0);
  humidityRatio = kMolarRatio * pw / (kStandardPressureKPa - pw);
  wetBulbC = WetBulb(26.0, humidityRatio, kStandardPressureKPa);
  enthalpyKJPerKg = Enthalpy(26.0, humidityRatio);
  specificVolumeM3PerKg =
      (1.0 + kInverseMolarRatio * humidityRatio) * kDryAirGasConstant * (26.0 + kZeroCelsiusK) / kStandardPressureKPa;
}

std::unique_ptr<CMoistAir> CMoistAir::Clone() const { return std::make_unique<CMoistAir>(*this); }

double CMoistAir::SaturationPressure(double t) {
  if (t < -100.0 || t > 200.0) return 0.0;
  const double T = t + kZeroCelsiusK;
  double lnP = 0.0;
  if (t < 0.01) {
    // Over ice.
    lnP = -5674.5359 / T + 6.3925247 - 0.009677843 * T + 6.2215701e-7 * T * T + 2.0747825e-9 * T * T * T -
          9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T);
  } else {
    // Over liquid water.
    lnP = -5800.2206 / T + 1.3914993 - 0.048640239 * T + 4.1764768e-5 * T * T - 1.4452093e-8 * T * T * T +
          6.5459673 * std::log(T);
  }
  return std::exp(lnP) / 1000.0;
}

double CMoistAir::HumidityRatio(double t, double rh, double P) {
  const double pw = SaturationPressure(t) * rh * 0.01;
  return kMolarRatio * pw / (P - pw);
}

double CMoistAir::DewPoint(double x, double P) {
  const double d = x + kMolarRatio;
  if (d == 0.0) return 0.0;
  const double pw = x * P / d;
  if (pw < 1e-6) return 0.0;
  const double a = std::log(pw);
  if (pw > 0.611213) return 6.54 + 14.526 * a + 0.7389 * a * a + 0.09486 * a * a * a + 0.4569 * std::pow(pw, 0.1984);
  return 6.09 + 12.608 * a + 0.4959 * a * a;
}

double CMoistAir::Enthalpy(double t, double x) { return (kLatentHeat + kVapourHeat * t) * x + kDryAirHeat * t; }

double CMoistAir::TemperatureFromEnthalpy(double h, double P) {
  const auto f = [h, P](double t) { return Enthalpy(t, SaturatedRatio(t, P)) - h; };
  double t0 = ((((2.0165e-10 * h - 1.2891e-7) * h + 3.5344e-5) * h - 0.0056978) * h + 0.6851) * h - 6.0055;
  double e0 = f(t0);
  if (std::fabs(e0) < kSecantTolerance) return t0;
  double t1 = t0 - 5.0;
  for (int round = 0; round < kSecantRounds; ++round) {
    const double f1 = f(t1);
    if (std::fabs(f1) <= kSecantTolerance) break;
    const double next = std::fabs(f1 - e0) > 1e-5 ? t0 - (t1 - t0) * e0 / (f1 - e0) : 0.0;
    t0 = t1;
    e0 = f1;
    t1 = next;
  }
  return t1;
}

double CMoistAir::WetBulb(double t, double x, double P) {
  const double h = Enthalpy(t, x);
  // The air saturated at tw holds the air's enthalpy plus that of the water
  // evaporated into it at tw.
  const auto g = [x, h, P](double tw) {
    const double xs = SaturatedRatio(tw, P);
    return Enthalpy(tw, xs) - (xs - x) * kWaterHeat * tw - h;
  };
  double t0 = TemperatureFromEnthalpy(h, P) - 5.0;
  double e0 = g(t0);
  double t1 = t0 + 5.0;
  for (int round = 0; round < kSecantRounds; ++round) {
    const double f1 = g(t1);
    if (std::fabs(f1) <= kSecantTolerance) break;
    const double next = std::fabs(f1 - e0) > 1e-30 ? t0 - (t1 - t0) * e0 / (f1 - e0) : t0;
    t0 = t1;
    e0 = f1;
    t1 = next;
  }
  return t1;
}

double CMoistAir::TemperatureFromRhAndVolume(double rh, double v, double P) {
  const auto F = [rh, v, P](double t) {
    const double dryAirRatio = (v * P / (kDryAirGasConstant * (t + kZeroCelsiusK)) - 1.0) / kInverseMolarRatio;
    return HumidityRatio(t, rh, P) - dryAirRatio;
  };
  return SolveByNewton(F, 25.0, 1e-9);
}

double CMoistAir::TemperatureFromRhAndWetBulb(double rh, double tw, double P) {
  // The enthalpy of the water (or, below 0 °C, the ice) that saturates the
  // air at the wet-bulb temperature.
  const double c = tw < 0.0 ? kIceHeat * tw - kFusionHeat : kWaterHeat * tw;
  const double xsw = SaturatedRatio(tw, P);
  const auto F = [rh, tw, P, c, xsw](double t) {
    const double x = HumidityRatio(t, rh, P);
    return t - ((kLatentHeat + kVapourHeat * tw - c) * xsw + kDryAirHeat * tw - (kLatentHeat - c) * x) /
                   (kDryAirHeat + kVapourHeat * x);
  };
  return SolveByNewton(F, tw, 1e-9);
}

double CMoistAir::TemperatureFromRhAndEnthalpy(double rh, double h, double P) {
  const auto F = [rh, h, P](double t) { return h - Enthalpy(t, HumidityRatio(t, rh, P)); };
  return SolveByNewton(F, 25.0, 0.001);
}

}  // namespace PsychrometricChart
