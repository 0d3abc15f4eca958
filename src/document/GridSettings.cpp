/*
 * Carries a canvas's grid to the dialog texts and back. GridDialogFromCanvas fills the values; on
 * OK, ApplyGridDialog has GridSpacingValid check the spacing text before it parses both texts and
 * writes to the canvas, so a refused spacing leaves the canvas as it was.
 */
#include "document/GridSettings.h"

#include <cmath>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/util/Messages.h"
#include "geometry/util/ValueText.h"

const char* const kGridSpacingRefused = "目盛の間隔は 0 より大きい値を入力してください";

GridDialogValues GridDialogFromCanvas(const TDPrnCanvas2d& canvas) {
  GridDialogValues values;
  values.baseText = FormatString("%g, %g", canvas.gridOriginX, canvas.gridOriginY);
  values.spacingText = FormatString("%g, %g", canvas.gridPitchX, canvas.gridPitchY);
  values.shown = canvas.gridShown;
  return values;
}

bool GridSpacingValid(const std::string& spacingText) {
  const CValueText spacing(spacingText);
  // The finite test is needed beside > 0, since infinity passes the comparison; NaN already fails
  // it.
  return spacing.x > 0 && spacing.y > 0 && std::isfinite(spacing.x) && std::isfinite(spacing.y);
}

bool ApplyGridDialog(const GridDialogValues& values, TDPrnCanvas2d& canvas) {
  if (!GridSpacingValid(values.spacingText)) return false;
  const CValueText base(values.baseText);
  const CValueText spacing(values.spacingText);
  canvas.gridOriginX = base.x;
  canvas.gridOriginY = base.y;
  canvas.gridPitchX = spacing.x;
  canvas.gridPitchY = spacing.y;
  canvas.gridSubdivision = 5;
  canvas.gridShown = values.shown;
  return true;
}
