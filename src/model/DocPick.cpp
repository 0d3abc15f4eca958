// Document loops of picking and selection: rectangles, circles, points,
// select all, block numbers and takeoff codes, with the layer rules.
//
// The point operations visit only the entities that the spatial index
// names near the point, in list order; every other entity would have
// missed.

#include <algorithm>
#include <mutex>
#include <typeinfo>
#include <utility>

#include "geometry/util/Messages.h"
#include "model/CData.h"
#include "model/CDataList.h"
#include "model/CDataSunpou.h"
#include "model/CJwwDoc.h"
#include "model/HitList.h"
#include "model/PickIndex.h"
#include "model/PickLayerRules.h"

using pickrules::IsEditable;
using pickrules::IsPickable;
using pickrules::IsProtected;

namespace {

struct NormalRect {
  double x1, y1, x2, y2;
};

NormalRect Normalised(double x1, double y1, double x2, double y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  return {x1, y1, x2, y2};
}

void ReportNoHit() { StatusPrintf("<<検索対象要素はありませんでした>>"); }

}  // namespace

void CJwwDoc::PickIndexDeleter::operator()(PickIndex* index) const { delete index; }

const PickIndex& CJwwDoc::CurrentPickIndex() const {
  // Several threads drawing one document ask for the index at once; the
  // first builds it.
  static std::mutex building;
  const std::lock_guard<std::mutex> lock(building);
  if (!pickIndex_) pickIndex_.reset(new PickIndex);
  if (!pickIndex_->IsCurrent(entities, blocks, pickGeneration_)) pickIndex_->Build(entities, blocks, pickGeneration_);
  return *pickIndex_;
}

std::vector<std::uint32_t> CJwwDoc::PickCandidatesAt(double x, double y, double tolerance) const {
  std::vector<std::uint32_t> positions;
  CurrentPickIndex().Query(x, y, tolerance, positions);
  return positions;
}

// --- rectangles and circles ---------------------------------------------------------

namespace {

/// Runs the test on every editable entity of an unprotected group and
/// layer; the others on editable layers are counted and reported.
template <typename Test>
int SelectEditable(CJwwDoc& doc, Test test) {
  int sum = 0;
  int protectedCount = 0;
  for (const auto& e : doc.entities) {
    if (!IsEditable(doc, *e)) continue;
    if (IsProtected(doc, *e)) {
      ++protectedCount;
      continue;
    }
    sum += test(*e);
  }
  if (protectedCount > 0) StatusPrintf("[プロテクトレイヤの%d個の図形は選択できませんでした]", protectedCount);
  return sum;
}

}  // namespace

int CJwwDoc::SelectInsideRect(double x1, double y1, double x2, double y2) {
  const NormalRect r = Normalised(x1, y1, x2, y2);
  return SelectEditable(*this, [&](CData& e) { return e.SelectInsideRect(r.x1, r.y1, r.x2, r.y2, blocks); });
}

int CJwwDoc::AddTouchingRect(double x1, double y1, double x2, double y2) {
  const NormalRect r = Normalised(x1, y1, x2, y2);
  return SelectEditable(*this, [&](CData& e) { return e.AddTouchingRect(r.x1, r.y1, r.x2, r.y2, blocks); });
}

int CJwwDoc::AddTouchingCircle(double centreX, double centreY, double radius) {
  return SelectEditable(*this, [&](CData& e) { return e.AddTouchingCircle(centreX, centreY, radius, blocks); });
}

int CJwwDoc::SelectDimensionsInRect(double x1, double y1, double x2, double y2, std::uint32_t lowestCode,
                                    std::uint32_t highestCode) {
  const NormalRect r = Normalised(x1, y1, x2, y2);
  return SelectEditable(*this, [&](CData& e) {
    return e.SelectDimensionInRect(r.x1, r.y1, r.x2, r.y2, lowestCode, highestCode, blocks);
  });
}

int CJwwDoc::SelectQuantityInRect(double x1, double y1, double x2, double y2) {
  const NormalRect r = Normalised(x1, y1, x2, y2);
  return SelectEditable(*this, [&](CData& e) { return e.SelectQuantityInRect(r.x1, r.y1, r.x2, r.y2, blocks); });
}

// --- points ---------------------------------------------------------------------------

