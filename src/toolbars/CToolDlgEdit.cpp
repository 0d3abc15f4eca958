/*
 * Turns the text of two editable fields into numbers that stay on the page, and passes two buttons
 * on to the host as commands. Each field handler takes the event's text, parses it, stores number
 * and text, then resets the countdown and refreshes. While the user types, the raw text is kept;
 * the normalised text goes back into the field when the focus leaves.
 */
#include "toolbars/CToolDlgEdit.h"

#include "geometry/util/NumberFormat.h"
#include "geometry/util/ValueText.h"
#include "model/CTORMELINDoc.h"
#include "toolbars/PageValues.h"
#include "toolbars/ToolHost.h"

namespace {
constexpr int kDrawingAttributes = 33107;
constexpr int kSelectByKind = 33338;
}  // namespace

CToolDlgEdit::CToolDlgEdit(ToolHost& host) : ToolPage(host) {
  for (const char* scale : {kUnspecified, "0.5 , 0.5", "-1 , 1", " 1 ,-1", "-1,-1", " 2, 2", " 5, 5", "10,10",
                            "50,50", "100,100", "1000,1000"})
    Scale.Add(scale);
  for (const char* angle : {kUnspecified, "15", "30", "45", "60", "75", "90", "-75", "-60", "-45", "-30", "-15"})
    Rotation.Add(angle);
}

void CToolDlgEdit::OnScale(FieldEvent event) {
  std::string text;
  if (!EventText(Scale, event, text)) return;
  if (event != FieldEvent::SelectionChanged) ScaleText = text;
  const CValueText values(text);
  ScaleX = values.x;
  ScaleY = values.y;
  if (event != FieldEvent::EditChanged) ScaleText = values.GetText();
  // One unusable factor discards both, so "2 , 0" gives 1 and 1, not a scale applied in one
  // direction.
  if (IsUnset(ScaleX) || IsUnset(ScaleY)) {
    ScaleX = ScaleY = 1.0;
    ScaleText.clear();
  }
  if (event == FieldEvent::FocusLost) Scale.SetText(ScaleText);
  Countdown(0);
  Refresh();
}

void CToolDlgEdit::OnRotation(FieldEvent event) {
  std::string text;
  if (!EventText(Rotation, event, text)) {
    // A choice that yields no text still resets the countdown, but the angle and its text stay as
    // they were.
    if (event == FieldEvent::SelectionChanged) Countdown(0);
    return;
  }
  if (event != FieldEvent::SelectionChanged) RotationText = text;
  const CValueText values(text, 1);
  RotationDeg = ReduceDegrees(values.x);
  if (event != FieldEvent::EditChanged) RotationText = values.GetSingleText();
  if (IsUnset(RotationDeg)) RotationText.clear();
  if (event == FieldEvent::FocusLost) Rotation.SetText(RotationText);
  Countdown(0);
  Refresh();
}

void CToolDlgEdit::OnAdd90() {
  // Starts from the field's present text, not from RotationDeg: "300" gives 390, which is reduced
  // to 30.
  RotationText = Rotation.Text();
  const double r = ReduceDegrees(CValueText(RotationText, 1).x + 90.0);
  RotationDeg = RotationCopy = r;
  RotationText = FormatDoubleG(r);
  Countdown(0);
  Rotation.SetText(RotationText);
  Refresh();
}

void CToolDlgEdit::OnDrawingAttributes() { Host().RunCommand(kDrawingAttributes); }

void CToolDlgEdit::OnSelectByAttribute() {
  if (!Document()) return;
  Host().RunCommand(kSelectByKind);
  Countdown(0);
}

void CToolDlgEdit::UpdateSelectByAttributeButton() {
  CTORMELINDoc* doc = Document();
  if (!doc) return;
  SelectByAttributeEnabled = doc->HasSelection();
  Refresh();
}
