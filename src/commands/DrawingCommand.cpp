// Points, midpoint steps, bands and figures of the drawing commands.
#include "commands/DrawingCommand.h"

#include <cstdlib>

#include "geometry/EllipseArc.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CData.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/EscapeHandling.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

DrawingCommand::DrawingCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind)
    : CommandBaseEditer(view, canvas, kind) {}

// The default ignores the step, so a subclass overrides it to limit drags at certain steps.
DrawingCommand::RightDrag DrawingCommand::RightDragAt(int) const { return RightDrag::PointAOrCentre; }

int DrawingCommand::PointBStep(int step) const { return step == 0 ? 2 : step == 1 ? 3 : -1; }

// The inverse of PointBStep. A subclass that changes one must keep the other in line, because
// OnRButtonUp enters a B step through the first and both release handlers resolve it through this
// one.
int DrawingCommand::StepOfPointB(int step) const { return step == 2 ? 0 : step == 3 ? 1 : -1; }

void DrawingCommand::Preview(unsigned, GeoPoint2) {}

void DrawingCommand::OnRButtonDown(unsigned flags, int x, int y) {
  CommandBaseEditer::OnRButtonDown(flags, x, y);
  RightPress = ClientPoint{x, y};
}

// Without a canvas the client coordinates come back unconverted; the release handlers and
// DrawPreview check for one beforehand.
GeoPoint2 DrawingCommand::WorldAt(int x, int y) const {
  double wx = x, wy = y;
  if (Canvas) Canvas->DeviceToWorld(wx, wy);
  return {wx, wy};
}

bool DrawingCommand::FoundPointAt(unsigned flags, int x, int y, GeoPoint2& point) {
  bool found = false;
  SnapToPoint(flags, x, y, point.x, point.y, found);
  return found;
}

// Both limits are strict and only a drag to the right counts. From a press at (200, 300) a release
// at (251, 349) is a drag, while one at (250, 300) is a plain click.
bool DrawingCommand::IsRightDrag(int x, int y) const {
  return x - RightPress.x > DragThreshold && std::abs(y - RightPress.y) < DragThreshold;
}

void DrawingCommand::OnLButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnLButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag() || !Canvas || !Doc()) return;
  const int step = Step;
  const GeoPoint2 free = WorldAt(x, y);
  // A B step reports its point under the step it stands for. With PointA (0, 0) and a click at
  // (40, 20) at step 2, TakePoint gets step 0 and (20, 10), and setting the next step is left to
  // it.
  if (const int target = StepOfPointB(step); target >= 0) {
    TakePoint(target, DrawingInput::Midpoint(PointA, free), flags);
  } else {
    TakePoint(step, free, flags);
  }
  LastBand = ClientPoint{x, y};
}

void DrawingCommand::OnRButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnRButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag() || !Canvas || !Doc()) return;
  const int step = Step;
  GeoPoint2 point;
  if (const int target = StepOfPointB(step); target >= 0) {
    // A miss in a B step keeps PointA and the step, so the user can try again.
    if (!FoundPointAt(flags, x, y, point)) return;
    TakePoint(target, DrawingInput::Midpoint(PointA, point), flags);
    LastBand = ClientPoint{x, y};
    return;
  }
  const RightDrag drag = RightDragAt(step);
  if (drag != RightDrag::None && IsRightDrag(x, y)) {
    // A drag searches where the button went down; the release position only tells that it was a
    // drag.
    const ClientPoint at = RightPress;
    bool found = false;
    // The B step is checked before the search, so a step without one skips existing points and
    // goes on to the circle centre.
    if (drag == RightDrag::PointAOrCentre && PointBStep(step) >= 0 && FoundPointAt(flags, at.x, at.y, point)) {
      PointA = point;
      SetStep(PointBStep(step));
      LastBand = ClientPoint{x, y};
      return;
    }
    if (drag == RightDrag::PointAOrCentre) SnapToCircleCentre(flags, at.x, at.y, point.x, point.y, found);
    // Runs for both drag kinds, but after the centre search, so a centre wins over a midpoint.
    if (!found) SnapToMidpoint(flags, at.x, at.y, point.x, point.y, found);
    // A drag that finds nothing ends here and does not fall back to a search at the release point.
    if (!found) return;
  } else if (!FoundPointAt(flags, x, y, point)) {
    return;
  }
  TakePoint(step, point, flags);
  LastBand = ClientPoint{x, y};
}

void DrawingCommand::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  StepBackOrUndoOnEscape(*this, key, repeat, flags);
}

void DrawingCommand::DrawPreview(unsigned flags, int x, int y) {
  if (DragActive || Dragging || !View || !Canvas) return;
  Preview(flags, WorldAt(x, y));
}

CToolDialogbar* DrawingCommand::Pages() const {
  ToolHost* tools = View ? View->Tools() : nullptr;
  return tools ? &tools->Pages() : nullptr;
}

double DrawingCommand::ToDrawingMm(double fullSizeMm) const {
  const CTORMELINDoc* doc = Doc();
  return doc ? DrawingInput::ToDrawingMm(*doc, fullSizeMm) : fullSizeMm;
}

// Without the option pages the rule keeps its defaults. The page holds a full-size length, which
// is converted so that it can be compared with drawing coordinates.
DrawingInput::EndPointRule DrawingCommand::LinePageRule() const {
  DrawingInput::EndPointRule rule;
  if (const CToolDialogbar* pages = Pages()) {
    rule.tiltSet = pages->Sen.AngleSet();
    rule.tiltDeg = pages->Sen.Angle;
    rule.lengthSet = pages->Sen.LengthSet();
    rule.lengthMm = ToDrawingMm(pages->Sen.Length);
  }
  return rule;
}

