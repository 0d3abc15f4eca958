/*
 * Holds what entities share: memory from the entity pool, serial numbers given on demand, header
 * copying, and selection boxes kept in one map keyed by entity address. `hasSelectionBox_` mirrors
 * whether the map has an entry for this entity, so an entity without one is answered without
 * taking the lock. The copying routes differ over the extent: the copy constructor and
 * `AssignBase` take it, while `operator=`, `CopyAttributes` and `Assign` leave the target's.
 */
#include "model/CData.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "model/EntityPool.h"

namespace {

// The selection boxes of the entities that have one.
std::mutex selectionBoxesMutex;
std::unordered_map<const CData*, EntityBox>& SelectionBoxes() {
  static auto* boxes = new std::unordered_map<const CData*, EntityBox>;  // outlives every entity
  return *boxes;
}

}  // namespace

std::uint32_t CData::Serial() const {
  // Atomic on the entity too: two threads asking at once get the same one.
  std::atomic_ref<std::uint32_t> own(serial_);
  std::uint32_t serial = own.load(std::memory_order_relaxed);
  if (serial != 0) return serial;
  static std::atomic<std::uint32_t> next{1};
  std::uint32_t fresh;
  do fresh = next.fetch_add(1, std::memory_order_relaxed);
  while (fresh == 0);  // 0 is "none"
  // When another thread stored its number first, the failed exchange loads that number into
  // `serial`, which is returned. If two threads draw 7 and 8 and 7 is stored first, both return 7
  // and 8 goes unused.
  return own.compare_exchange_strong(serial, fresh, std::memory_order_relaxed) ? fresh : serial;
}

void* CData::operator new(std::size_t size) { return AllocateEntityMemory(size); }

void CData::operator delete(void* p, std::size_t size) noexcept { FreeEntityMemory(p, size); }

CData::~CData() {
  // Without this the map would keep an entry under the address of a destroyed entity.
  if (hasSelectionBox_) SetSelectionExtent(kUnsetSelectionBox);
}

const EntityBox& CData::SelectionExtent() const {
  if (!hasSelectionBox_) return kUnsetSelectionBox;
  std::lock_guard lock(selectionBoxesMutex);
  // Node-based: the box stays where it is until it is set again.
  return SelectionBoxes().at(this);
}

void CData::SetSelectionExtent(const EntityBox& box) {
  const bool unset = box.minX == kUnsetSelectionBox.minX && box.minY == kUnsetSelectionBox.minY &&
                     box.width == kUnsetSelectionBox.width && box.height == kUnsetSelectionBox.height;
  if (unset && !hasSelectionBox_) return;
  std::lock_guard lock(selectionBoxesMutex);
  if (unset) {
    SelectionBoxes().erase(this);
    hasSelectionBox_ = false;
  } else {
    SelectionBoxes()[this] = box;
    hasSelectionBox_ = true;
  }
}

CData::CData(const CData& other)
    : extent(other.extent),
      selected(other.selected),
      curveNumber(other.curveNumber),
      penStyle(other.penStyle),
      penColour(other.penColour),
      penWidth(other.penWidth),
      layer(other.layer),
      layerGroup(other.layerGroup),
      flags(other.flags) {}

CData& CData::operator=(const CData& other) {
  // The qualified call bypasses virtual dispatch, so an override in a derived class never runs
  // from here.
  if (this != &other) CData::CopyAttributes(other);
  return *this;
}

void CData::CopyAttributes(const CData& other) {
  curveNumber = other.curveNumber;
  penStyle = other.penStyle;
  penColour = other.penColour;
  penWidth = other.penWidth;
  layer = other.layer;
  layerGroup = other.layerGroup;
  flags = other.flags;
  selected = other.selected;
}

void CData::AssignBase(const CData& other) {
  CopyAttributes(other);
  extent = other.extent;
  selected = other.selected;
}

void CData::Assign(const CData& other) { CopyAttributes(other); }

void CData::RenumberBlocks(const std::vector<BlockRenumbering>& /*table*/, const BlockList& /*blocks*/) {}
