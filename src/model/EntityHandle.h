#pragma once
/// A command's hold on an entity of the document between two events.
///
/// Undo and redo rebuild every entity, an edit may delete one, and the
/// entity pool hands a freed address to the next entity made; so a command
/// never keeps a pointer to a picked entity between events, nor recognises
/// one by its address.  It keeps a handle, which knows the entity by its
/// serial number (`CData::Serial`), and finds it again in the document each
/// time it is used.  Holding an entity gives it its number when it has none
/// yet; a rebuilt entity has none, or a new one: after an undo or a redo the
/// handle finds nothing, and then holds nothing any more.
///
///   EntityHandle picked;
///   picked.Hold(doc, *line);                        // at the pick
///   ...                                             // later events
///   if (auto* line = picked.Find<CDataSen>(&doc))   // null when gone
///     ...

#include <cstddef>
#include <cstdint>
#include <utility>

class CData;
class CJwwDoc;

class EntityHandle {
 public:
  /// Holds `entity` when it is in the document's entity list (at the top
  /// level); else holds nothing.  True when held.
  bool Hold(const CJwwDoc& doc, const CData& entity);
  /// Holds nothing; true when something was held.
  bool Clear() { return std::exchange(held_, false); }
  /// Something is held that was not yet found gone.
  bool Holds() const { return held_; }

  /// The held entity found again in `doc`; null when nothing is held, or
  /// when it is no longer in `doc` (or `doc` is null), and then nothing is
  /// held any more.
  CData* Find(CJwwDoc* doc);
  /// As `Find`, and null when the entity is not a `T`.
  template <class T>
  T* Find(CJwwDoc* doc) {
    return dynamic_cast<T*>(Find(doc));
  }

 private:
  bool held_ = false;
  std::uint32_t serial_ = 0;
  /// Where the entity was last found: looked at first.
  std::size_t index_ = 0;
};
