/*
 * Joins the two picked lines in a plain corner through MakeCorner, ignoring the button.
 */
#include "commands/CommandEditTrimV.h"

CommandEditTrimV::CommandEditTrimV(ViewHost* view, TDPrnCanvas2d* canvas) : LinePairCommand(view, canvas, kKind) {}

bool CommandEditTrimV::Join(CDataSen& line1, GeoPoint2 pick1, CDataSen& line2, GeoPoint2 pick2, bool) {
  return MakeCorner(line1, pick1, line2, pick2);
}
