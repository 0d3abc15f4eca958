// The root of the command protocol: steps, prompts, the neutral event
// handlers and the return target.
#include "shell/protocol/MouseListener.h"

#include <cmath>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/util/Messages.h"
#include "shell/protocol/CommandCatalogue.h"
#include "shell/protocol/ViewHost.h"

namespace {
constexpr const char* kRootTitle = "【ﾚﾃﾞｨ】";
constexpr const char* kRootPrompt = "コマンドを選択してください．．．";
}  // namespace

// Until ApplyCatalogueEntry replaces the list, all eight steps carry the same prompt, so
// GetStepCount gives 8 and steps 0 to 7 are accepted.
MouseListener::MouseListener(ViewHost* view, TDPrnCanvas2d* canvas)
    : View(view), Title(kRootTitle), Prompts(8, kRootPrompt), Canvas(canvas) {}

int MouseListener::GetStepCount() const { return static_cast<int>(Prompts.size()); }

std::string MouseListener::GetPrompt(int index) const {
  if (index < 0 || index >= GetStepCount()) return {};
  return Prompts[static_cast<std::size_t>(index)];
}

void MouseListener::OnMouseMove(unsigned, int, int) {}
void MouseListener::DrawPreview(unsigned, int, int) {}
void MouseListener::OnLButtonDown(unsigned, int, int) {}
void MouseListener::OnRButtonDown(unsigned, int, int) {}
void MouseListener::OnLButtonUp(unsigned, int, int) {}
void MouseListener::OnRButtonUp(unsigned, int, int) {}
void MouseListener::ReservedButtonHandler1(unsigned, int, int) {}
void MouseListener::ReservedButtonHandler2(unsigned, int, int) {}
void MouseListener::OnKeyDown(unsigned, unsigned, unsigned) {}
void MouseListener::ReservedKeyHandler(unsigned, unsigned, unsigned) {}
int MouseListener::OnMouseWheel(unsigned, std::int16_t, int, int) { return 0; }
int MouseListener::OnSetCursor() { return 0; }
void MouseListener::ReservedNotify1() {}
void MouseListener::ReservedNotify2() {}
void MouseListener::OnViewRefit() {}

void MouseListener::Begin() {
  PreviewStep = 0;
  SkipEraseCount = 0;
  // This call is virtual, so an override runs here while the button flags and the return target
  // still hold their old values.
  SetStep(0);
  Dragging = false;
  LeftDown = false;
  RightDown = false;
  // A restarted command is no longer anyone's temporary helper: a return
  // target left from an earlier temporary run would otherwise send the
  // user back to a command that has long been replaced.
  ReturnCommand = nullptr;
  ReturnStep = 0;
}

int MouseListener::GetStep() const { return Step; }

std::string MouseListener::GetTitle() const { return Title; }

std::string MouseListener::PromptText() const { return Title + " " + GetPrompt(Step); }

// With three prompts, steps 0 to 2 are kept, while 3 or -1 becomes 0. The step is stored before
// the view is checked, so a command without a view still advances. It must also be stored before
// PromptText, which reads it.
void MouseListener::SetStep(int step) {
  Step = (step >= 0 && step < GetStepCount()) ? step : 0;
  if (!View) return;
  View->SetPromptText(PromptText());
  FollowPromptInStatusBar();
  View->RepaintFromCache();
}

// Unlike SetStep, this leaves an out-of-range step as it is and shows nothing.
void MouseListener::ShowStepPrompt() {
  if (!View || Step < 0 || Step >= GetStepCount()) return;
  View->SetPromptText(PromptText());
  FollowPromptInStatusBar();
  View->RepaintFromCache();
}

void MouseListener::ShowPrompt() { ShowStepPrompt(); }

// Call this after the refusal text has been shown: the count taken here identifies that text, and
// a later one no longer matches it.
void MouseListener::NoteRefusalShown() {
  givingWayShown_ = StatusTextCount();
  ++refusalsNoted_;
}

void MouseListener::ShowStepHint(const std::string& hint) {
  // The hint goes in as an argument, so a percent sign in it is not read as a format.
  StatusPrintf("%s", hint.c_str());
  givingWayShown_ = StatusTextCount();
}

// Only the refusal or hint itself, or the prompt that took its place, gives
// way: a text shown since (a summary bar's, the placement's own) is newer
// news.
bool MouseListener::GivingWayInView() { return givingWayShown_ && *givingWayShown_ == StatusTextCount(); }

bool MouseListener::PromptInView() { return promptShown_ && *promptShown_ == StatusTextCount(); }

void MouseListener::ShowPromptOverRefusal() {
  if (!GivingWayInView() && !PromptInView()) return;
  // The mark is dropped because the prompt takes over; from here promptShown_ tracks what the
  // status bar holds.
  givingWayShown_.reset();
  ShowPromptInStatusBar();
}

// The count is taken after printing, so that it stands for the prompt itself. An unchanged prompt
// still in view is not printed again. The method can be const because the marks it updates are
// static, shared by all commands.
void MouseListener::ShowPromptInStatusBar() const {
  const std::string prompt = PromptText();
  if (PromptInView() && promptShownText_ == prompt) return;
  StatusPrintf("%s", prompt.c_str());
  promptShown_ = StatusTextCount();
  promptShownText_ = prompt;
}

void MouseListener::FollowPromptInStatusBar() const {
  if (PromptInView()) ShowPromptInStatusBar();
}

void MouseListener::InvalidateView() {
  if (View) View->InvalidateView();
}

void MouseListener::RepaintFromCache() {
  if (View) View->RepaintFromCache();
}

void MouseListener::SetReturnCommand(MouseListener* command, int step) {
  if (catalogueEntry_ && catalogueEntry_->storesReturnTarget) {
    ReturnCommand = command;
    ReturnStep = step;
  }
}

bool MouseListener::HandBackToReturnCommand() {
  if (!ReturnCommand || !View) return false;
  // The target is held locally, so the step below goes to the same command even if the switch
  // changes ReturnCommand. Its step is set after the switch and so overrides one set during it.
  MouseListener* target = ReturnCommand;
  View->SetCurrentCommand(target);
  target->SetStep(ReturnStep);
  return true;
}

CTORMELINDoc* MouseListener::ActiveDocument() const { return View ? View->Document() : nullptr; }

// Title and prompts are copied, but the entry is kept by address and must outlive the command.
// Step is not adjusted to the new list.
void MouseListener::ApplyCatalogueEntry(const CommandCatalogueEntry& entry) {
  catalogueEntry_ = &entry;
  Title = std::string(entry.title);
  Prompts.clear();
  for (std::string_view prompt : entry.prompts) Prompts.emplace_back(prompt);
}

double MouseListener::ToleranceMm(double pixels) const {
  if (!View || !View->Document() || !Canvas) return -1.0;
  const double scale = std::abs(Canvas->ScaleY());
  // Written as a negation so that a NaN scale is refused too. At a scale of -3, 15 pixels give 5
  // drawing units.
  if (!(scale > 0.000001)) return -1.0;
  return std::abs(pixels / scale);
}

void MouseListener::ApplyToolSize() {}

void MouseListener::OnToolTextChanged(bool) {}

bool MouseListener::OnToolTextEnter() { return false; }
