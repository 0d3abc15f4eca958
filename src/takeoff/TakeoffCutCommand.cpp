/*
 * Cuts a stretch out of a picked dimension's line and replaces the dimension by what remains. Both
 * release handlers feed Release, a switch on the current step that picks the dimension, collects
 * Cut1 and Cut2 and then calls Cut. CutLine is a copy of the picked line on which the cut points
 * are dropped; Cut fetches the dimension again through PickedDimension. BuildPiece turns each kept
 * piece into a full dimension.
 */
#include "takeoff/TakeoffCutCommand.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "commands/DrawingInput.h"
#include "geometry/GeoPrimitives.h"
#include "geometry/SegmentOps.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CSunpouZokusei.h"
#include "model/CTORMELINDoc.h"
#include "model/PickLayerRules.h"
#include "shell/protocol/PreviewOverlay.h"
#include "shell/protocol/ViewHost.h"
#include "takeoff/TakeoffInput.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/ToolHost.h"

namespace {

const char* SelectedText(TakeoffLineFamily family) {
  return family == TakeoffLineFamily::Duct ? "寸法線分図形を選択しました" : "配管線分図形を選択しました";
}

/// A remaining piece worth keeping: at least 0.01 long and running the way
/// the cut line runs (a gap wider than one side leaves nothing there, not
/// a piece turned back beyond the line's end).
bool Keeps(const CGeoLine& piece, const CGeoLine& line) {
  if (PointDistance(piece.x1, piece.y1, piece.x2, piece.y2) <= 0.0) return false;
  // The dot product is positive when both run the same way. For a line from (0, 0) to (100, 0), a
  // piece from 60 to 100 gives 40 × 100 = 4000 and stays; one from 105 back to 100 gives -500 and
  // goes.
  return (piece.x2 - piece.x1) * (line.x2 - line.x1) + (piece.y2 - piece.y1) * (line.y2 - line.y1) > 0.0;
}

}  // namespace

TakeoffCutCommand::TakeoffCutCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind,
                                     TakeoffLineFamily family)
    : TakeoffLineEditCommand(view, canvas, kind, family) {}

void TakeoffCutCommand::Begin() {
  TakeoffLineEditCommand::Begin();
  ForgetPicked();
  SetStep(0);
}

void TakeoffCutCommand::OnLButtonUp(unsigned flags, int x, int y) {
  TakeoffLineEditCommand::OnLButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag()) return;
  Release(true, flags, x, y);
}

void TakeoffCutCommand::OnRButtonUp(unsigned flags, int x, int y) {
  TakeoffLineEditCommand::OnRButtonUp(flags, x, y);
  if (ReleaseBelongsToDrag()) return;
  Release(false, flags, x, y);
}

GeoPoint2 TakeoffCutCommand::OntoLine(GeoPoint2 p) const {
  // Starting from p means the point itself comes back if FootOfPerpendicular sets nothing.
  GeoPoint2 foot = p;
  FootOfPerpendicular(CutLine, p.x, p.y, &foot.x, &foot.y);
  return foot;
}

void TakeoffCutCommand::Release(bool left, unsigned flags, int x, int y) {
  if (!CanWork()) return;
  switch (GetStep()) {
    case 0: {
      if (!left) return;
      ActiveDocument()->ClearSelection();
      if (const CDataSunpou* dim = PickDimension(flags, x, y, SelectedText(Family()))) {
        CutLine = CGeoLine(dim->line.startX, dim->line.startY, dim->line.endX, dim->line.endY);
        SetStep(kCut1Step);
      }
      InvalidateView();
      return;
    }
    case kCut1Step:
    case kCut2Step: {
      const bool first = GetStep() == kCut1Step;
      const std::optional<TakenPoint> taken = TakePoint(left, flags, x, y);
      if (!taken) return;
      // Point A alone fixes no cut point, so it is stored and the step for point B follows; Cut1
      // or Cut2 is set only once B is known.
      if (taken->centreA) {
        (first ? Cut1A : Cut2A) = taken->point;
        SetStep(first ? kCut1BStep : kCut2BStep);
        return;
      }
      (first ? Cut1 : Cut2) = taken->asFound ? taken->point : OntoLine(taken->point);
      if (first) {
        SetStep(kCut2Step);
      } else {
        Cut();
      }
      return;
    }
    case kCut1BStep: {
      if (auto b = TakePointB(left, flags, x, y)) {
        // The middle is taken first and then dropped onto the line: on a level line at y = 0, A
        // (10, 5) and B (30, 9) give (20, 7), and the cut falls at (20, 0).
        Cut1 = OntoLine(takeoff_input::Middle(Cut1A, *b));
        SetStep(kCut2Step);
      }
      return;
    }
    case kCut2BStep: {
      const std::optional<GeoPoint2> b = TakePointB(left, flags, x, y);
      // A missed point B goes back to cut point 2, so A must be given anew; at the step for cut
      // point 1 a miss keeps A and goes on waiting for B.
      if (!b) {
        SetStep(kCut2Step);
        return;
      }
      Cut2 = OntoLine(takeoff_input::Middle(Cut2A, *b));
      Cut();
      return;
    }
    default:
      return;
  }
}

