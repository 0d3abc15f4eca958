// Two picked lines changed in place.
#include "commands/LinePairCommand.h"

#include "geometry/SegmentOps.h"
#include "geometry/util/Messages.h"
#include "model/CDataEnko.h"
#include "model/CDataSen.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/InputCodes.h"

// Changes two picked lines together in two clicks. Pick holds the first line by handle, with its
// click point, at step 0; at step 1 it gives copies of both lines to the derived command's Join.
// The drawing can change between the clicks, so the handle is looked up again, and when it finds
// nothing the command returns to step 0 without an edit. New ends reach the drawing only when Join
// returns true.
LinePairCommand::LinePairCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind)
    : DrawingCommand(view, canvas, kind) {}

void LinePairCommand::Begin() {
  DrawingCommand::Begin();
  SkipEraseCount = 0;
  FirstLine.Clear();
}

// Lines are picked through Pick, so the point hooks have nothing to do.
int LinePairCommand::PointBStep(int) const { return -1; }
int LinePairCommand::StepOfPointB(int) const { return -1; }
void LinePairCommand::TakePoint(int, GeoPoint2, unsigned) {}

void LinePairCommand::OnLButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnLButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag()) return;
  Pick(false, flags, x, y);
}

void LinePairCommand::OnRButtonUp(unsigned flags, int x, int y) {
  CommandBaseEditer::OnRButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag() || !RightButtonPicks()) return;
  Pick(true, flags, x, y);
}

void LinePairCommand::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  if (key == vkey::kEscape) {
    // The selection is taken off before Clear, because afterwards the handle no longer leads to
    // the line.
    if (CDataSen* first = Step == 1 ? FirstLine.Find<CDataSen>(Doc()) : nullptr) first->SetSelected(0);
    FirstLine.Clear();
  }
  DrawingCommand::OnKeyDown(key, repeat, flags);
}

// Step is left as it is: a following pick at step 1 finds no first line and falls back to step 0.
bool LinePairCommand::OnEntitiesRebuilt() { return FirstLine.Clear(); }

void LinePairCommand::Pick(bool right, unsigned flags, int x, int y) {
  CTORMELINDoc* doc = Doc();
  if (!Canvas || !doc) return;
  const GeoPoint2 at = WorldAt(x, y);
  CData* picked = PickNearestEntity(flags, x, y, 0);
  if (Step == 0) {
    if (auto* line = dynamic_cast<CDataSen*>(picked)) {
      FirstLine.Hold(*doc, *line);
      FirstPick = at;
      SetStep(1);
      ShowStepHint(FirstLinePicked());
    } else if (dynamic_cast<CDataEnko*>(picked)) {
      picked->SetSelected(0);
      StatusPrintf("<<図形は円です。円弧なら円弧トリムを使用してください。>>");
    }
    return;
  }
  auto* second = dynamic_cast<CDataSen*>(picked);
  // The first line may have gone meanwhile (an edit in a temporary command).
  CDataSen* first = FirstLine.Find<CDataSen>(doc);
  // Picking the same line twice joins nothing; the line is deselected and the command starts over.
  if (second && first && second != first) {
    // Joined on copies, so that a refused join leaves the drawing as it was.
    CDataSen line1 = *first;
    CDataSen line2 = *second;
    // A line from (10, 0) to (2, 5) is passed as (2, 5) to (10, 0). A successful join writes this
    // order back, while a refused one leaves the drawing's own order.
    if (line2.startX > line2.endX) {
      std::swap(line2.startX, line2.endX);
      std::swap(line2.startY, line2.endY);
    }
    CTORMELINDoc::EditScope edit(*doc);
    if (Join(line1, FirstPick, line2, at, right)) {
      SetEnds(*first, CGeoLine(line1.startX, line1.startY, line1.endX, line1.endY));
      SetEnds(*second, CGeoLine(line2.startX, line2.startY, line2.endX, line2.endY));
      edit.MarkChanged();
    }
    first->SetSelected(0);
    second->SetSelected(0);
  } else if (first) {
    first->SetSelected(0);
  }
  // Covers a second pick that is not a line, and a line picked after the first one has gone.
  if (picked && picked != first) picked->SetSelected(0);
  FirstLine.Clear();
  SetStep(0);
  InvalidateView();
}

void LinePairCommand::SetEnds(CDataSen& line, const CGeoLine& ends) {
  line.startX = ends.x1;
  line.startY = ends.y1;
  line.endX = ends.x2;
  line.endY = ends.y2;
}

bool LinePairCommand::MakeCorner(CDataSen& line1, GeoPoint2 pick1, CDataSen& line2, GeoPoint2 pick2) {
  const CGeoLine a(line1.startX, line1.startY, line1.endX, line1.endY);
  const CGeoLine b(line2.startX, line2.startY, line2.endX, line2.endY);
  CGeoLine out1, out2;
  // out1 and out2 are read only after success, so both lines keep their ends when the trim fails.
  if (!TrimLineAtLine(a, b, pick1.x, pick1.y, pick2.x, pick2.y, &out1, &out2)) {
    StatusPrintf("<<選択した２線分は、平行である可能性があります。>>");
    return false;
  }
  SetEnds(line1, out1);
  SetEnds(line2, out2);
  return true;
}
