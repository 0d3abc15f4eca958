#pragma once
/// The distance page: the two distances of the double-line and chamfer
/// commands and the partial-erase commands (millimetres at full size).  It
/// is never shown; the double-line command sets it through
/// `SetDistances`.

#include "toolbars/ValueField.h"

class CToolDlgTrim : public ToolPage {
 public:
  explicit CToolDlgTrim(ToolHost& host);

  ValueField DistanceField;  ///< 1440
  double Distance1 = 0.0;
  double Distance2 = 0.0;

  bool DistanceSet() const { return DistanceField.flag != 0; }

  void OnDistance(FieldEvent event);
  /// Stores both distances with the text "%.3f, %.3f" and the flag; when
  /// either is within 1e-6 of zero the text is empty and the flag off (the
  /// values stay stored).
  void SetDistances(double first, double second);
};
