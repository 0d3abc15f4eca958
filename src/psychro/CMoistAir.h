#pragma once
/// Moist-air properties for the psychrometric chart.
///
/// Units: temperatures in °C, pressure in kPa, humidity ratio x in kg of
/// water per kg of dry air, relative humidity in % (0 to 100), enthalpy h
/// in kJ/kg of dry air, specific volume v in m³/kg of dry air.
///
/// Every function is a pure function of its arguments and never fails with
/// an error: a saturation pressure outside −100 … 200 °C is 0, and the
/// solvers that find no temperature return `kNoSolution`.  Callers must
/// treat `kNoSolution` as "no such state", never as a temperature.
///
///   using PsychrometricChart::CMoistAir;
///   double x = CMoistAir::HumidityRatio(26.0, 50.0, CMoistAir::kStandardPressureKPa);
///   double t = CMoistAir::TemperatureFromRhAndEnthalpy(50.0, 53.0, CMoistAir::kStandardPressureKPa);
///   if (t == CMoistAir::kNoSolution) ...

#include <memory>

namespace PsychrometricChart {

class CMoistAir {
 public:
  /// What the solvers return when no temperature satisfies the state.
  static constexpr double kNoSolution = 999999.0;
  static constexpr double kStandardPressureKPa = 101.325;

  /// 26 °C, 60 %, standard pressure, with the humidity ratio, wet-bulb
  /// temperature, enthalpy and specific volume of that state.
  CMoistAir();
  virtual ~CMoistAir() = default;
  CMoistAir(const CMoistAir&) = default;
  CMoistAir& operator=(const CMoistAir&) = default;

  /// A new copy of all seven values.
  virtual std::unique_ptr<CMoistAir> Clone() const;

  // --- one state ----------------------------------------------------------------
  double dryBulbC = 0.0;
  double wetBulbC = 0.0;
  double humidityRatio = 0.0;
  double relativeHumidityPct = 0.0;
  double enthalpyKJPerKg = 0.0;
  double specificVolumeM3PerKg = 0.0;
  double pressureKPa = 0.0;

  // --- property functions -------------------------------------------------------
  /// Saturation vapour pressure over ice below 0.01 °C, over water from
  /// 0.01 °C (Hyland–Wexler); 0 outside −100 … 200 °C.
  static double SaturationPressure(double t);
  /// x of air at t with the relative humidity at pressure P.
  static double HumidityRatio(double t, double rh, double P);
  /// Dew-point temperature of air of humidity ratio x; 0 when the vapour
  /// pressure is below 1e-6 kPa.
  static double DewPoint(double x, double P);
  /// h(t, x) = (2501 + 1.86·t)·x + 1.005·t.
  static double Enthalpy(double t, double x);
  /// Temperature of saturated air of enthalpy h (secant method).
  static double TemperatureFromEnthalpy(double h, double P);
  /// Thermodynamic wet-bulb temperature of air at t with humidity ratio x
  /// (secant method on the adiabatic-saturation balance).
  static double WetBulb(double t, double x, double P);
  /// Dry-bulb temperature of air of the relative humidity and specific
  /// volume, or `kNoSolution`.
  static double TemperatureFromRhAndVolume(double rh, double v, double P);
  /// Dry-bulb temperature of air of the relative humidity and wet-bulb
  /// temperature, or `kNoSolution`.
  static double TemperatureFromRhAndWetBulb(double rh, double tw, double P);
  /// Dry-bulb temperature of air of the relative humidity and enthalpy, or
  /// `kNoSolution`.
  static double TemperatureFromRhAndEnthalpy(double rh, double h, double P);
};

}  // namespace PsychrometricChart
