/*
 * Turns the angle and length fields into numbers and clears a field's flag when its text yields
 * none.
 */
#include "toolbars/CToolDlgSen.h"

#include "toolbars/PageValues.h"

CToolDlgSen::CToolDlgSen(ToolHost& host)
    : ToolPage(host),
      AngleField(kAnglePresets),
      LengthField({"100", "200", "300", "400", "500", "600", "700", "800", "900", "1000", "2000"}) {}

void CToolDlgSen::OnAngle(FieldEvent event) {
  if (event == FieldEvent::DropDownClosed) return;
  const auto result = AngleField.Evaluate(event, event == FieldEvent::FocusLost, false, [this](const CValueText& v) {
    // The angle is reduced before the test, so 450 is kept as 90.
    Angle = ReduceDegrees(v.x);
    return !IsUnset(Angle);
  });
  if (result == ValueField::Result::Nothing) AngleField.flag = 0;
  // ShowText runs when the focus leaves, not at each keystroke, so it does not interfere with
  // typing.
  if (event == FieldEvent::FocusLost) AngleField.ShowText();
  Countdown(2);
  Refresh();
}

void CToolDlgSen::OnLength(FieldEvent event) {
  if (event == FieldEvent::DropDownClosed) return;
  const auto result = LengthField.Evaluate(event, false, false, [this](const CValueText& v) {
    Length = v.x;
    return !IsUnset(Length);
  });
  if (result == ValueField::Result::Nothing) LengthField.flag = 0;
  if (event == FieldEvent::FocusLost) LengthField.ShowText();
  Countdown(2);
  Refresh();
}

// Angle and Length are not assigned here, so they keep their last numbers while the fields are
// reset.
void CToolDlgSen::Reset() {
  AngleField.Reset();
  LengthField.Reset();
  Refresh();
}
