/*
 * Strings points into a run and builds each leg as its own pipe dimension as soon as its end is
 * given. Both button releases lead to one routine that finds a point by free click, snap or right
 * drag, corrects it against the last point of the run and builds the leg between them. A point
 * joins the run only once its leg is built, so a run of n points stands for n - 1 undo steps.
 * Escape relies on this when it undoes one step and drops one point together. Going to step 0
 * forgets the points but leaves the built dimensions in the drawing.
 */
#include "takeoff/CommandAddSunpou2.h"

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "takeoff/PipeSunpouBuild.h"
#include "takeoff/TakeoffInput.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

CommandAddSunpou2::CommandAddSunpou2(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddSunpou2::Begin() {
  takeoff_input::SetPipePageMode(*this, 0);
  CommandBaseEditer::Begin();
  SetStep(0);
  StepAngleDeg = takeoff_input::kAngleStepDeg;
  SkipEraseCount = 1;
}

void CommandAddSunpou2::SetStep(int step) {
  CommandBaseEditer::SetStep(step);
  if (GetStep() == 0) Points.clear();
}

void CommandAddSunpou2::OnLButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnLButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag()) return;
  Release(true, flags, x, y);
}

void CommandAddSunpou2::OnRButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnRButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag()) return;
  Release(false, flags, x, y);
}

void CommandAddSunpou2::Release(bool left, unsigned flags, int x, int y) {
  LastPoint = {x, y};
  if (!Canvas || !View || !View->Tools() || !ActiveDocument()) return;
  Zokusei = View->Tools()->Records().PipeAttributes;
  SkipEraseCount = 1;
  const bool drag = !left && takeoff_input::IsRightDrag(PressPos, x, y);
  GeoPoint2 q;
  if (left) {
    q = takeoff_input::FreePoint(*this, x, y);
  } else if (drag) {
    // No centre pick here: a circle centre or a midpoint at the press.
    if (takeoff_input::SearchAtRightDrag(*this, flags, false, q) == takeoff_input::DragFind::None) return;
  } else if (auto found = takeoff_input::SnapPoint(*this, flags, x, y)) {
    q = *found;
  } else {
    return;
  }
  if (Points.empty()) {
    Points.push_back(q);
    SetStep(1);
    return;
  }
  const GeoPoint2 p = Points.back();
  // After a right drag only the Shift flag and a zero angle step are passed on; a plain click
  // passes all its flags and StepAngleDeg.
  q = drag ? takeoff_input::ApplyModifierKeys(p, q, flags & mouse_flags::kShift, 0.0, 0.0)
           : takeoff_input::ApplyModifierKeys(p, q, flags, StepAngleDeg, 0.0);
  CDataSunpou* built = nullptr;
  // Tested after the correction above, so the corrected end decides between a riser and a leg. A
  // right drag skips the test and never asks for a riser value.
  if (!drag && takeoff_input::SamePoint(p, q)) {
    const std::optional<std::string> value =
        takeoff_input::AskRiserValue(*this, View->Tools()->Records().PipeAttributes);
    if (!value) return;
    built = CreatePipeSunpou(
        *this,
        takeoff_input::LineOf(p,
                              takeoff_input::RiserStubEnd(q, Zokusei.TachiagariBairitsu, flags & mouse_flags::kShift)),
        *value, false, PipeFinish::Commit);
  } else {
    built = CreatePipeSunpou(*this, takeoff_input::LineOf(p, q), "", false, PipeFinish::Commit);
  }
  // Nothing built (a "＆" that is no count): the leg is given again.
  if (!built) return;
  // For a riser this is the picked point, not the end of its stub, so the next leg starts at the
  // riser itself. The doubled point also keeps one point per undo step for Escape.
  Points.push_back(q);
  if (Points.size() >= kMaxPoints) SetStep(0);
}

void CommandAddSunpou2::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  CommandBaseEditer::OnKeyDown(key, repeat, flags);
  if (key != vkey::kEscape) return;
  if (CTORMELINDoc* doc = ActiveDocument()) {
    if (Points.empty()) {
      doc->Undo();
      SetStep(0);
    } else if (Points.size() == 1) {
      // A lone start point has put nothing in the drawing, so there is nothing to undo.
      SetStep(0);
    } else {
      doc->Undo();
      Points.pop_back();
    }
  }
  InvalidateView();
}

void CommandAddSunpou2::DrawPreview(unsigned flags, int x, int y) {
  if (DragActive || Points.empty() || !View || !Canvas) return;
  const GeoPoint2 cursor =
      takeoff_input::ApplyModifierKeys(Points.back(), takeoff_input::FreePoint(*this, x, y), flags, StepAngleDeg, 0.0);
  OverlayPolyline band;
  // Taken by value: WorldToDevice converts in place, and Points must stay in drawing coordinates.
  for (GeoPoint2 p : Points) {
    Canvas->WorldToDevice(p.x, p.y);
    band.pointsPx.push_back(p);
  }
  GeoPoint2 c = cursor;
  Canvas->WorldToDevice(c.x, c.y);
  band.pointsPx.push_back(c);
  band.argb = 0xFF00FFFF;
  PreviewOverlay overlay;
  overlay.polylines.push_back(std::move(band));
  View->SetOverlay(std::move(overlay));
}
