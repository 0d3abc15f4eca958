/*
 * Remembers an entity by serial number and last index, so a lookup tries that index before
 * searching the whole list.
 */
#include "model/EntityHandle.h"

#include "model/CData.h"
#include "model/CJwwDoc.h"

bool EntityHandle::Hold(const CJwwDoc& doc, const CData& entity) {
  // Cleared first, so a failed call also drops the entity held before.
  held_ = false;
  for (std::size_t i = doc.entities.size(); i-- > 0;) {
    if (doc.entities[i].get() != &entity) continue;
    held_ = true;
    serial_ = entity.Serial();
    index_ = i;
    break;
  }
  return held_;
}

CData* EntityHandle::Find(CJwwDoc* doc) {
  if (!held_) return nullptr;
  if (doc) {
    EntityList& entities = doc->entities;
    // Where it was, unless entities before it went or the order changed.
    if (index_ < entities.size() && entities[index_]->HasSerial(serial_)) return entities[index_].get();
    // Held at 5 and entity 2 erased: the serial turns up at 4, which is stored for the next call.
    for (std::size_t i = entities.size(); i-- > 0;) {
      if (!entities[i]->HasSerial(serial_)) continue;
      index_ = i;
      return entities[i].get();
    }
  }
  // A null `doc` ends here too; later calls then return null until `Hold` succeeds again.
  held_ = false;
  return nullptr;
}
