#pragma once
/// The arc page: a fixed radius (millimetres at full size), flatness
/// (percent) and angle (degrees, not reduced) for the arc command, which
/// copies them when the page's Enter action or a refit of the view tells
/// it to.

#include "toolbars/ValueField.h"

class CToolDlgEnko : public ToolPage {
 public:
  explicit CToolDlgEnko(ToolHost& host);

  ValueField RadiusField;  ///< 1444
  double Radius = 0.0;
  ValueField FlatnessField;  ///< 1445
  double Flatness = 1.0;
  ValueField AngleField;  ///< 1443
  double Angle = 0.0;

  bool RadiusSet() const { return RadiusField.flag != 0; }
  bool FlatnessSet() const { return FlatnessField.flag != 0; }
  bool AngleSet() const { return AngleField.flag != 0; }

  void OnRadius(FieldEvent event);
  void OnFlatness(FieldEvent event);
  void OnAngle(FieldEvent event);
  /// Enter in the page: the arc command takes the page's values.
  void OnEnter();
  /// All flags off, radius 0, flatness 1, angle 0, fields "(無指定)".
  void Reset();

 private:
  void OnField(ValueField& field, double& value, FieldEvent event);
};
