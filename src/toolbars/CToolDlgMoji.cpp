/*
 * Moves the user's text, angle, vertical flag, style and anchor from the page into the main
 * frame's records. Input events copy the text into the template and, while typing or on a list
 * choice, also tell the host so that the running command can react. The setters for text, angle
 * and vertical flag work the other way: they change what the page shows and do not write the
 * template. Style and anchor changes need an open document.
 */
#include "toolbars/CToolDlgMoji.h"

#include "model/CTORMELINDoc.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/PageValues.h"
#include "toolbars/ToolHost.h"

CToolDlgMoji::CToolDlgMoji(ToolHost& host) : ToolPage(host) {
  for (const char* angle : {kUnspecified, "45", "60", "90", "120", "150", "180", "-30", "-45", "-60", "-90"})
    Angle.Add(angle);
}

void CToolDlgMoji::OnInput(FieldEvent event) {
  switch (event) {
    case FieldEvent::EditChanged:
      InputText = Input.Text();
      Records().TextTemplate.text = InputText;
      Host().TextInputChanged(false);
      Countdown(0);
      break;
    // Leaving the field stores the text again but neither notifies the host nor resets the
    // countdown.
    case FieldEvent::FocusLost:
      InputText = Input.Text();
      Records().TextTemplate.text = InputText;
      break;
    case FieldEvent::SelectionChanged:
      // With no item chosen the index is below 0, and the text and template keep their values.
      if (Input.Selected() < 0) return;
      InputText = Input.SelectedText();
      Records().TextTemplate.text = InputText;
      Host().TextInputChanged(true);
      Countdown(0);
      break;
    case FieldEvent::DropDownClosed:
      return;
  }
  Refresh();
}

bool CToolDlgMoji::OnInputEnter() {
  // The typed text joins the history like every written text, so the
  // history keeps its bound.
  AddToHistory(Input.Text());
  const bool taken = Host().TextInputEnter();
  if (taken) Countdown(0);
  Refresh();
  return taken;
}

void CToolDlgMoji::OnAngle(FieldEvent event) { TakeAngle(event); }

// An empty optional stands for the Enter key, which has no FieldEvent of its own.
void CToolDlgMoji::OnAngleEnter() { TakeAngle(std::nullopt); }

void CToolDlgMoji::TakeAngle(std::optional<FieldEvent> event) {
  const AngleTake take = TakeTextAngle(Angle, AngleText, event, &Records().TextTemplate.angle);
  if (take == AngleTake::Taken) Countdown(0);
  if (take != AngleTake::Nothing) Refresh();
}

void CToolDlgMoji::OnVertical(bool checked) {
  Vertical = checked;
  ApplyVerticalText(Records(), checked);
  Countdown(0);
  Refresh();
}

void CToolDlgMoji::SetText(std::string text) {
  InputText = std::move(text);
  Input.SetText(InputText);
  Refresh();
}

std::string CToolDlgMoji::GetText() {
  InputText = Input.Text();
  return InputText;
}

void CToolDlgMoji::AddToHistory(const std::string& text) {
  // With 20 texts listed, a new one makes 21 and the loop drops the last, which is the oldest
  // because new ones enter at index 0.
  if (!text.empty() && Input.FindExact(text) < 0) Input.Insert(0, text);
  while (Input.Count() > kHistoryLimit) Input.Remove(Input.Count() - 1);
  Refresh();
}

void CToolDlgMoji::SetAngleText(std::string text) {
  AngleText = std::move(text);
  Angle.SetText(AngleText);
  Refresh();
}

void CToolDlgMoji::SetVertical(int flag) {
  Vertical = flag != 0;
  Refresh();
}

void CToolDlgMoji::SetTextStyle(int style, const CDataMoji* text) {
  CTORMELINDoc* doc = Document();
  if (!doc) return;
  ApplyTextStyle(Records(), *doc, style, text);
  Countdown(0);
  Refresh();
}

int CToolDlgMoji::CurrentStyle() const { return TextStyleIndex(Records().TextKindNumber); }

void CToolDlgMoji::ApplyAnchor(const TextAnchorSettings& settings) {
  CTORMELINDoc* doc = Document();
  if (!doc) return;
  ApplyTextAnchor(Records(), *doc, settings);
  Countdown(0);
  Refresh();
}
