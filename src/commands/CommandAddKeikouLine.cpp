/*
 * Builds a four-cornered solid around a segment by offsetting it half the brush width to each
 * side. The first point is kept in Start, and the second passes through Constrained, which Preview
 * also uses, so the band shown ends where the click will.
 */
#include "commands/CommandAddKeikouLine.h"

#include <memory>

#include "geometry/SegmentOps.h"
#include "geometry/util/Messages.h"
#include "model/CDataSolid.h"
#include "toolbars/CToolDialogbar.h"

CommandAddKeikouLine::CommandAddKeikouLine(ViewHost* view, TDPrnCanvas2d* canvas)
    : DrawingCommand(view, canvas, kKind) {
  Prompts.assign({"始点を指定してください <L>任意点 <R>検索点", "終点を指定してください <L>任意点 <R>検索点",
                  "２点を指定してください <L>任意点 <R>検索点", "３点を指定してください <L>任意点 <R>検索点"});
}

void CommandAddKeikouLine::Begin() {
  DrawingCommand::Begin();
  AngleStep = 15.0;
}

DrawingCommand::RightDrag CommandAddKeikouLine::RightDragAt(int) const { return RightDrag::Midpoint; }

void CommandAddKeikouLine::OnRButtonUp(unsigned flags, int x, int y) {
  // Set before the base handler runs, because TakePoint reads it, and cleared afterwards so that a
  // later click is not taken for a drag.
  fromDrag_ = IsRightDrag(x, y);
  DrawingCommand::OnRButtonUp(flags, x, y);
  fromDrag_ = false;
}

GeoPoint2 CommandAddKeikouLine::Constrained(GeoPoint2 end, unsigned flags) const {
  return ConstrainedByLinePage(Start, end, AngleStep, flags);
}

void CommandAddKeikouLine::TakePoint(int step, GeoPoint2 point, unsigned flags) {
  if (step == 0) {
    Start = point;
    SetStep(1);
    return;
  }
  End = Constrained(point, flags);
  const double dx = End.x - Start.x, dy = End.y - Start.y;
  // Compares squares: 1e-4 is 0.01 squared. A click this close to the start drops the segment,
  // while a midpoint from a right drag skips the test.
  if (!fromDrag_ && dx * dx + dy * dy < 1e-4) {
    SetStep(0);
    return;
  }
  const CToolDialogbar* pages = Pages();
  // A missing page counts as width 0 and so ends in the message below.
  const double half = (pages ? pages->Brush.BrushWidth : 0.0) * 0.5;
  if (!(half > 0)) {
    MessagePrintf("%s", "幅を指定してください");
    return;  // the start point stays: a width can be typed and the end clicked again
  }
  // Half the width goes to each side: a width of 10 gives an offset of 5 before conversion.
  const double offset = ToDrawingMm(half);
  GeoPoint3 right[2], left[2];
  if (!OffsetSegmentPair({Start.x, Start.y, 0}, {End.x, End.y, 0}, offset, offset, right, left)) {
    SetStep(0);
    return;
  }
  // Right start, right end, left end, left start: this order walks round the band, so its edges do
  // not cross.
  Corners[0] = {right[0].x, right[0].y};
  Corners[1] = {right[1].x, right[1].y};
  Corners[2] = {left[1].x, left[1].y};
  Corners[3] = {left[0].x, left[0].y};
  const auto corner = [](GeoPoint2 p) { return CGeoPoint{p.x, p.y}; };
  std::vector<std::unique_ptr<CData>> solid;
  solid.push_back(std::make_unique<CDataSolid>(corner(Corners[0]), corner(Corners[1]), corner(Corners[2]),
                                               corner(Corners[3]), SolidColour(), std::uint8_t{0}));
  AddSolids(std::move(solid));
  SetStep(0);
}

void CommandAddKeikouLine::Preview(unsigned flags, GeoPoint2 cursor) {
  if (Step != 1) return;
  ShowBand({{Start, Constrained(cursor, flags)}});
}