int CJwwDoc::PickAtPoint(int keyFlags, CHitList& hits, double x, double y, double tolerance, bool append,
                         bool reverse) {
  if (entities.empty()) return 0;
  // With Shift, shown-only layers are reached too; protected ones never.
  const std::uint32_t level = (keyFlags & kKeyShift) != 0 ? pickrules::kShown : pickrules::kEditable;
  std::vector<std::uint32_t> candidates = PickCandidatesAt(x, y, tolerance);
  if (reverse) std::reverse(candidates.begin(), candidates.end());
  for (const std::uint32_t p : candidates) {
    CData& e = *entities[p];
    if (!pickrules::AtLevel(*this, e, level) || IsProtected(*this, e)) continue;
    if (const int result = e.HitTest(keyFlags, hits, x, y, tolerance, blocks, append); result > 0) {
      StatusPrintf("要素を %d 個 選択しました", result);
      return result;
    }
  }
  ReportNoHit();
  return 0;
}

int CJwwDoc::PickTextAtPoint(CHitList& hits, double x, double y, double tolerance, bool append) {
  for (const std::uint32_t p : PickCandidatesAt(x, y, tolerance)) {
    CData& e = *entities[p];
    if (!IsPickable(*this, e)) continue;
    if (const int result = e.HitTestText(hits, x, y, tolerance, blocks, append); result > 0) return result;
  }
  return 0;
}

int CJwwDoc::PickDimensionAtPoint(CHitList& hits, double x, double y, double tolerance, bool append) {
  for (const std::uint32_t p : PickCandidatesAt(x, y, tolerance)) {
    CData& e = *entities[p];
    if (dynamic_cast<CDataSunpou*>(&e) == nullptr || !IsEditable(*this, e)) continue;
    if (const int result = e.HitTestTakeoff(hits, x, y, tolerance, blocks, append); result > 0) return result;
  }
  return 0;
}

// Only editable lines and arcs on unprotected layers take part, as in every
// other pick: a hidden or protected line is never selected here.
int CJwwDoc::SelectLineAtPoint(CHitList& hits, double x, double y, double tolerance, bool append) {
  const PickIndex& index = CurrentPickIndex();
  std::vector<std::uint32_t> candidates;
  index.Query(x, y, tolerance, candidates);
  // Lines and arcs that are not candidates would miss and be deselected by
  // their own test; that is done for those before the hit (or for all when
  // nothing hits).  Only selected ones change, so the walk ends as soon as
  // no flag of the program is set.  When no flag changed since the last
  // call, the entities it left selected are all there are (it knew them
  // all when their number was the program's count), and only those are
  // looked at.
  const std::vector<std::uint32_t>& lines = index.LineAndArcPositions();
  auto line = lines.begin();
  LinePick& known = lastLinePick_;
  bool knowAll = SelectedFlag::Changes() == known.changes &&
                 static_cast<std::uint64_t>(SelectedFlag::NonZero()) == known.positions.size();
  for (std::size_t i = 0; knowAll && i < known.positions.size(); ++i)
    knowAll = known.positions[i] < entities.size() && entities[known.positions[i]].get() == known.entities[i] &&
              known.entities[i]->selected != 0;
  if (knowAll) {
    line = lines.end();
  } else {
    known.positions.clear();
    known.entities.clear();
  }
  std::size_t next = 0;  // the first known position not yet passed
  auto deselectLinesBefore = [&](std::uint64_t end) {
    for (; next < known.positions.size() && known.positions[next] < end; ++next) {
      CData& e = *entities[known.positions[next]];
      if (std::binary_search(lines.begin(), lines.end(), known.positions[next]) && IsPickable(*this, e))
        e.selected = 0;
    }
    for (; line != lines.end() && *line < end && SelectedFlag::NonZero() != 0; ++line) {
      CData& e = *entities[*line];
      if (e.selected != 0 && IsPickable(*this, e)) e.selected = 0;
    }
  };
  // Keeps the known entities still selected and the hit; they are all
  // there are when the program's count says so.
  auto remember = [&](std::uint64_t hit) {
    LinePick left;
    for (std::size_t i = 0; i < known.positions.size(); ++i)
      if (known.positions[i] != hit && known.entities[i]->selected != 0) {
        left.positions.push_back(known.positions[i]);
        left.entities.push_back(known.entities[i]);
      }
    if (hit < entities.size()) {
      const auto at = std::lower_bound(left.positions.begin(), left.positions.end(), hit) - left.positions.begin();
      left.positions.insert(left.positions.begin() + at, hit);
      left.entities.insert(left.entities.begin() + at, entities[hit].get());
    }
    // After a walk, the selected lines past the hit are looked up once, so
    // that the next call knows them all.
    constexpr std::size_t kMostKnown = 4096;
    for (; line != lines.end() && static_cast<std::uint64_t>(SelectedFlag::NonZero()) > left.positions.size() &&
           left.positions.size() <= kMostKnown;
         ++line) {
      if (*line == hit || entities[*line]->selected == 0) continue;
      left.positions.push_back(*line);
      left.entities.push_back(entities[*line].get());
    }
    if (static_cast<std::uint64_t>(SelectedFlag::NonZero()) == left.positions.size() &&
        left.positions.size() <= kMostKnown && std::is_sorted(left.positions.begin(), left.positions.end())) {
      left.changes = SelectedFlag::Changes();
    }
    known = std::move(left);
  };
  for (const std::uint32_t p : candidates) {
    deselectLinesBefore(p);
    if (next < known.positions.size() && known.positions[next] == p) ++next;  // the candidate decides for itself
    if (line != lines.end() && *line == p) ++line;
    CData& e = *entities[p];
    if (!IsPickable(*this, e)) continue;
    if (const int result = e.SelectAtPoint(hits, x, y, tolerance, blocks, append); result > 0) {
      remember(p);
      return result;
    }
  }
  deselectLinesBefore(entities.size());
  remember(entities.size());
  ReportNoHit();
  return 0;
}

