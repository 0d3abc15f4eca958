#pragma once
/// The print scale presets that the print page and the print area dialog
/// offer, and the preset that shows a scale.

#include <cmath>

struct PrintScalePreset {
  const char* text;
  double scale;
};

inline constexpr int kPrintScalePresetCount = 7;
inline constexpr PrintScalePreset kPrintScalePresets[kPrintScalePresetCount] = {
    {"200% (A4→A2,A3→A1)", 2.0}, {"141% (A4→A3,A3→A2)", 1.41}, {"100% (A4→A4,A3→A3)", 1.0},
    {" 71% (A3→A4,A2→A3)", 0.71}, {" 50% (A2→A4,A1→A3)", 0.5},  {" 35% (A0→A3,A1→A4)", 0.35},
    {" 25% (A0→A4,A1→A5)", 0.25},
};
/// The smallest and largest scale that may be printed.
inline constexpr double kMinPrintScale = 0.25;
inline constexpr double kMaxPrintScale = 2.0;

/// The last preset equal to the scale's whole hundredths;
/// kPrintScalePresetCount when none is.  The small allowance keeps 1.41 ×
/// 100 from falling to 140 in binary arithmetic.
inline int PrintScalePresetIndex(double scale) {
  const double hundredths = std::floor(scale * 100.0 + 1e-7);
  int entry = kPrintScalePresetCount;
  for (int i = 0; i < kPrintScalePresetCount; ++i)
    if (hundredths == std::round(kPrintScalePresets[i].scale * 100.0)) entry = i;
  return entry;
}

/// A scale within 25 % to 200 %.
inline bool PrintScaleInRange(double scale) {
  return std::isfinite(scale) && scale >= kMinPrintScale - 1e-9 && scale <= kMaxPrintScale + 1e-9;
}

/// The scale a drawing's print scale is printed, framed and listed at:
/// itself within 25 % to 200 %, else 100 % (a scale that a drawing file
/// brought; the drawing keeps it).
inline double PrintedScale(double scale) { return PrintScaleInRange(scale) ? scale : 1.0; }
