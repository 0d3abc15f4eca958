// The pick of a text and the releases of the commands that move one.
#include "commands/TextPickCommand.h"

#include "geometry/util/Messages.h"
#include "model/CData.h"
#include "model/CDataMoji.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

// Picks a text at step 0 and leaves the later steps to DrawingCommand's point handling. Each
// button release first records its button and the step it came in, then goes one of these two
// ways. The picked entity is kept as a handle and looked up again on each use, and a dimension's
// text is reached through the dimension that holds it. PickTextAt selects what it hits but does
// not hold it; HoldPicked does that in a separate call.
TextPickCommand::TextPickCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind)
    : DrawingCommand(view, canvas, kind) {}

DrawingCommand::RightDrag TextPickCommand::RightDragAt(int step) const {
  return step == 1 ? RightDrag::PointAOrCentre : RightDrag::None;
}

int TextPickCommand::PointBStep(int step) const { return step == 1 ? 3 : -1; }

// The inverse of PointBStep: 1 and 3 map to each other, and other steps give -1.
int TextPickCommand::StepOfPointB(int step) const { return step == 3 ? 1 : -1; }

void TextPickCommand::OnLButtonUp(unsigned flags, int x, int y) {
  leftRelease_ = true;
  // Saved first, because handling the release can change Step, as StartMoving does.
  releaseStep_ = Step;
  if (Step != 0) return DrawingCommand::OnLButtonUp(flags, x, y);
  CommandBaseEditer::OnLButtonUp(flags, x, y);
  PickUnlessDragged(flags, x, y, false);
}

void TextPickCommand::OnRButtonUp(unsigned flags, int x, int y) {
  leftRelease_ = false;
  releaseStep_ = Step;
  rightDrag_ = IsRightDrag(x, y);
  if (Step != 0) return DrawingCommand::OnRButtonUp(flags, x, y);
  CommandBaseEditer::OnRButtonUp(flags, x, y);
  PickUnlessDragged(flags, x, y, true);
}

bool TextPickCommand::OnEntitiesRebuilt() { return picked_.Clear(); }

void TextPickCommand::HoldPicked(const textcommand::PickedText& picked) {
  // Clearing first means that a miss or an absent document leaves nothing held from an earlier
  // pick.
  picked_.Clear();
  if (CTORMELINDoc* doc = Doc(); doc && picked.hit) picked_.Hold(*doc, *picked.hit);
}

CData* TextPickCommand::PickedHit() { return picked_.Find(Doc()); }

CDataMoji* TextPickCommand::PickedText() {
  CData* hit = PickedHit();
  // The dimension itself is what the handle holds, so its text is taken from it afresh; the result
  // is null when the entity is gone.
  if (auto* dimension = dynamic_cast<CDataSunpou*>(hit)) return &dimension->text;
  return dynamic_cast<CDataMoji*>(hit);
}

CDataSunpou* TextPickCommand::PickedDimension() { return dynamic_cast<CDataSunpou*>(PickedHit()); }

void TextPickCommand::PickUnlessDragged(unsigned flags, int x, int y, bool right) {
  if (ReleaseBelongsToDrag()) return;
  Pick(flags, x, y, right);
  LastBand = ClientPoint{x, y};
}

textcommand::PickedText TextPickCommand::PickTextAt(int x, int y, bool backwards) {
  CTORMELINDoc* doc = Doc();
  if (!doc || !Canvas || !View || !View->Tools()) return {};
  // The old selection goes before the search, so a miss leaves nothing selected.
  doc->SelectAll(0);
  const textcommand::PickedText picked = textcommand::PickText(*doc, *Canvas, WorldAt(x, y), backwards);
  InvalidateView();
  if (picked.text) picked.hit->SetSelected(1);
  return picked;
}

void TextPickCommand::StartMoving(const CDataMoji& picked) {
  SetStep(1);
  if (ToolHost* tools = View ? View->Tools() : nullptr) textcommand::TakeOverPickedText(*tools, picked);
}

void TextPickCommand::ClearTextPage() {
  if (ToolHost* tools = View ? View->Tools() : nullptr) {
    CToolDlgMoji& page = tools->Pages().Moji;
    page.SetText("");
    // The angle box goes back to the template's angle, not to zero.
    page.SetAngleText(FormatString("%g", tools->Records().TextTemplate.angle));
  }
}