int CJwwDoc::CollectHitsAtPoint(int keyFlags, CHitList& hits, double x, double y, double tolerance, bool backwards) {
  try {
    std::vector<std::uint32_t> candidates = PickCandidatesAt(x, y, tolerance);
    if (backwards) std::reverse(candidates.begin(), candidates.end());
    for (const std::uint32_t p : candidates) {
      CData& e = *entities[p];
      if (IsPickable(*this, e)) e.HitTest(keyFlags, hits, x, y, tolerance, blocks, true);
    }
  } catch (...) {
    // A failure ends the collection; what was appended stays for the caller.
    return 0;
  }
  return static_cast<int>(hits.size());
}

int CJwwDoc::CollectDimensionHitsInRange(CHitList& hits, double x, double y, double tolerance,
                                         std::uint32_t lowestCode, std::uint32_t highestCode) {
  try {
    for (const std::uint32_t p : PickCandidatesAt(x, y, tolerance)) {
      auto* dimension = dynamic_cast<CDataSunpou*>(entities[p].get());
      if (dimension == nullptr) continue;
      const std::uint32_t code = dimension->line.curveNumber;
      if (code < lowestCode || code > highestCode) continue;
      dimension->HitTestTakeoff(hits, x, y, tolerance, blocks, true);
    }
  } catch (...) {
    return 0;
  }
  return static_cast<int>(hits.size());
}

// --- whole-drawing selection ---------------------------------------------------------

void CJwwDoc::SelectAll(int value) {
  if (entities.empty()) return;
  // Protection is not consulted: select all reaches protected layers.
  for (const auto& e : entities) e->SetSelected(IsEditable(*this, *e) ? value : 0);
  for (const auto& definition : blocks) definition->SetSelected(value);
}

void CJwwDoc::DeselectUneditable() {
  for (const auto& e : entities)
    if (!IsEditable(*this, *e)) e->SetSelected(0);
}

int CJwwDoc::SelectBlocksByNumber(std::uint32_t number, int value, int keepOthers) {
  int sum = 0;
  for (const auto& e : entities)
    if (IsPickable(*this, *e)) sum += e->SelectBlocksByNumber(number, value, keepOthers, true);
  return sum;
}

int CJwwDoc::SelectDimensionsByCode(std::uint32_t textCode, std::uint32_t lineCode, int value, int enable) {
  int sum = 0;
  for (const auto& e : entities)
    if (IsEditable(*this, *e)) sum += e->SelectDimensionByCode(textCode, lineCode, value, enable);
  return sum;
}

int CJwwDoc::SelectAllDimensions(std::int32_t code, int value, int enable) {
  int sum = 0;
  for (const auto& e : entities)
    if (IsEditable(*this, *e)) sum += e->SelectAllDimensions(code, value, enable);
  return sum;
}
