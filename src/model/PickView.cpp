/*
 * Converts pixel distances to millimetres through the vertical scale.
 */
#include "model/PickView.h"

#include <cmath>

bool PickView::ToleranceMm(double pixels, double* mm) const {
  const double scale = std::fabs(scaleY);
  // Negated so that NaN fails too.
  if (!(scale >= 1e-6)) return false;
  *mm = pixels / scale;
  return true;
}
