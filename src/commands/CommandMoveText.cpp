// Writing, moving, copying and putting back texts with the text page.
#include "commands/CommandMoveText.h"

#include <cmath>
#include <memory>

#include "commands/TextCommandSupport.h"
#include "model/CDataMoji.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/EscapeHandling.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

namespace {
/// The pipe takeoff, started by the key S.
constexpr int kPipeTakeoff = 33023;
}  // namespace

CommandMoveText::CommandMoveText(ViewHost* view, TDPrnCanvas2d* canvas) : TextPickCommand(view, canvas, kKind) {}

void CommandMoveText::Begin() {
  DrawingCommand::Begin();
  DropPicked();
  CopyMode = false;
  NewTextMode = false;
  AngleStep = 15.0;
  SkipEraseCount = 0;
  ClearTextPage();
}

// Gives an empty string without a view or its tools, which OnToolTextChanged treats like an empty
// page.
std::string CommandMoveText::PageText() const {
  ToolHost* tools = View ? View->Tools() : nullptr;
  return tools ? tools->Pages().Moji.GetText() : std::string();
}

// A click that finds no text leaves all state as it was. Otherwise the button settles the mode
// here, and Place reads it at the next point: right copies, left moves.
void CommandMoveText::Pick(unsigned, int x, int y, bool right) {
  const textcommand::PickedText picked = PickTextAt(x, y, View && View->SearchesBackwards());
  if (!picked.text) return;
  HoldPicked(picked);
  // Corner 0 is the reference for the whole move: Constrained measures from it, Preview shifts by
  // the distance from it and PutBack lays the text out on it again.
  Origin = textcommand::TextCorners(*picked.text)[0];
  NewTextMode = false;
  CopyMode = right;
  StartMoving(*picked.text);
  if (CTORMELINDoc* doc = Doc(); right && doc) {
    // The copy's size is taken over without an undo step of its own.
    CTORMELINDoc::PickScope pick(*doc);
    View->Tools()->Pages().Moji.SetTextStyle(static_cast<int>(picked.text->textKind), picked.text);
  }
  SkipEraseCount = 0;
}

// Serves only a picked text, because the rule needs Origin as its anchor; a new text goes to the
// point as given.
GeoPoint2 CommandMoveText::Constrained(GeoPoint2 point, unsigned flags) const {
  DrawingInput::EndPointRule rule;
  rule.angleStepDeg = AngleStep;
  return DrawingInput::ConstrainEndPoint(Origin, point, rule, flags);
}

// When Place refuses the string, the step and the pick stay, so the user can correct the page and
// click again. Any other outcome ends the placement, even if nothing was moved.
void CommandMoveText::TakePoint(int step, GeoPoint2 point, unsigned flags) {
  if (step != 1) return;
  if (!Place(point, flags)) return;
  // The release is tested first, so a right-button placement does not hand back and the command
  // stays at step 0 for the next text.
  if (leftRelease_ && HandBackToReturnCommand()) {
    View->ShowToolsForCurrentCommand();
  } else {
    DropPicked();
    SetStep(0);
  }
  // Place clears the flag only when it gets as far as copying. A left release that returned
  // earlier, for instance too close to Origin, clears it here.
  if (leftRelease_) CopyMode = false;
  SkipEraseCount = 0;
}

// True means that the step is finished, not that a text was placed: a missing document, a vanished
// pick and a tiny move return it too.
bool CommandMoveText::Place(GeoPoint2 destination, unsigned flags) {
  CTORMELINDoc* doc = Doc();
  ToolHost* tools = View ? View->Tools() : nullptr;
  if (!doc || !tools) return true;
  const int anchor = tools->Records().TextAnchor;
  const std::string text = PageText();
  if (NewTextMode) {
    if (textcommand::RefuseUnwritable(text)) return false;
    // A point found by a right drag, or point B found with the right
    // button, takes the text's first corner.
    const bool byAnchor = leftRelease_ || (!rightDrag_ && releaseStep_ == 1);
    {
      CTORMELINDoc::EditScope edit(*doc, ViewUpdate::ShowCached);
      auto added = std::make_unique<CDataMoji>(text, 0, destination.x, destination.y, 3.0, 3.0, 0.0, 0.0, 0.0);
      CDataMoji* placed = doc->AddTextWithCurrentStyle(std::move(added), 0.0, 0.0, 0.0);
      if (placed && byAnchor) textcommand::LayOut(*placed, *doc, text, anchor, destination, true);
      NewTextMode = false;
      textcommand::FinishPageText(*tools, text);
    }
    return true;
  }
  // The picked text may have gone meanwhile (an undo in a temporary
  // command): nothing is moved.
  CDataMoji* picked = PickedText();
  if (!picked) return true;
  destination = Constrained(destination, flags);
  // Measured after the constraint and before the string is checked. With Origin (100, 50) and a
  // destination of (100.003, 50.004) the distance is 0.005, so neither a move nor a copy is made
  // and the step ends.
  if (std::hypot(destination.x - Origin.x, destination.y - Origin.y) < 0.01) return true;
  if (textcommand::RefuseUnwritable(text)) return false;
  const CDataMoji& style = tools->Records().TextTemplate;
  {
    CTORMELINDoc::EditScope edit(*doc, ViewUpdate::ShowCached);
    if (CopyMode) {
      auto added = std::make_unique<CDataMoji>(text, 0, destination.x, destination.y, 3.0, 3.0, 0.0, 0.0, 0.0);
      CDataMoji* copy = doc->AddTextWithCurrentStyle(std::move(added), 0.0, 0.0, 0.0);
      CopyMode = false;
      if (copy) {
        // A copy placed with the left button keeps every attribute of the
        // picked text, its layer included.
        if (leftRelease_) copy->Assign(style);
        textcommand::LayOut(*copy, *doc, text, anchor, destination, true);
      }
    } else {
      // The edited style is taken over first and LayOut runs last, so the page's string and the
      // destination apply whatever Assign brought in.
      picked->Assign(style);
      textcommand::LayOut(*picked, *doc, text, anchor, destination, true);
    }
    doc->SelectAll(0);
    textcommand::FinishPageText(*tools, text);
    edit.MarkChanged();
  }
  return true;
}

