/*
 * Turns mouse releases into start, end and text points for the takeoff commands and hands each
 * measured line to `Measured`, which a subclass writes. Both buttons meet in `Release`, which
 * refreshes the record copy, position and flags and then routes by step: below `TextStep` to the
 * line's points, from there on to the text step. The step and the points kept between releases
 * carry a pick from one release to the next, so a point is stored before the step moves on.
 * Previews apply the same modifier keys to the free cursor point and go to the view as an overlay
 * in device coordinates.
 */
#include "takeoff/TakeoffLineCommand.h"

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "takeoff/TakeoffInput.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

namespace {

/// The rubber band's colour (cyan).
constexpr std::uint32_t kRubberBandArgb = 0xFF00FFFF;

}  // namespace

TakeoffLineCommand::TakeoffLineCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind)
    : CommandBaseEditer(view, canvas, kind) {}

void TakeoffLineCommand::Begin() {
  CommandBaseEditer::Begin();
  SetStep(0);
  // A restart puts the rounding step back to 15 degrees, whatever it was changed to meanwhile.
  StepAngleDeg = takeoff_input::kAngleStepDeg;
  SkipEraseCount = 1;
}

const CSunpouZokusei& TakeoffLineCommand::FamilyRecord(const MainFrameRecords& records) const {
  return records.PipeAttributes;
}

const CSunpouZokusei& TakeoffLineCommand::BuiltRecord(const MainFrameRecords& records) const {
  return records.PipeAttributes;
}

bool TakeoffLineCommand::CanWork() const {
  return Canvas && View && View->Tools() && View->Document();
}

void TakeoffLineCommand::OnLButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnLButtonUp(flags, x, y);
  // A release that belongs to a drag picks no point, though the base handler has already run for
  // it.
  if (ReleaseBelongsToDrag()) return;
  Release(true, flags, x, y);
}

void TakeoffLineCommand::OnRButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnRButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag()) return;
  Release(false, flags, x, y);
}

void TakeoffLineCommand::Release(bool left, unsigned flags, int x, int y) {
  if (!CanWork()) return;
  // Copied afresh on every release, so a setting changed in the tools between two picks counts
  // from the next one, and a change made to the copy itself does not last.
  Zokusei = FamilyRecord(View->Tools()->Records());
  LastPoint = {x, y};
  ReleaseFlags = flags;
  SkipEraseCount = 1;
  // The border is the field, not a fixed 4: a subclass that raises `TextStep` gets its extra steps
  // in `PointRelease`, which it must then override, as the one here ignores steps above 3.
  if (GetStep() < TextStep) {
    PointRelease(left, flags, x, y);
  } else {
    OnLaterRelease(left, flags, x, y);
  }
}

takeoff_input::DragRule TakeoffLineCommand::DragRuleAt(int step) const {
  // At steps 2 and 3 a right drag counts as a plain right click, so point B cannot open a second
  // centre pick inside the first.
  if (step > 1) return takeoff_input::DragRule::None;
  return PointDragRule;
}

void TakeoffLineCommand::PointRelease(bool left, unsigned flags, int x, int y) {
  const int step = GetStep();
  if (step > 3) return;
  const takeoff_input::DragRule rule = DragRuleAt(step);
  GeoPoint2 p;
  const takeoff_input::DragFind find = takeoff_input::TakeReleasePoint(*this, left, flags, x, y, rule, p);
  if (find == takeoff_input::DragFind::None) return;
  if (find == takeoff_input::DragFind::CentreA) {
    PointA = p;
    // Step 2 or 3 remembers whether point B completes the start or the end; `StartPoint` stays
    // untouched while the end's point B is awaited.
    SetStep(step == 0 ? 2 : 3);
    return;
  }
  switch (step) {
    case 0:
      StartPoint = p;
      StartTaken();
      SetStep(1);
      return;
    case 1:
      // The keys are cut down to Shift, so Ctrl has no effect here and the two angle steps of 0
      // are not used. With the start at (0, 0) and a midpoint found at (30, 40), Shift gives (0,
      // 40), as the leg rises more than it runs.
      if (!left && rule != takeoff_input::DragRule::None && DragEndShiftOnly &&
          takeoff_input::IsRightDrag(PressPos, x, y)) {
        // A centre or midpoint found by a drag ends the line at once: Shift
        // only, no riser question.
        EndPoint = (flags & mouse_flags::kShift)
                       ? takeoff_input::ApplyModifierKeys(StartPoint, p, mouse_flags::kShift, 0, 0)
                       : p;
        Measured(takeoff_input::LineOf(StartPoint, EndPoint), "", false);
        return;
      }
      TakeEnd(p, flags);
      return;
    case 2:
      // With A at (0, 0) and B at (10, 4) the line starts at (5, 2).
      StartPoint = takeoff_input::Middle(PointA, p);
      StartTaken();
      SetStep(1);
      return;
    // Step 3: the middle is treated as any other end point, so the modifier keys and the riser
    // question apply to it.
    default:
      TakeEnd(takeoff_input::Middle(PointA, p), flags);
      return;
  }
}

