#pragma once
/// "目盛 設定": the texts the grid dialog shows for the canvas's grid and
/// what its OK does with them, without the window.

#include <string>

class TDPrnCanvas2d;

struct GridDialogValues {
  std::string baseText;     ///< edit 1000 "基準点": "x, y"
  std::string spacingText;  ///< edit 1001 "間隔": "x, y"
  bool shown = false;       ///< check 1094 "目盛線を表示する"
};

/// The message shown when the spacing is refused.
extern const char* const kGridSpacingRefused;

/// The base point and spacing of the canvas's grid as "%g, %g", and its
/// shown flag.
GridDialogValues GridDialogFromCanvas(const TDPrnCanvas2d& canvas);

/// Whether a spacing text gives two spacings above 0 (one value counts
/// for both; an invalid expression is 0).
bool GridSpacingValid(const std::string& spacingText);

/// OK: base point and spacing from the first two values of their texts,
/// five lines per major line and the shown flag.  A spacing of 0 or less
/// (which would leave the grid with no step) changes nothing and returns
/// false.
bool ApplyGridDialog(const GridDialogValues& values, TDPrnCanvas2d& canvas);
