/*
 * Moves the dimensions of a drawing to the numbers of a merged pen table. ApplyPenMerge builds one
 * map from old number to renumbering, and RestyleList walks the entity list and each block
 * definition with it, handing every dimension it meets to Restyle. DroppedPenNotice only words the
 * entries that found no place.
 */
#include "document/PenTableMerge.h"

#include <typeinfo>
#include <unordered_map>

#include "catalog/PenNameWidthNoKikai.h"
#include "geometry/util/Messages.h"
#include "model/CDataList.h"
#include "model/CDataSunpou.h"
#include "model/CJwwDoc.h"

namespace {

using RenumberMap = std::unordered_map<std::uint32_t, const CPenRenumbering*>;

bool Restyle(CDataSunpou& dimension, const RenumberMap& map) {
  // One lookup with the number held before the change: with 3 → 7 and 7 → 9, a dimension numbered
  // 3 ends at 7 and is not carried on to 9.
  const auto found = map.find(dimension.line.curveNumber);
  if (found == map.end()) return false;
  const CPenRenumbering& r = *found->second;
  // A dimension that already has all three values is not counted as changed.
  if (dimension.line.curveNumber == r.newNo && dimension.line.penWidth == r.entry.Width &&
      dimension.text.penColour == r.entry.ColorNo)
    return false;
  dimension.line.curveNumber = r.newNo;
  dimension.line.penWidth = r.entry.Width;
  dimension.text.penColour = r.entry.ColorNo;
  return true;
}

/// Visits the members of a definition itself, never the definitions its
/// insertions show, so every dimension is met once and a definition that
/// refers to itself cannot loop; definitions nested as members are bounded
/// by the archive reader.
int RestyleList(EntityList& list, const RenumberMap& map) {
  int changed = 0;
  for (const auto& entity : list) {
    const CData& shown = *entity;
    const std::type_info& type = typeid(shown);
    // typeid matches the exact class, which is what makes the static_cast valid; objects of
    // derived classes are passed over.
    if (type == typeid(CDataSunpou)) {
      changed += Restyle(static_cast<CDataSunpou&>(*entity), map) ? 1 : 0;
    } else if (type == typeid(CDataList)) {
      changed += RestyleList(static_cast<CDataList&>(*entity).members, map);
    }
  }
  return changed;
}

}  // namespace

int ApplyPenMerge(CJwwDoc& doc, const CPenMergeResult& merge) {
  RenumberMap map;
  // The map points into `merge`, which must outlive it. emplace keeps the first entry for a key,
  // so if an old number were in both lists, the placed one would win.
  for (const CPenRenumbering& r : merge.placed) map.emplace(r.oldNo, &r);
  for (const CPenRenumbering& r : merge.joined) map.emplace(r.oldNo, &r);
  if (map.empty()) return 0;
  int changed = RestyleList(doc.entities, map);
  for (const auto& definition : doc.blocks) changed += RestyleList(definition->members, map);
  return changed;
}

std::string DroppedPenNotice(const CPenMergeResult& merge) {
  if (merge.dropped.empty()) return {};
  std::string text = FormatString("図面のペン番号表のうち %zu 項目は番号が足りないため追加できませんでした。\n"
                                  "これらの番号の寸法は別の項目を表すことがあります。\n",
                                  merge.dropped.size());
  for (const CPenRenumbering& r : merge.dropped) text += FormatString("[%u] %s\n", r.oldNo, r.entry.Name.c_str());
  return text;
}
