#pragma once
/// The rectangle page: a fixed angle and a fixed size W × H for the
/// rectangle, circle, solid rectangle and circle and double-line commands
/// and the area takeoffs.  Sizes are millimetres at full size.  A change
/// of a chosen value makes a current command that places a box of fixed
/// size rebuild it (`ToolHost::ApplyToolSize`).

#include "toolbars/ValueField.h"

class CToolDlgSikaku : public ToolPage {
 public:
  explicit CToolDlgSikaku(ToolHost& host);

  /// Field 1700: the angle in degrees (remainder of a division by 360).
  ValueField AngleField;
  double Angle = 0.0;
  /// Field 1701: "W,H" (one value gives a square); not set while either is
  /// within 1e-5 of zero.
  ValueField SizeField;
  double SizeW = -1.0;
  double SizeH = -1.0;

  bool AngleSet() const { return AngleField.flag != 0; }
  bool SizeSet() const { return SizeField.flag != 0; }

  void OnAngle(FieldEvent event);
  void OnSize(FieldEvent event);
  /// Enter in the page: the values typed so far go to the current command.
  void OnEnter();
  void Reset();

 private:
  void ApplyToCommand(int countdown);
  /// What a chosen item or typing does next (`result` of the evaluation).
  void Finish(ValueField& field, ValueField::Result result, FieldEvent event);
};
