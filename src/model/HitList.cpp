/*
 * Flips the selected flags of hit entities and fills a hit list by testing a point against
 * entities. The six toggles share one loop, run over forward or reverse iterators; ToggleByKeys
 * picks among them by the keys of a click. The flags live in the entities, so the list itself
 * stays unchanged by a toggle.
 */
#include "model/HitList.h"

#include <iterator>

#include "model/CData.h"
#include "model/CDataMoji.h"

namespace {

bool IsText(const CData* e) { return dynamic_cast<const CDataMoji*>(e) != nullptr; }

int Toggle(CData* e) {
  e->selected = e->selected == 0 ? 1 : 0;
  return e->selected;
}

/// Toggles the entries of one kind between `first` and `last`: only the
/// first one met unless `all`.
template <typename It>
int ToggleKind(It first, It last, bool texts, bool all) {
  int value = 0;
  for (; first != last; ++first) {
    if (IsText(*first) != texts) continue;
    // With `all`, the last match decides the result: flags 0 and 1 become 1 and 0 and give 0, the
    // same as no match.
    value = Toggle(*first);
    if (!all) break;
  }
  return value;
}

}  // namespace

int ToggleFirstShape(CHitList& hits) { return ToggleKind(hits.begin(), hits.end(), false, false); }
int ToggleLastShape(CHitList& hits) { return ToggleKind(hits.rbegin(), hits.rend(), false, false); }
int ToggleAllShapes(CHitList& hits) { return ToggleKind(hits.begin(), hits.end(), false, true); }
int ToggleFirstText(CHitList& hits) { return ToggleKind(hits.begin(), hits.end(), true, false); }
int ToggleLastText(CHitList& hits) { return ToggleKind(hits.rbegin(), hits.rend(), true, false); }
int ToggleAllTexts(CHitList& hits) { return ToggleKind(hits.begin(), hits.end(), true, true); }

int ToggleByKeys(CHitList& hits, bool texts, int keyFlags) {
  if ((keyFlags & kKeyShift) != 0) return texts ? ToggleLastText(hits) : ToggleLastShape(hits);
  if ((keyFlags & kKeyControl) != 0) return texts ? ToggleAllTexts(hits) : ToggleAllShapes(hits);
  return texts ? ToggleFirstText(hits) : ToggleFirstShape(hits);
}

int CollectHitsInList(CHitList& hits, const EntityList& list, const BlockList& blocks, double x, double y,
                      double tolerance) {
  try {
    for (const auto& e : list) e->HitTest(0, hits, x, y, tolerance, blocks, true);
  } catch (...) {
    // A failure ends the collection; what was appended stays for the caller.
    return 0;
  }
  // Counts entries from before the call too: 2 there and 3 appended give 5.
  return static_cast<int>(hits.size());
}
