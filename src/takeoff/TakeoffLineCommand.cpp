#include "takeoff/TakeoffLineCommand.h"

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "takeoff/TakeoffInput.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

using namespace takeoff_input;

namespace {

/// The rubber band's colour (cyan).
constexpr std::uint32_t kRubberBandArgb = 0xFF00FFFF;

}  // namespace

TakeoffLineCommand::TakeoffLineCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind)
    : CommandBaseEditer(view, canvas, kind) {}

void TakeoffLineCommand::Begin() {
  CommandBaseEditer::Begin();
  SetStep(0);
  StepAngleDeg = kAngleStepDeg;
  SkipEraseCount = 1;
}

const CSunpouZokusei& TakeoffLineCommand::FamilyRecord(const MainFrameRecords& records) const {
  return records.PipeAttributes;
}

bool TakeoffLineCommand::CanWork() const {
  return Canvas && View && View->Tools() && View->Document();
}

void TakeoffLineCommand::OnLButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnLButtonUp(flags, x, y);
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
  Zokusei = FamilyRecord(View->Tools()->Records());
  LastPoint = {x, y};
  SkipEraseCount = 1;
  const bool drag = !left && IsRightDrag(PressPos, x, y);
  switch (GetStep()) {
    case 0:
    case 1: {
      const bool start = GetStep() == 0;
      GeoPoint2 p;
      if (left) {
        p = FreePoint(*this, x, y);
      } else if (drag) {
        switch (SearchAtRightDrag(*this, flags, CentrePick, p)) {
          case DragFind::None:
            return;
          case DragFind::CentreA:
            PointA = p;
            SetStep(start ? 2 : 3);
            return;
          case DragFind::Point:
            break;
        }
        if (!start && DragEndShiftOnly) {
          // A centre or midpoint found by a drag ends the line at once: Shift
          // only, no riser question.
          EndPoint = (flags & mouse_flags::kShift) ? ApplyModifierKeys(StartPoint, p, mouse_flags::kShift, 0, 0) : p;
          Measured(LineOf(StartPoint, EndPoint), "", false);
          return;
        }
      } else if (auto found = SnapPoint(*this, flags, x, y)) {
        p = *found;
      } else {
        return;
      }
      if (start) {
        StartPoint = p;
        SetStep(1);
      } else {
        TakeEnd(p, flags);
      }
      return;
    }
    case 2:
    case 3: {
      GeoPoint2 b;
      if (left) {
        b = FreePoint(*this, x, y);
      } else if (auto found = SnapPoint(*this, flags, x, y)) {
        b = *found;
      } else {
        return;
      }
      if (GetStep() == 2) {
        StartPoint = Middle(PointA, b);
        SetStep(1);
      } else {
        TakeEnd(Middle(PointA, b), flags);
      }
      return;
    }
    default:
      OnLaterRelease(left, flags, x, y);
      return;
  }
}

GeoPoint2 TakeoffLineCommand::EndWithRules(GeoPoint2 end, unsigned flags) const {
  return ApplyModifierKeys(StartPoint, end, flags, StepAngleDeg, CtrlStepDeg);
}

void TakeoffLineCommand::TakeEnd(GeoPoint2 end, unsigned flags) {
  EndPoint = EndWithRules(end, flags);
  if (!SamePoint(StartPoint, EndPoint)) {
    Measured(LineOf(StartPoint, EndPoint), "", false);
    return;
  }
  SamePointPicked(flags);
}

void TakeoffLineCommand::SamePointPicked(unsigned flags) {
  // Two picks on one point: a riser item on a short stub; cancelled, the
  // end can be given again.
  const std::optional<std::string> value = AskRiserValue(*this);
  if (!value) return;
  const GeoPoint2 stubEnd = RiserStubEnd(StartPoint, Zokusei.TachiagariBairitsu, flags & mouse_flags::kShift);
  Measured(LineOf(StartPoint, stubEnd), *value, true);
}

void TakeoffLineCommand::DrawPreview(unsigned flags, int x, int y) {
  if (DragActive || GetStep() != 1) return;
  ShowBand(StartPoint, EndWithRules(FreePoint(*this, x, y), flags));
}

void TakeoffLineCommand::ShowRubberBand(GeoPoint2 origin, unsigned flags, int x, int y, double ctrlStepDeg) {
  ShowBand(origin, ApplyModifierKeys(origin, FreePoint(*this, x, y), flags, StepAngleDeg, ctrlStepDeg));
}

void TakeoffLineCommand::ShowBand(GeoPoint2 from, GeoPoint2 to) {
  if (!View || !Canvas) return;
  Canvas->WorldToDevice(from.x, from.y);
  Canvas->WorldToDevice(to.x, to.y);
  OverlayPolyline band;
  band.pointsPx = {from, to};
  band.argb = kRubberBandArgb;
  PreviewOverlay overlay;
  overlay.polylines.push_back(std::move(band));
  View->SetOverlay(std::move(overlay));
}

void TakeoffLineCommand::ShowPlacementPreview(GeoPoint2 edgeFrom, GeoPoint2 edgeTo, GeoPoint2 middle, GeoPoint2 at,
                                              const CDataMoji& box) {
  if (!View || !Canvas) return;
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
  add({device(box.corners[0]), device(box.corners[1]), device(box.corners[2]), device(box.corners[3]),
       device(box.corners[0])});
  View->SetOverlay(std::move(overlay));
}
