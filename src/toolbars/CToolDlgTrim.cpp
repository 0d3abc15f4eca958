/*
 * Holds two distances that are set either from the typed field or directly by a program; the
 * field's flag alone tells DistanceSet whether they count.
 */
#include "toolbars/CToolDlgTrim.h"

#include "toolbars/PageValues.h"

CToolDlgTrim::CToolDlgTrim(ToolHost& host)
    : ToolPage(host),
      DistanceField({"1", "2", "3", "4", "5", "10", "20", "30", "40", "50", "100", "200", "300", "500", "1000"}) {}

void CToolDlgTrim::OnDistance(FieldEvent event) {
  if (event == FieldEvent::DropDownClosed) return;
  // The callback stores both values before judging them, so a pair it rejects has already replaced
  // the old distances.
  const auto result = DistanceField.Evaluate(event, false, true, [this](const CValueText& v) {
    Distance1 = v.x;
    Distance2 = v.y;
    return !IsUnset(Distance1) && !IsUnset(Distance2);
  });
  if (result == ValueField::Result::Nothing) DistanceField.flag = 0;
  if (result == ValueField::Result::Unspecified) Distance1 = Distance2 = 0.0;
  if (event == FieldEvent::FocusLost) DistanceField.ShowText();
  Countdown(0);
  Refresh();
}

void CToolDlgTrim::SetDistances(double first, double second) {
  Distance1 = first;
  Distance2 = second;
  // Distances 5 and 10 show as "5.000, 10.000".
  DistanceField.text = FormatFixed(first, 3) + ", " + FormatFixed(second, 3);
  DistanceField.flag = 1;
  if (IsUnset(first) || IsUnset(second)) {
    DistanceField.text.clear();
    DistanceField.flag = 0;
  }
  Countdown(0);
  Refresh();
}
