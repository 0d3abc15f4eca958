#pragma once
/// The hit list: entities found under a screen point, in the order in which
/// they reported the hit.  The caller owns the list; hit tests only append
/// at the tail and never take ownership of the entities.
///
/// The toggles flip the selected flag of entries of the list; the command
/// framework chooses one by the kind of entity the command wants (shapes or
/// texts) and the keys held with the click (`ToggleByKeys`).

#include <cstddef>
#include <vector>

#include "model/EntityTypes.h"

class CData;

/// Key-state flags of a mouse message as the command framework passes them.
inline constexpr int kKeyShift = 4;
inline constexpr int kKeyControl = 8;

class CHitList {
 public:
  /// Adds the entity at the tail.
  void Append(CData* entity) { entries_.push_back(entity); }
  void Clear() { entries_.clear(); }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  CData* operator[](std::size_t i) const { return entries_[i]; }
  CData* front() const { return entries_.front(); }
  CData* back() const { return entries_.back(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto rbegin() const { return entries_.rbegin(); }
  auto rend() const { return entries_.rend(); }

 private:
  std::vector<CData*> entries_;
};

// A text is a `CDataMoji`; a shape is any other entity, dimensions included.
// Toggling sets the selected flag to 1 when it was 0 and to 0 otherwise.
// Each returns the new value of the last flag toggled, 0 when none was.

/// The first shape, head to tail.
int ToggleFirstShape(CHitList& hits);
/// The first shape met from the tail.
int ToggleLastShape(CHitList& hits);
/// Every shape.
int ToggleAllShapes(CHitList& hits);
int ToggleFirstText(CHitList& hits);
int ToggleLastText(CHitList& hits);
int ToggleAllTexts(CHitList& hits);

/// The toggle for a click: Shift the last entry, Control all, neither the
/// first; Shift wins when both are held.  `texts` chooses texts over shapes.
int ToggleByKeys(CHitList& hits, bool texts, int keyFlags);

/// `CData::HitTest` with key flags 0 and the append flag set on every
/// entity of the list, head to tail, whatever its layer; returns the number
/// of entries of the hit list afterwards (0 when collecting failed).
int CollectHitsInList(CHitList& hits, const EntityList& list, const BlockList& blocks, double x, double y,
                      double tolerance);
