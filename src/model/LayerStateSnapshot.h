#pragma once
/// A copy of a drawing's layer state, kept by the layer dialogs so that a
/// cancelled dialog puts everything back.  Layer fields are indexed by
/// layer index 16·group + layer.

#include <array>
#include <cstdint>
#include <string>

struct LayerStateSnapshot {
  static constexpr int kGroups = 16;
  static constexpr int kLayerIndexes = 256;

  std::uint32_t writeGroup = 0;
  std::array<std::uint32_t, kGroups> groupState{};
  std::array<std::uint32_t, kGroups> groupWriteLayer{};
  std::array<double, kGroups> groupScale{};
  std::array<std::uint32_t, kGroups> groupProtect{};
  std::array<std::uint32_t, kLayerIndexes> layerState{};
  std::array<std::uint32_t, kLayerIndexes> layerProtect{};
  std::array<std::string, kLayerIndexes> layerName;
  std::array<std::string, kGroups> groupName;

  bool operator==(const LayerStateSnapshot&) const = default;
};