// Does nothing without a picked text. A refused string returns before DropPicked, so the text
// stays picked at step 1.
void CommandMoveText::PutBack() {
  CTORMELINDoc* doc = Doc();
  ToolHost* tools = View ? View->Tools() : nullptr;
  CDataMoji* picked = PickedText();
  if (!doc || !tools || !picked) return;
  const std::string text = PageText();
  if (textcommand::RefuseUnwritable(text)) return;
  {
    CTORMELINDoc::EditScope edit(*doc, ViewUpdate::ShowCached);
    // Anchor 0 goes with Origin, which Pick took from corner 0; the page's own anchor plays no
    // part here.
    textcommand::LayOut(*picked, *doc, text, 0, Origin, false);
    PickedHit()->SetSelected(0);
    textcommand::FinishPageText(*tools, text);
    edit.MarkChanged();
  }
  DropPicked();
  SetStep(0);
}

// Enter is left out for a new text, which has no earlier place to go back to and needs a point.
void CommandMoveText::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
  if (key == vkey::kReturn && Step == 1 && !NewTextMode) {
    PutBack();
  } else if (key == 'S' && View) {
    View->RunViewCommand(kPipeTakeoff);
  }
}

// At step 1 a change needs no action, because Preview and Place read the page's string afresh each
// time. Emptying the page does not start a placement.
void CommandMoveText::OnToolTextChanged(bool) {
  if (Step != 0 || PageText().empty()) return;
  NewTextMode = true;
  DropPicked();
  SetStep(1);
}

// Reports Enter as handled at step 1 even for a new text, where OnKeyDown puts nothing back.
bool CommandMoveText::OnToolTextEnter() {
  if (Step != 1) return false;
  OnKeyDown(vkey::kReturn, 1, 0);
  return true;
}

void CommandMoveText::Preview(unsigned flags, GeoPoint2 cursor) {
  CTORMELINDoc* doc = Doc();
  ToolHost* tools = View ? View->Tools() : nullptr;
  if (Step != 1 || !doc || !tools) return;
  // A local box is laid out, so the preview leaves the template record unchanged.
  CDataMoji box = tools->Records().TextTemplate;
  const int anchor = tools->Records().TextAnchor;
  const std::string text = PageText();
  std::vector<std::vector<GeoPoint2>> band;
  GeoPoint2 shift{0.0, 0.0};
  if (NewTextMode) {
    box.text = text;
    box.LayOutTextBox(anchor, cursor.x, cursor.y, 0.0, 0.0);
  } else if (const CDataMoji* picked = PickedText()) {
    const GeoPoint2 to = Constrained(cursor, flags);
    band.push_back({Origin, to});
    // The box is laid out at the text's present start and moved only when drawn. With Origin (10,
    // 20) and the target (40, 20), the shift is (30, 0) and a corner at (12, 25) appears at (42,
    // 25).
    textcommand::LayOut(box, *doc, text, anchor, {picked->startX, picked->startY}, true);
    shift = {to.x - Origin.x, to.y - Origin.y};
  } else {
    return;
  }
  std::vector<GeoPoint2> outline;
  // The index runs to 4 and wraps, giving corners 0, 1, 2, 3, 0, which closes the outline.
  for (int i = 0; i <= 4; ++i) outline.push_back({box.corners[i % 4].x + shift.x, box.corners[i % 4].y + shift.y});
  band.push_back(std::move(outline));
  ShowBand(band);
}