GeoPoint2 TakeoffLineCommand::TextStepOrigin() { return takeoff_input::Middle(StartPoint, EndPoint); }

void TakeoffLineCommand::TextStepRelease(bool left, unsigned flags, int x, int y) {
  const int step = GetStep();
  if (step != TextStep && step != TextCentreStep) return;
  // Tested at the first text step only; at the centre step a text that has gone shows in the
  // result of `PlaceTextAt`.
  if (step == TextStep && TextStepNeedsText && !Pending.Text(ActiveDocument())) return;
  GeoPoint2 p;
  const takeoff_input::DragFind find =
      takeoff_input::TakeReleasePoint(*this, left, flags, x, y, takeoff_input::DragRule::PointCentreOrMidpoint, p);
  if (find == takeoff_input::DragFind::None) return;
  GeoPoint2 at;
  if (step == TextStep) {
    if (find == takeoff_input::DragFind::CentreA) {
      TextPoint = p;
      SetStep(TextCentreStep);
      return;
    }
    at = takeoff_input::ApplyModifierKeys(TextStepOrigin(), p, flags, StepAngleDeg, TextCtrlStepDeg);
  } else {
    // `TextPoint` still holds A here and is overwritten below. With A at (0, 0), B at (20, 2) and
    // Ctrl held, the middle (10, 1) is rounded to the horizontal and becomes (10, 0).
    const GeoPoint2 a = TextPoint;
    at = takeoff_input::ApplyModifierKeys(a, takeoff_input::Middle(a, p), flags, StepAngleDeg,
                                          takeoff_input::kCtrlAngleStepDeg);
  }
  TextPoint = at;
  // The item went meanwhile (an undo in a temporary command): nothing is
  // left to place.
  if (!PlaceTextAt(at) && !Pending.Holds()) SetStep(0);
}

bool TakeoffLineCommand::OnEntitiesRebuilt() { return Pending.Clear(); }

void TakeoffLineCommand::FinishWaitingText() {
  // Finishing comes first because it needs the item that `Clear` lets go of.
  if (Pending.Finish(ActiveDocument())) RepaintFromCache();
  Pending.Clear();
  if (GetStep() >= TextStep) SetStep(0);
}

void TakeoffLineCommand::TextStepKey(unsigned key, unsigned repeat, unsigned flags) {
  CommandBaseEditer::OnKeyDown(key, repeat, flags);
  if (key == vkey::kEscape) {
    if (CTORMELINDoc* doc = ActiveDocument()) {
      // Only at step 0 does Escape reach the drawing's undo; in the middle of a pick it gives up
      // the pick and leaves earlier work alone.
      if (GetStep() == 0) {
        doc->Undo();
      } else {
        SetStep(0);
        FinishWaitingText();
      }
    }
    InvalidateView();
  } else if (key == 'A' && View) {
    View->RunViewCommand(takeoff_input::kTextMoveCommand);
  }
}

// Used by the preview and by `TakeEnd` alike, so an override changes the band and the taken end
// together. Rounding is half up: with Ctrl+Shift and a step of 15, a direction of 22.5 degrees
// becomes 30.
GeoPoint2 TakeoffLineCommand::EndWithRules(GeoPoint2 end, unsigned flags) const {
  return takeoff_input::ApplyModifierKeys(StartPoint, end, flags, StepAngleDeg, CtrlStepDeg);
}

