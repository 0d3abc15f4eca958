/*
 * Reads three fields through one shared handler and hands them to the host's arc command. Typing
 * in a field or leaving it updates the page's number; choosing a list item with a usable value
 * also runs the Enter action, which applies the page at once. Reset restores the starting numbers
 * without applying them.
 */
#include "toolbars/CToolDlgEnko.h"

#include "toolbars/PageValues.h"
#include "toolbars/ToolHost.h"

CToolDlgEnko::CToolDlgEnko(ToolHost& host)
    : ToolPage(host),
      RadiusField({"100", "200", "300", "400", "500", "600", "700", "800", "900", "1000", "2000"}),
      FlatnessField({"50", "60", "70", "80", "90", "100", "120"}),
      AngleField(kAnglePresets) {}

void CToolDlgEnko::OnField(ValueField& field, double& value, FieldEvent event) {
  if (event == FieldEvent::DropDownClosed) return;
  // The number is stored before it is tested, so an unset one still replaces the old value; the
  // field's flag tells whether it counts.
  const auto result = field.Evaluate(event, false, false, [&value](const CValueText& v) {
    value = v.x;
    return !IsUnset(value);
  });
  if (event == FieldEvent::SelectionChanged) {
    if (result == ValueField::Result::Nothing) {
      field.flag = 0;
      Refresh();
      return;
    }
    OnEnter();
    return;
  }
  Countdown(0);
  Refresh();
}

void CToolDlgEnko::OnRadius(FieldEvent event) { OnField(RadiusField, Radius, event); }
void CToolDlgEnko::OnFlatness(FieldEvent event) { OnField(FlatnessField, Flatness, event); }
void CToolDlgEnko::OnAngle(FieldEvent event) { OnField(AngleField, Angle, event); }

void CToolDlgEnko::OnEnter() {
  Host().FocusView();
  Host().ApplyArcPage();
  Countdown(0);
  Refresh();
}

void CToolDlgEnko::Reset() {
  RadiusField.Reset();
  FlatnessField.Reset();
  AngleField.Reset();
  Radius = 0.0;
  Flatness = 1.0;
  Angle = 0.0;
  Refresh();
}
