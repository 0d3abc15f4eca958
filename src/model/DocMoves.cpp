// Moving a layer group, or a layer of the write group, to another position:
// the entities are renumbered and the settings travel with the group or
// layer while the ones in between shift by one place.

#include <utility>

#include "model/CData.h"
#include "model/CJwwDoc.h"

namespace {

/// Where position p ends up when position a moves to b.
std::uint32_t MovedPosition(std::uint32_t p, std::uint32_t a, std::uint32_t b) {
  if (p == a) return b;
  if (b < a && b <= p && p < a) return p + 1;
  if (a < b && a < p && p <= b) return p - 1;
  return p;
}

bool ValidPosition(int p) { return p >= 0 && p < 16; }

}  // namespace

void CJwwDoc::MoveGroup(int a, int b) {
  if (a == b || !ValidPosition(a) || !ValidPosition(b)) return;
  for (const auto& e : entities) e->MoveGroup(a, b);
  MoveGroupSettings(a, b);
}

void CJwwDoc::MoveLayer(int a, int b) {
  if (a == b || !ValidPosition(a) || !ValidPosition(b)) return;
  const int group = WriteLayerGroup();
  for (const auto& e : entities)
    if (e->layerGroup == group) e->MoveLayer(a, b);
  MoveLayerSettings(group, a, b);
}

void CJwwDoc::MoveGroupSettings(int a, int b) {
  if (a == b || !ValidPosition(a) || !ValidPosition(b)) return;
  struct GroupRecord {
    std::uint32_t state, writeLayer;
    double scale;
    std::uint32_t protect;
    std::string name;
    std::array<std::uint32_t, kLayers> layerState, layerProtect;
    std::array<std::string, kLayers> layerName;
  };
  auto take = [this](int g) {
    return GroupRecord{GroupState[g],         GroupWriteLayer[g],      GroupDrawScale[g],
                       GroupProtect[g],       std::move(GroupName[g]), LayerState[g],
                       LayerProtect[g],       std::move(LayerName[g])};
  };
  auto put = [this](int g, GroupRecord&& r) {
    GroupState[g] = r.state;
    GroupWriteLayer[g] = r.writeLayer;
    GroupDrawScale[g] = r.scale;
    GroupProtect[g] = r.protect;
    GroupName[g] = std::move(r.name);
    LayerState[g] = r.layerState;
    LayerProtect[g] = r.layerProtect;
    LayerName[g] = std::move(r.layerName);
  };
  GroupRecord moved = take(a);
  if (a < b)
    for (int i = a; i < b; ++i) put(i, take(i + 1));
  else
    for (int i = a; i > b; --i) put(i, take(i - 1));
  put(b, std::move(moved));
  WriteGroup = MovedPosition(WriteGroup & 0x0F, static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b));
  // A write layer names its group in its upper part; after the move every
  // group's write layer names the group's new position, so that later
  // layer moves in that group follow it.
  for (std::uint32_t g = 0; g < kGroups; ++g) GroupWriteLayer[g] = 16 * g + (GroupWriteLayer[g] & 0x0F);
}

void CJwwDoc::MoveLayerSettings(int g, int a, int b) {
  if (a == b || !ValidPosition(g) || !ValidPosition(a) || !ValidPosition(b)) return;
  auto& states = LayerState[g];
  auto& protects = LayerProtect[g];
  auto& names = LayerName[g];
  const std::uint32_t state = states[a], protect = protects[a];
  std::string name = std::move(names[a]);
  if (a < b) {
    for (int i = a; i < b; ++i) {
      states[i] = states[i + 1];
      protects[i] = protects[i + 1];
      names[i] = std::move(names[i + 1]);
    }
  } else {
    for (int i = a; i > b; --i) {
      states[i] = states[i - 1];
      protects[i] = protects[i - 1];
      names[i] = std::move(names[i - 1]);
    }
  }
  states[b] = state;
  protects[b] = protect;
  names[b] = std::move(name);
  // The write layer follows its layer; only its low 4 bits name the layer.
  const std::uint32_t layer =
      MovedPosition(GroupWriteLayer[g] & 0x0F, static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b));
  GroupWriteLayer[g] = 16 * static_cast<std::uint32_t>(g) + layer;
}