void TakeoffLineCommand::TakeEnd(GeoPoint2 end, unsigned flags) {
  EndPoint = EndWithRules(end, flags);
  // The end is compared after the modifier keys, so what counts as a riser pick is the adjusted
  // distance being below 0.01.
  if (!takeoff_input::SamePoint(StartPoint, EndPoint)) {
    Measured(takeoff_input::LineOf(StartPoint, EndPoint), "", false);
    return;
  }
  SamePointPicked(flags);
}

void TakeoffLineCommand::SamePointPicked(unsigned flags) {
  // Two picks on one point: a riser item on a short stub; cancelled, the
  // end can be given again.
  const std::optional<std::string> value =
      takeoff_input::AskRiserValue(*this, BuiltRecord(View->Tools()->Records()));
  // The step is left as it was, 1 or 3, so after a cancelled centre pick it is point B that is
  // asked again.
  if (!value) return;
  // The factor comes from the copy taken at this release. With a factor of 2 the stub ends at
  // start + (20, 34.6), or at start − (20, 34.6) with Shift; `EndPoint` keeps the picked point,
  // and the stub's end travels only in the line.
  const GeoPoint2 stubEnd =
      takeoff_input::RiserStubEnd(StartPoint, Zokusei.TachiagariBairitsu, flags & mouse_flags::kShift);
  Measured(takeoff_input::LineOf(StartPoint, stubEnd), *value, true);
}

void TakeoffLineCommand::DrawPreview(unsigned flags, int x, int y) {
  // Only the end step has a band here, and it follows the free cursor point: an end found by a
  // right click can lie elsewhere.
  if (DragActive || GetStep() != 1) return;
  ShowBand(StartPoint, EndWithRules(takeoff_input::FreePoint(*this, x, y), flags));
}

void TakeoffLineCommand::ShowRubberBand(GeoPoint2 origin, unsigned flags, int x, int y, double ctrlStepDeg) {
  ShowBand(origin, takeoff_input::ApplyModifierKeys(origin, takeoff_input::FreePoint(*this, x, y), flags, StepAngleDeg,
                                                    ctrlStepDeg));
}

void TakeoffLineCommand::ShowBand(GeoPoint2 from, GeoPoint2 to) { ShowPolylines({{from, to}}); }

void TakeoffLineCommand::ShowPolylines(const std::vector<std::vector<GeoPoint2>>& polylines) {
  if (!View || !Canvas) return;
  PreviewOverlay overlay;
  for (const std::vector<GeoPoint2>& points : polylines) {
    OverlayPolyline band;
    // `WorldToDevice` converts in place, so the loop works on a copy and the caller's points stay
    // in drawing coordinates.
    for (GeoPoint2 p : points) {
      Canvas->WorldToDevice(p.x, p.y);
      band.pointsPx.push_back(p);
    }
    band.argb = kRubberBandArgb;
    overlay.polylines.push_back(std::move(band));
  }
  View->SetOverlay(std::move(overlay));
}

void TakeoffLineCommand::ShowPlacementPreview(GeoPoint2 edgeFrom, GeoPoint2 edgeTo, GeoPoint2 middle, GeoPoint2 at,
                                              const CDataMoji& box) {
  if (!View || !Canvas) return;
  // Takes its point by value for the in-place conversion, which leaves `box.corners` unchanged.
  const auto device = [this](GeoPoint2 p) {
    Canvas->WorldToDevice(p.x, p.y);
    return p;
  };
  PreviewOverlay overlay;
  const auto add = [&overlay](std::vector<GeoPoint2> points) {
    OverlayPolyline band;
    band.pointsPx = std::move(points);
    band.argb = kRubberBandArgb;
    overlay.polylines.push_back(std::move(band));
  };
  add({device(edgeFrom), device(edgeTo)});
  add({device(middle), device(at)});
  // The first corner is repeated to close the outline.
  add({device(box.corners[0]), device(box.corners[1]), device(box.corners[2]), device(box.corners[3]),
       device(box.corners[0])});
  View->SetOverlay(std::move(overlay));
}
