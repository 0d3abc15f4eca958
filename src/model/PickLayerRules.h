#pragma once
/// The layer rules of picking and selecting, read from the document's
/// layer state: an entity's group and layer are the low 4 bits of its
/// words; it is shown when the states of both are 1 or more, editable when
/// both are 2 or more, and protected when its group or its layer is.

#include <cstdint>

#include "model/CData.h"
#include "model/JwwHeader.h"

namespace pickrules {

inline constexpr std::uint32_t kShown = 1;
inline constexpr std::uint32_t kEditable = 2;

/// Both states at least `level`.
inline bool AtLevel(const CJwwHeader& h, const CData& e, std::uint32_t level) {
  const int g = e.layerGroup & 0x0F;
  const int l = e.layer & 0x0F;
  return h.GroupState[g] >= level && h.LayerState[g][l] >= level;
}
inline bool IsShown(const CJwwHeader& h, const CData& e) { return AtLevel(h, e, kShown); }
inline bool IsEditable(const CJwwHeader& h, const CData& e) { return AtLevel(h, e, kEditable); }
inline bool IsProtected(const CJwwHeader& h, const CData& e) {
  const int g = e.layerGroup & 0x0F;
  const int l = e.layer & 0x0F;
  return h.GroupProtect[g] != 0 || h.LayerProtect[g][l] != 0;
}
/// Editable and on neither a protected group nor a protected layer.
inline bool IsPickable(const CJwwHeader& h, const CData& e) { return IsEditable(h, e) && !IsProtected(h, e); }

}  // namespace pickrules
