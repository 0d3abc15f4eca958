/*
 * Flattens a cable depth first into pointers to its wires, with the numbers of the composites now
 * open kept as a path. The pointers are borrowed, so the cable and the catalogue must outlive the
 * result.
 */
#include "catalog/CableWires.h"

#include <algorithm>

#include "catalog/IndexString.h"
#include "catalog/MaterialList.h"

namespace {

bool HasComponents(const CIndexString& cable) {
  return std::any_of(cable.links.begin(), cable.links.end(), [](std::uint16_t n) { return n != 0; });
}

void NoteOnce(std::vector<std::uint16_t>& numbers, std::uint16_t n) {
  if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
}

}  // namespace

CableWires::CableWires(const CIndexString& cable, const CMaterialList& cables) : composite_(HasComponents(cable)) {
  if (!composite_) {
    wires_.push_back(&cable);
    return;
  }
  // The cable's own number opens the path, so a component linking back to it counts as a loop.
  std::vector<std::uint16_t> path{cable.number};
  Open(cable, cables, path);
}

void CableWires::Open(const CIndexString& composite, const CMaterialList& cables, std::vector<std::uint16_t>& path) {
  for (std::uint16_t n : composite.links) {
    // Past the most wires nothing more is opened, not even as a null wire.
    if (cut_) return;
    if (n == 0) continue;
    if (wires_.size() >= kMaxWires) {
      cut_ = true;
      return;
    }
    const CIndexString* component = cables.FindByNo(n);
    if (!component) {
      NoteOnce(unlisted, n);
      wires_.push_back(nullptr);
    } else if (!HasComponents(*component)) {
      wires_.push_back(component);
    } else if (std::find(path.begin(), path.end(), n) != path.end()) {
      NoteOnce(looped, n);
      wires_.push_back(nullptr);
    } else if (path.size() > static_cast<std::size_t>(kMaxDepth)) {
      // The path also counts the outermost cable: 16 composites may be open inside it, a 17th is
      // refused.
      NoteOnce(tooDeep, n);
      wires_.push_back(nullptr);
    } else {
      path.push_back(n);
      Open(*component, cables, path);
      // Only open composites stay on the path, so one linked twice side by side is opened twice.
      path.pop_back();
    }
  }
}
