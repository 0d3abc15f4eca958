// Layer state of the document: the write layer, the display presets and
// the layer-state snapshot around the layer dialogs.

#include "model/CJwwDoc.h"
#include "model/LayerStateSnapshot.h"

namespace {

// Keeps the current write group, a write layer number per group and the display states of groups
// and layers. The setters mask incoming numbers to 4 bits, change the surrounding states first and
// mark the write position last, so that the mark wins. The snapshot pair copies this state, with
// scales, protection and names, out of the document and back.
constexpr std::uint32_t kHidden = 0;
constexpr std::uint32_t kShown = 1;
constexpr std::uint32_t kEditable = 2;
constexpr std::uint32_t kWrite = 3;

/// Group and layer numbers arrive from commands and entity words; only
/// their low 4 bits name a group or layer.
std::uint32_t Low4(int value) { return static_cast<std::uint32_t>(value) & 0x0F; }

}  // namespace

std::uint16_t CJwwDoc::WriteLayerGroup() const { return static_cast<std::uint16_t>(WriteGroup & 0x0F); }

// Depends on WriteGroup: the current group's stored number is masked to drop its group part, so 37
// gives layer 5.
std::uint16_t CJwwDoc::WriteLayer() const {
  return static_cast<std::uint16_t>(GroupWriteLayer[WriteLayerGroup()] & 0x0F);
}

// Indexes without checks, so g and l must already be 0 to 15. The stored number carries the group
// too: group 2, layer 5 gives 37. Setting WriteGroup is left to the caller.
void CJwwDoc::MarkWriteLayer(std::uint32_t g, std::uint32_t l) {
  GroupState[g] = kWrite;
  LayerState[g][l] = kWrite;
  GroupWriteLayer[g] = 16 * g + l;
}

void CJwwDoc::SetWriteLayer(int group, int layer) {
  const std::uint32_t g = Low4(group), l = Low4(layer);
  WriteGroup = g;
  // Demotion must come before the marking, or these loops would turn the new write layer back to
  // editable.
  for (auto& state : GroupState)
    if (state == kWrite) state = kEditable;
  for (auto& layers : LayerState)
    for (auto& state : layers)
      if (state == kWrite) state = kEditable;
  MarkWriteLayer(g, l);
}

// Other layers keep their states; protected groups other than the chosen one keep theirs.
void CJwwDoc::SetGroupsThenWriteLayer(int group, int layer, std::uint32_t state) {
  const std::uint32_t g = Low4(group), l = Low4(layer);
  WriteGroup = g;
  for (int i = 0; i < kGroups; ++i)
    if (GroupProtect[i] == 0) GroupState[i] = state;
  // The chosen group and layer end as the write layer even when protected.
  MarkWriteLayer(g, l);
}

// Only layers of the chosen group take the new state; layers of other groups are untouched.
void CJwwDoc::SetLayersThenWriteLayer(int group, int layer, std::uint32_t state) {
  const std::uint32_t g = Low4(group), l = Low4(layer);
  WriteGroup = g;
  for (int i = 0; i < kLayers; ++i)
    if (LayerProtect[g][i] == 0) LayerState[g][i] = state;
  MarkWriteLayer(g, l);
}

void CJwwDoc::SetWriteLayerGroupsEditable(int group, int layer) { SetGroupsThenWriteLayer(group, layer, kEditable); }
void CJwwDoc::SetWriteLayerGroupsShown(int group, int layer) { SetGroupsThenWriteLayer(group, layer, kShown); }
void CJwwDoc::SetWriteLayerGroupsHidden(int group, int layer) { SetGroupsThenWriteLayer(group, layer, kHidden); }
void CJwwDoc::SetWriteLayerLayersEditable(int group, int layer) { SetLayersThenWriteLayer(group, layer, kEditable); }
void CJwwDoc::SetWriteLayerLayersShown(int group, int layer) { SetLayersThenWriteLayer(group, layer, kShown); }
void CJwwDoc::SetWriteLayerLayersHidden(int group, int layer) { SetLayersThenWriteLayer(group, layer, kHidden); }

// Layer states and GroupWriteLayer stay as they are, so WriteLayer() then returns the layer
// already stored for this group.
void CJwwDoc::SelectWriteGroup(int group) {
  const std::uint32_t g = Low4(group);
  WriteGroup = g;
  for (auto& state : GroupState)
    if (state == kWrite) state = kEditable;
  GroupState[g] = kWrite;
}

LayerStateSnapshot CJwwDoc::SaveLayerState() const {
  LayerStateSnapshot s;
  s.writeGroup = WriteGroup;
  for (int g = 0; g < kGroups; ++g) {
    s.groupState[g] = GroupState[g];
    s.groupWriteLayer[g] = GroupWriteLayer[g];
    s.groupScale[g] = GroupDrawScale[g];
    s.groupProtect[g] = GroupProtect[g];
    s.groupName[g] = GroupName[g];
    for (int l = 0; l < kLayers; ++l) {
      // The snapshot holds layers in one flat array; RestoreLayerState must use the same formula.
      // Group 2, layer 5 is at 37.
      const int index = 16 * g + l;
      s.layerState[index] = LayerState[g][l];
      s.layerProtect[index] = LayerProtect[g][l];
      s.layerName[index] = LayerName[g][l];
    }
  }
  return s;
}

// Overwrites protected groups and layers as well, since protection is itself part of the snapshot.
void CJwwDoc::RestoreLayerState(const LayerStateSnapshot& s) {
  WriteGroup = s.writeGroup;
  for (int g = 0; g < kGroups; ++g) {
    GroupState[g] = s.groupState[g];
    GroupWriteLayer[g] = s.groupWriteLayer[g];
    GroupDrawScale[g] = s.groupScale[g];
    GroupProtect[g] = s.groupProtect[g];
    GroupName[g] = s.groupName[g];
    for (int l = 0; l < kLayers; ++l) {
      const int index = 16 * g + l;
      LayerState[g][l] = s.layerState[index];
      LayerProtect[g][l] = s.layerProtect[index];
      LayerName[g][l] = s.layerName[index];
    }
  }
}
