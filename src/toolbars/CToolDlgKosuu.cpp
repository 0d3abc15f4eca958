/*
 * Fills the count page and keeps a text angle of its own beside the shared text settings. Angle
 * events and Enter both end in TakeAngle, which writes TextAngle and not the shared template.
 * Vertical writing goes to the main frame's records and style changes are passed to the text page,
 * so those two are shared.
 */
#include "toolbars/CToolDlgKosuu.h"

#include "geometry/util/Expression.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/ToolHost.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/PageValues.h"
#include "toolbars/TextSettings.h"

namespace {
constexpr int kCountPage = 1;
}

CToolDlgKosuu::CToolDlgKosuu(ToolHost& host)
    : QuantityPageBase(host, {"個", "本", "台", "基", "組", "枚", "回", "か所", "箇所"}, kCountPage, true) {
  for (const char* angle : {kUnspecified, "45", "60", "90", "120", "150", "180", "-30", "-45", "-60", "-90"})
    Angle.Add(angle);
  SetAngleText("60");
  LoadEquipmentNames();
  Multiplier.Select(Multiplier.Add("1"));
  // The names must be loaded before the first is selected, and OnSelChangeName is called by hand
  // to follow that selection.
  Name.Select(0);
  OnSelChangeName();
}

void CToolDlgKosuu::SetSpec(const std::string& spec) {
  Spec.SetText(spec);
  const std::string wanted = TrimBlanks(spec);
  for (int i = 0; i < Spec.Count(); ++i) {
    if (TrimBlanks(Spec.ItemText(i)) == wanted) {
      Spec.Select(i);
      // Set again after Select, so the field ends with the caller's text, blanks included, even
      // when the matching item is spelled without them.
      Spec.SetText(spec);
      break;
    }
  }
  Refresh();
}

void CToolDlgKosuu::SetAngleText(std::string text) {
  AngleText = std::move(text);
  Angle.SetText(AngleText);
  // Unlike TakeAngle, this stores the parsed number with no refusal, so callers must pass a text
  // that is a number.
  TextAngle = TypedNumber(AngleText);
  Refresh();
}

void CToolDlgKosuu::OnAngle(FieldEvent event) {
  // The count texts take the angle when the field is left, not while it is
  // typed.
  if (event != FieldEvent::EditChanged) TakeAngle(event);
}

void CToolDlgKosuu::OnAngleEnter() { TakeAngle(std::nullopt); }

void CToolDlgKosuu::TakeAngle(std::optional<FieldEvent> event) {
  const AngleTake take = TakeTextAngle(Angle, AngleText, event, &TextAngle);
  if (take == AngleTake::Taken) Countdown(0);
  if (take != AngleTake::Nothing) Refresh();
}

void CToolDlgKosuu::OnVerticalText(bool checked) {
  Vertical = checked;
  ApplyVerticalText(Records(), checked);
  Countdown(0);
  Refresh();
}

void CToolDlgKosuu::SetTextStyle(int style) {
  // The text page's style operation: both pages show the same style.
  Host().Pages().Moji.SetTextStyle(style, nullptr);
  Refresh();
}

int CToolDlgKosuu::CurrentStyle() const { return TextStyleIndex(Records().TextKindNumber); }