std::unique_ptr<CDataSunpou> TakeoffCutCommand::BuildPiece(const CDataSunpou& cut, const CGeoLine& piece) const {
  // Copying the whole dimension carries over every attribute; the lines below replace only what
  // depends on the new end points.
  auto dim = std::make_unique<CDataSunpou>(cut);
  CDataSen& line = dim->line;
  line.startX = piece.x1;
  line.startY = piece.y1;
  line.endX = piece.x2;
  line.endY = piece.y2;
  // A link number stays with the cut dimension's leader and dot: the piece
  // carries its line code in the header, as a run measured on its own.
  dim->curveNumber = line.curveNumber;
  dim->selected = 0;
  // MeasuredText gets the line with its new ends, so this must follow their assignment.
  dim->text.text = MeasuredText(cut, line);
  dim->text.angle = DirectionAngleDeg(line.startX, line.startY, line.endX, line.endY);
  const CSunpouZokusei& record = FamilyRecord();
  dim->text.LayOutTextBox(1, (line.startX + line.endX) * 0.5, (line.startY + line.endY) * 0.5, record.MojiOffX,
                          record.MojiOffY);
  // Comes last, since the extent depends on both the line and the text laid out above.
  dim->ComputeExtent(View->Document()->blocks, nullptr);
  return dim;
}

void TakeoffCutCommand::Cut() {
  CTORMELINDoc* doc = ActiveDocument();
  CDataSunpou* dim = PickedDimension();
  int count = 0;
  if (doc && dim) {
    // Cut points closer than 1e-6 in both x and y count as the same point and ask for a gap.
    if (std::fabs(Cut1.x - Cut2.x) < 1e-6 && std::fabs(Cut1.y - Cut2.y) < 1e-6) {
      const double gap = DrawingInput::ToDrawingMm(*doc, View->Tools()->Pages().Trim.Distance1);
      // Half the gap is passed because it is measured from the cut point to either side: a
      // distance of 100 at scale 50 is a gap of 2, and a cut at 50 on a line from 0 to 100 leaves
      // 0 to 49 and 51 to 100.
      count = SplitLineWithGap(CutLine, &Piece1, Cut1.x, Cut1.y, gap * 0.5, &Piece2);
    } else {
      count = CutLineBetweenPoints(CutLine, &Piece1, Cut1.x, Cut1.y, Cut2.x, Cut2.y, &Piece2);
    }
  }
  std::vector<CGeoLine> pieces;
  // Piece1 and Piece2 are members and may still hold an earlier cut's values, so count decides
  // which of them may be read.
  if (count >= 1 && Keeps(Piece1, CutLine)) pieces.push_back(Piece1);
  if (count == 2 && Keeps(Piece2, CutLine)) pieces.push_back(Piece2);
  // Two pieces remove the dimension even when both are too short to keep;
  // a single short one leaves it.
  const bool cuts = count == 2 || !pieces.empty();
  // When the dimension is gone, count stays 0 and cuts is false, so dim is not dereferenced here.
  if (cuts && !pickrules::IsProtected(*doc, *dim)) {
    std::vector<std::unique_ptr<CDataSunpou>> built;
    // The pieces are built before the erase below, which destroys the dimension they are copied
    // from.
    for (const CGeoLine& piece : pieces) built.push_back(BuildPiece(*dim, piece));
    CTORMELINDoc::EditScope edit(*doc, ViewUpdate::Render);
    std::erase_if(doc->entities, [dim](const std::unique_ptr<CData>& e) { return e.get() == dim; });
    edit.MarkChanged();
    for (std::unique_ptr<CDataSunpou>& piece : built) doc->AddEntity(std::move(piece), 0.0, 0.0, 0.0);
  }
  ForgetPicked();
  SetStep(0);
  InvalidateView();
}

void TakeoffCutCommand::DrawPreview(unsigned, int, int) {
  if (DragActive || (GetStep() != kCut2Step && GetStep() != kCut2BStep) || !View || !Canvas) return;
  GeoPoint2 c = Cut1;
  Canvas->WorldToDevice(c.x, c.y);
  OverlayPolyline ring;
  // Thirteen points at steps of 30 degrees; the last falls on the first and closes the ring. Its
  // radius of 3 is added after the conversion to pixels, so zooming does not change it.
  for (int i = 0; i <= 12; ++i) {
    const double t = i * 6.283185307179586 / 12;
    ring.pointsPx.push_back({c.x + 3.0 * std::cos(t), c.y + 3.0 * std::sin(t)});
  }
  ring.argb = 0xFFFF0000;
  PreviewOverlay overlay;
  overlay.polylines.push_back(std::move(ring));
  View->SetOverlay(std::move(overlay));
}