GeoPoint2 DrawingCommand::ConstrainedByLinePage(GeoPoint2 anchor, GeoPoint2 point, double angleStepDeg,
                                                unsigned flags) const {
  DrawingInput::EndPointRule rule = LinePageRule();
  rule.angleStepDeg = angleStepDeg;
  return DrawingInput::ConstrainEndPoint(anchor, point, rule, flags);
}

// Sets the tilt alone and leaves the length part of the rule at its default.
DrawingInput::EndPointRule DrawingCommand::BoxPageAngleRule() const {
  DrawingInput::EndPointRule rule;
  if (const CToolDialogbar* pages = Pages()) {
    rule.tiltSet = pages->Sikaku.AngleSet();
    rule.tiltDeg = pages->Sikaku.Angle;
  }
  return rule;
}

void DrawingCommand::ShowBand(const std::vector<std::vector<GeoPoint2>>& polylines, std::uint32_t argb) {
  if (!View || !Canvas) return;
  PreviewOverlay overlay;
  for (const std::vector<GeoPoint2>& line : polylines) {
    // A line of fewer than two points cannot be drawn. If all are skipped, the overlay is still
    // replaced, by an empty one, and the old band goes away.
    if (line.size() < 2) continue;
    OverlayPolyline band;
    band.argb = argb;
    band.pointsPx.reserve(line.size());
    // The point is taken by value because WorldToDevice converts it in place; the caller's
    // polylines stay in drawing coordinates.
    for (GeoPoint2 p : line) {
      Canvas->WorldToDevice(p.x, p.y);
      band.pointsPx.push_back(p);
    }
    overlay.polylines.push_back(std::move(band));
  }
  View->SetOverlay(std::move(overlay));
}

// The first corner is repeated as the fifth point to close the outline. Without a canvas the
// result has its colour but no points.
OverlayPolyline DrawingCommand::BoxOutline(const EntityBox& box, std::uint32_t argb) const {
  OverlayPolyline outline;
  outline.argb = argb;
  if (!Canvas) return outline;
  const GeoPoint2 corners[] = {{box.minX, box.minY},
                               {box.minX + box.width, box.minY},
                               {box.minX + box.width, box.minY + box.height},
                               {box.minX, box.minY + box.height},
                               {box.minX, box.minY}};
  for (GeoPoint2 p : corners) {
    Canvas->WorldToDevice(p.x, p.y);
    outline.pointsPx.push_back(p);
  }
  return outline;
}

std::vector<GeoPoint2> DrawingCommand::EllipseOutline(GeoPoint2 centre, double radius, double flatness, double start,
                                                      double end, double tilt) {
  std::vector<GeoPoint2> outline;
  SampleEllipticArc(36, &outline, centre.x, centre.y, radius, flatness, start, end, tilt, 1.0);
  return outline;
}

// Takes over the entities. One that the document does not append is left out of the count, so the
// result can be smaller than the number passed in.
int DrawingCommand::AddFigure(std::vector<std::unique_ptr<CData>> entities) {
  CTORMELINDoc* doc = Doc();
  if (!doc) return 0;
  int added = 0;
  {
    CTORMELINDoc::EditScope edit(*doc);
    for (std::unique_ptr<CData>& entity : entities)
      if (doc->AddEntityWithCurrentPen(std::move(entity), 0, 0, 0)) ++added;
  }
  return added;
}

std::uint32_t DrawingCommand::SolidColour() const {
  ToolHost* tools = View ? View->Tools() : nullptr;
  if (!tools || !Canvas) return 0x00FFFFFFu;
  const MainFrameRecords& records = tools->Records();
  // The palette's own top byte is masked off before the alpha is merged in: 0xFF112233 with an
  // alpha of 0x80000000 gives 0x80112233.
  return (Canvas->Palette().GetColor(records.PenTemplate().penColour) & 0x00FFFFFFu) | records.SolidAlpha;
}

// The returned pointers do not own the solids, which were handed to the document. Solids it did
// not append are missing from the list, so positions need not match the input.
std::vector<CData*> DrawingCommand::AddSolids(std::vector<std::unique_ptr<CData>> solids) {
  std::vector<CData*> added;
  CTORMELINDoc* doc = Doc();
  if (!doc) return added;
  CTORMELINDoc::EditScope edit(*doc);
  for (std::unique_ptr<CData>& solid : solids)
    if (CData* entity = doc->AddSolidEntity(std::move(solid), 0, 0, 0)) added.push_back(entity);
  return added;
}

void DrawingCommand::TakeWindowCorner(int step, GeoPoint2 point, GeoPoint2& first, GeoPoint2& second) {
  if (step == 0) {
    // Both corners start equal, so no second corner from an earlier window remains.
    first = second = point;
    InvalidateView();
    SetStep(1);
  } else if (step == 1) {
    second = point;
    // The selection is complete and the views are updated before step 2 begins, where subclasses
    // work on it. Steps other than 0 and 1 are ignored.
    SelectInWindow(first, second);
    if (View) View->UpdateAllViews(0);
    SetStep(2);
  }
}

void DrawingCommand::SelectInWindow(GeoPoint2 a, GeoPoint2 b) {
  CTORMELINDoc* doc = Doc();
  if (!doc) return;
  // The old selection is cleared first, so a window that catches nothing leaves nothing selected
  // and the edit origin where it was.
  doc->SelectAll(0);
  doc->SelectInsideRect(a.x, a.y, b.x, b.y);
  if (doc->HasSelection()) {
    // Corners (0, 0) and (100, 40) put the edit origin at (50, 20), in whichever order they were
    // given.
    doc->editBaseX = (a.x + b.x) * 0.5;
    doc->editBaseY = (a.y + b.y) * 0.5;
  }
}
