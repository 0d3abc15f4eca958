/*
 * Follows picked lines and turns each one into a pipe dimension once the next line fixes its far
 * corner. Held keeps the lines of the run with their pick points, while Entries records what each
 * action was, risers included, so that Escape can reverse them in order. Held therefore has one
 * line for the first-line entry and one for each corner entry; risers add none. Both lists must
 * change together, and step 0 empties both without touching the dimensions already built.
 */
#include "takeoff/CommandAddSunpou4.h"

#include <cmath>

#include "geometry/SegmentOps.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CDataSen.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/ViewHost.h"
#include "takeoff/PipeSunpouBuild.h"
#include "takeoff/TakeoffInput.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

CommandAddSunpou4::CommandAddSunpou4(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}

void CommandAddSunpou4::Begin() {
  CommandBaseEditer::Begin();
  SetStep(0);
}

void CommandAddSunpou4::SetStep(int step) {
  CommandBaseEditer::SetStep(step);
  if (GetStep() == 0) {
    Held.clear();
    Entries.clear();
  }
}

CDataSunpou* CommandAddSunpou4::CreatePipeSunpou(const CDataSen& line, const std::string& text) {
  CDataSunpou* dim = ::CreatePipeSunpou(*this, line, text, false, PipeFinish::Commit);
  if (dim && View) View->UpdateAllViews(0);
  return dim;
}

// Call this last: the 100th entry goes to step 0, which empties Held and Entries, the new entry
// included.
void CommandAddSunpou4::AddEntry(Entry entry) {
  Entries.push_back(entry);
  if (Entries.size() >= kMaxEntries) SetStep(0);
}

void CommandAddSunpou4::OnLButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnLButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag() || !Canvas || !View || !View->Tools() || !ActiveDocument()) return;
  const auto* picked = dynamic_cast<const CDataSen*>(PickFirstHit(flags, x, y, 1));
  if (!picked) return;
  // The coordinates are copied, so the run keeps no pointer to the picked element.
  const CGeoLine line(picked->startX, picked->startY, picked->endX, picked->endY);
  const GeoPoint2 q = takeoff_input::FreePoint(*this, x, y);
  if (Held.empty()) {
    Held.push_back({line, q});
    AddEntry(Entry::FirstLine);
    return;
  }
  const HeldLine& last = Held.back();
  CGeoLine cutLast, cutNew;
  // Both pick points go along with the lines. When no cut results, the run stays as it was and
  // another line can be picked.
  if (!TrimLineAtLine(last.line, line, last.pick.x, last.pick.y, q.x, q.y, &cutLast, &cutNew)) return;
  // Nothing built (a "＆" that is no count): the line is picked again.
  if (!CreatePipeSunpou(CDataSen(cutLast.x1, cutLast.y1, cutLast.x2, cutLast.y2), "")) return;
  // Only the new line is stored cut; the one before keeps the shape it had, so that after an
  // Escape it can form a different corner. The push may move the vector's storage, so `last` must
  // not be used from here on.
  Held.push_back({cutNew, q});
  AddEntry(Entry::Corner);
}

// Leaves Held alone: a riser may come before the first line or between two corners, and the next
// corner is still formed with the last held line.
void CommandAddSunpou4::OnRButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnRButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag() || !Canvas || !View || !View->Tools() || !ActiveDocument()) return;
  const std::optional<GeoPoint2> p = takeoff_input::SnapPoint(*this, flags, x, y);
  if (!p) return;
  const std::optional<std::string> value = takeoff_input::AskRiserValue(*this, View->Tools()->Records().PipeAttributes);
  if (!value) return;
  const double k = View->Tools()->Records().PipeAttributes.TachiagariBairitsu;
  if (!CreatePipeSunpou(takeoff_input::LineOf(*p, takeoff_input::RiserStubEnd(*p, k, false)), *value)) return;
  AddEntry(Entry::Riser);
}

void CommandAddSunpou4::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  CommandBaseEditer::OnKeyDown(key, repeat, flags);
  if (key != vkey::kEscape) return;
  if (CTORMELINDoc* doc = ActiveDocument()) {
    if (Entries.empty()) {
      doc->Undo();
      SetStep(0);
    } else {
      switch (Entries.back()) {
        case Entry::FirstLine:
          // A first line has built nothing, so there is no undo here. Later corners have been
          // taken back by now, which leaves it as the only held line.
          Held.clear();
          break;
        case Entry::Corner:
          doc->Undo();
          if (!Held.empty()) Held.pop_back();
          break;
        case Entry::Riser:
          doc->Undo();
          break;
      }
      Entries.pop_back();
    }
  }
  InvalidateView();
}

void CommandAddSunpou4::DrawPreview(unsigned, int, int) {
  if (DragActive || Held.empty() || !View || !Canvas) return;
  PreviewOverlay overlay;
  for (const HeldLine& held : Held) {
    OverlayPolyline line;
    GeoPoint2 a{held.line.x1, held.line.y1}, b{held.line.x2, held.line.y2}, p = held.pick;
    Canvas->WorldToDevice(a.x, a.y);
    Canvas->WorldToDevice(b.x, b.y);
    Canvas->WorldToDevice(p.x, p.y);
    line.pointsPx = {a, b};
    line.argb = 0xFFFF0000;
    overlay.polylines.push_back(std::move(line));
    // A small circle around the pick point.
    OverlayPolyline ring;
    // Thirteen points at 30 degree steps; the last repeats the first and closes the ring, whose
    // radius is 3.5 pixels.
    for (int i = 0; i <= 12; ++i) {
      const double t = i * 6.283185307179586 / 12;
      ring.pointsPx.push_back({p.x + 0.5 + 3.5 * std::cos(t), p.y + 0.5 + 3.5 * std::sin(t)});
    }
    ring.argb = 0xFFFF0000;
    overlay.polylines.push_back(std::move(ring));
  }
  View->SetOverlay(std::move(overlay));
}
