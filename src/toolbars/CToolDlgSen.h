#pragma once
/// The line page: a fixed angle and a fixed length for the line, solid
/// line and solid polygon commands, the leader move and the
/// length-quantity takeoff.  The length is millimetres at full size (the
/// readers divide it by the write layer group's scale).

#include "toolbars/ValueField.h"

class CToolDlgSen : public ToolPage {
 public:
  explicit CToolDlgSen(ToolHost& host);

  /// Field 1628: the angle in degrees, reduced to the remainder of a
  /// division by 360 (sign kept); fixed while `AngleSet()`.
  ValueField AngleField;
  double Angle = 0.0;
  /// Field 1629: the length; fixed while `LengthSet()`.
  ValueField LengthField;
  double Length = 0.0;

  bool AngleSet() const { return AngleField.flag != 0; }
  bool LengthSet() const { return LengthField.flag != 0; }

  void OnAngle(FieldEvent event);
  void OnLength(FieldEvent event);
  /// Both flags off and both fields showing "(無指定)"; values stay.
  void Reset();
};
