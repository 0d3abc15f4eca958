/*
 * Turns mouse releases into a selection of takeoff entities whose codes lie in a range that a
 * derived class names. The step number carries the state: releases at steps 0 and 1 fix two
 * opposite corners, CloseWindow selects between them and goes on to step 2, where further releases
 * toggle single entities or move the edit base. Corner1 must be set before step 1 starts, because
 * the preview and CloseWindow both read it.
 */
#include "takeoff/TakeoffSelectCommand.h"

#include <cstdlib>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/util/Messages.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/PreviewOverlay.h"
#include "shell/protocol/ViewHost.h"
#include "takeoff/TakeoffInput.h"

using takeoff_input::FreePoint;

TakeoffSelectCommand::TakeoffSelectCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind)
    : CommandBaseEditer(view, canvas, kind) {}

void TakeoffSelectCommand::Begin() {
  CommandBaseEditer::Begin();
  LeftPressed = false;
  SetStep(0);
}

void TakeoffSelectCommand::OnLButtonDown(unsigned flags, int x, int y) {
  CommandBaseEditer::OnLButtonDown(flags, x, y);
  LeftPressed = true;
}

int TakeoffSelectCommand::SelectWindow(unsigned, double x1, double y1, double x2, double y2) {
  const CodeRange range = WindowRange();
  return ActiveDocument()->SelectDimensionsInRect(x1, y1, x2, y2, range.lowest, range.highest);
}

void TakeoffSelectCommand::ToggleAt(bool left, unsigned flags, int x, int y) {
  const CodeRange range = ClickRange();
  PickIntoSelectionFiltered(flags, x, y, left ? 1 : 2, range.lowest, range.highest, 0);
}

void TakeoffSelectCommand::CloseWindow(unsigned flags, GeoPoint2 corner) {
  CTORMELINDoc& doc = *ActiveDocument();
  Corner2 = corner;
  // The old selection goes first, so that HasSelection below speaks of this window alone.
  doc.SelectAll(0);
  SelectWindow(flags, Corner1.x, Corner1.y, Corner2.x, Corner2.y);
  // A window that catches nothing leaves the edit base where it was. With a hit, corners (0,0) and
  // (10,4) put it at (5,2).
  if (doc.HasSelection()) {
    doc.editBaseX = (Corner1.x + Corner2.x) * 0.5;
    doc.editBaseY = (Corner1.y + Corner2.y) * 0.5;
  }
  if (View) View->UpdateAllViews(0);
  SetStep(2);
}

void TakeoffSelectCommand::OnLButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnLButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag() || !Canvas || !View || !ActiveDocument()) return;
  ReleasePixel = {x, y};
  const GeoPoint2 free = FreePoint(*this, x, y);
  switch (GetStep()) {
    case 0:
      // Both corners start equal, so the window has no size until the pointer moves Corner2.
      Corner1 = Corner2 = free;
      SetStep(1);
      InvalidateView();
      break;
    case 1:
      CloseWindow(flags, free);
      break;
    default:
      ClickPoint = free;
      ToggleAt(true, flags, x, y);
      InvalidateView();
      break;
  }
}

// Searches from the press position, since the release only told the direction of the drag. When
// nothing is found the edit base stays.
void TakeoffSelectCommand::MoveEditBase(bool upward) {
  double px = 0.0, py = 0.0;
  bool found = false;
  if (upward)
    SnapToPoint(0, PressPos.x, PressPos.y, px, py, found);
  else
    SnapToMidpoint(0, PressPos.x, PressPos.y, px, py, found);
  if (!found) return;
  CTORMELINDoc& doc = *ActiveDocument();
  doc.editBaseX = px;
  doc.editBaseY = py;
  StatusPrintf(upward ? "編集原点を線分の端点(交点) %f,%f に変更しました\n" : "編集原点を円の中心点 %f,%f に変更しました\n",
               px, py);
  View->UpdateAllViews(0);
}

void TakeoffSelectCommand::OnRButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnRButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag() || !TakesRightButton() || !Canvas || !View || !ActiveDocument()) return;
  ReleasePixel = {x, y};
  double px = 0.0, py = 0.0;
  bool found = false;
  switch (GetStep()) {
    case 0:
      SnapToPoint(flags, x, y, px, py, found);
      // The first corner has to be a found point; step 1 falls back to the free point instead, so
      // a right click there closes the window either way.
      if (!found) return;
      Corner1 = Corner2 = {px, py};
      SetStep(1);
      InvalidateView();
      break;
    case 1: {
      SnapToPoint(flags, x, y, px, py, found);
      CloseWindow(flags, found ? GeoPoint2{px, py} : FreePoint(*this, x, y));
      break;
    }
    default: {
      const int dx = x - PressPos.x;
      const int dy = y - PressPos.y;
      // Client y grows downwards, so a drag up has a negative dy. A press at (100,100) released at
      // (102,60) gives dx 2 and dy -40, which counts as up when the threshold lies between 2 and
      // 40. Drags down, to the left or past the threshold both ways reach the last branch and act
      // as a plain click.
      if (dy < -DragThreshold && std::abs(dx) < DragThreshold) {
        MoveEditBase(true);
      } else if (dx > DragThreshold && std::abs(dy) < DragThreshold) {
        MoveEditBase(false);
      } else {
        ClickPoint = FreePoint(*this, x, y);
        ToggleAt(false, flags, x, y);
        InvalidateView();
      }
      break;
    }
  }
}

void TakeoffSelectCommand::DrawPreview(unsigned flags, int x, int y) {
  CommandBaseEditer::DrawPreview(flags, x, y);
  if (GetStep() != 1 || DragActive || !View || !Canvas) return;
  Corner2 = FreePoint(*this, x, y);
  // Copies are converted, because WorldToDevice writes into its arguments and the corners must
  // stay in world coordinates for CloseWindow.
  GeoPoint2 a = Corner1, b = Corner2;
  Canvas->WorldToDevice(a.x, a.y);
  Canvas->WorldToDevice(b.x, b.y);
  OverlayPolyline band;
  // The first point is repeated at the end to close the rectangle.
  band.pointsPx = {a, {b.x, a.y}, b, {a.x, b.y}, a};
  band.argb = 0xFFFFFF00;
  PreviewOverlay overlay;
  overlay.polylines.push_back(std::move(band));
  View->SetOverlay(std::move(overlay));
}

void TakeoffSelectCommand::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  CommandBaseEditer::OnKeyDown(key, repeat, flags);
  if (key != vkey::kEscape) return;
  CTORMELINDoc* doc = ActiveDocument();
  if (!doc) return;
  // A held first corner is dropped; an edit is only undone when none is held.
  if (GetStep() != 1) doc->Undo();
  SetStep(0);
  InvalidateView();
}
