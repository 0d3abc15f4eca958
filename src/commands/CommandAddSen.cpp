/*
 * Draws one line from two points: the first is kept in Start, the second is constrained against it
 * and stored in End. Preview applies the same constraint, so the band matches the line to come.
 */
#include "commands/CommandAddSen.h"

#include <memory>

#include "model/CDataSen.h"

CommandAddSen::CommandAddSen(ViewHost* view, TDPrnCanvas2d* canvas) : DrawingCommand(view, canvas, kKind) {}

void CommandAddSen::Begin() {
  DrawingCommand::Begin();
  AngleStep = 15.0;
}

GeoPoint2 CommandAddSen::Constrained(GeoPoint2 end, unsigned flags) const {
  return ConstrainedByLinePage(Start, end, AngleStep, flags);
}

void CommandAddSen::TakePoint(int step, GeoPoint2 point, unsigned flags) {
  if (step == 0) {
    Start = point;
    SetStep(1);
    return;
  }
  End = Constrained(point, flags);
  const double dx = End.x - Start.x, dy = End.y - Start.y;
  // Squared lengths are compared, 1e-4 being 0.01 squared; too short a line still returns to step
  // 0.
  if (dx * dx + dy * dy >= 1e-4) {
    std::vector<std::unique_ptr<CData>> figure;
    figure.push_back(std::make_unique<CDataSen>(Start.x, Start.y, End.x, End.y));
    AddFigure(std::move(figure));
  }
  SetStep(0);
}

void CommandAddSen::Preview(unsigned flags, GeoPoint2 cursor) {
  if (Step != 1) return;
  ShowBand({{Start, Constrained(cursor, flags)}});
}
