/*
 * Turns the field events of the rectangle page into a stored angle and size. Each handler has its
 * ValueField evaluate the event with a callback that stores the numbers and accepts or rejects
 * them. Finish then decides whether the current command is updated or only a countdown is started,
 * and the page is refreshed last.
 */
#include "toolbars/CToolDlgSikaku.h"

#include "toolbars/PageValues.h"
#include "toolbars/ToolHost.h"

CToolDlgSikaku::CToolDlgSikaku(ToolHost& host)
    : ToolPage(host),
      AngleField(kAnglePresets),
      SizeField({"100,100", "200,200", "300,300", "400,400", "500,500", "600,600", "700,700", "800,800", "900,900",
                 "1000,1000", "2000,2000"}) {}

void CToolDlgSikaku::ApplyToCommand(int countdown) {
  Host().FocusView();
  Host().ApplyToolSize();
  Countdown(countdown);
}

void CToolDlgSikaku::Finish(ValueField& field, ValueField::Result result, FieldEvent event) {
  if (event == FieldEvent::SelectionChanged) {
    // A choice that yields no value releases the field. Focus loss falls through both branches,
    // because the handlers treat it themselves.
    if (result == ValueField::Result::Nothing)
      field.flag = 0;
    else
      ApplyToCommand(1);
  } else if (event == FieldEvent::EditChanged) {
    Countdown(1);
  }
}

void CToolDlgSikaku::OnAngle(FieldEvent event) {
  if (event == FieldEvent::DropDownClosed) return;
  const auto result = AngleField.Evaluate(event, event == FieldEvent::FocusLost, false, [this](const CValueText& v) {
    Angle = ReduceDegrees(v.x);
    return !IsUnset(Angle);
  });
  Finish(AngleField, result, event);
  if (event == FieldEvent::FocusLost) {
    AngleField.ShowText();
    Countdown(2);
  }
  Refresh();
}

void CToolDlgSikaku::OnSize(FieldEvent event) {
  if (event == FieldEvent::DropDownClosed) {
    Host().FocusView();
    Countdown(0);
    return;
  }
  const auto result = SizeField.Evaluate(event, false, true, [this](const CValueText& v) {
    SizeW = v.x;
    SizeH = v.y;
    // The sides are stored before this test, so rejected numbers stay in them; SizeSet() tells
    // whether they count.
    return !IsUnset(SizeW, 1e-5) && !IsUnset(SizeH, 1e-5);
  });
  Finish(SizeField, result, event);
  if (event == FieldEvent::FocusLost) {
    if (SizeField.flag) ApplyToCommand(1);
    SizeField.ShowText();
  }
  Refresh();
}

void CToolDlgSikaku::OnEnter() {
  ApplyToCommand(2);
  Refresh();
}

void CToolDlgSikaku::Reset() {
  AngleField.Reset();
  SizeField.Reset();
  Refresh();
}
