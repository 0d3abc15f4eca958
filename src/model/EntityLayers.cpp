// Renumbering of an entity's layer group or layer after a group or layer moved to another position.

#include "model/CData.h"

namespace {

/// Where position p ends up when position a moves to b and the positions
/// between them shift by one towards a.
int MovedPosition(int p, int a, int b) {
  if (p == a) return b;
  if (b < a && b <= p && p < a) return p + 1;
  if (a < b && a < p && p <= b) return p - 1;
  return p;
}

}  // namespace

void CData::MoveGroup(int a, int b) {
  if (a == b) return;
  layerGroup = static_cast<std::uint16_t>(MovedPosition(layerGroup, a, b));
}

void CData::MoveLayer(int a, int b) {
  if (a == b) return;
  layer = static_cast<std::uint16_t>(MovedPosition(layer, a, b));
}
