/*
 * Picks one hit, the button choosing the search mode, and passes it to the tools.
 */
#include "commands/CommandGetProperty.h"

CommandGetProperty::CommandGetProperty(ViewHost* view, TDPrnCanvas2d* canvas)
    : TakeoffPickCommand(view, canvas, kKind) {}

void CommandGetProperty::Pick(bool left, unsigned flags, int x, int y) {
  PickPropertiesToTools(PickFirstHit(flags, x, y, left ? 1 : 2), left);
}
