/*
 * Walks an entity list once and gathers the texts of matching dimensions into nested groups, by
 * line and point code and then by text code. Visit hands each dimension to Add, which filters it
 * and files its text; Result then moves the finished groups out, so it comes last and runs once.
 * The groups sit in vectors that keep first-seen order, while the hash maps hold only positions in
 * them.
 */
#include "summary/DimensionGroups.h"

#include <unordered_map>

#include "model/CDataList.h"
#include "model/CDataSunpou.h"
#include "model/TakeoffCodes.h"

namespace {

struct Outer {
  DimensionCodeGroup group;
  std::unordered_map<std::uint32_t, std::size_t> textIndex;
};

class Grouper {
 public:
  explicit Grouper(const DimensionGroupQuery& query) : query_(query) {}

  void Visit(const EntityList& list) {
    for (const auto& entity : list) {
      if (const auto* dimension = dynamic_cast<const CDataSunpou*>(entity.get()))
        Add(*dimension);
      else if (const auto* definition = dynamic_cast<const CDataList*>(entity.get()))
        Visit(definition->members);
    }
  }

  std::vector<DimensionCodeGroup> Result() {
    std::vector<DimensionCodeGroup> result;
    result.reserve(outers_.size());
    for (Outer& outer : outers_) result.push_back(std::move(outer.group));
    return result;
  }

 private:
  void Add(const CDataSunpou& d) {
    if (d.layerGroup != query_.group || d.layer != query_.layer) return;
    const std::uint32_t line = d.line.curveNumber;
    if (SunpouGroupCode::SummaryFamilyOf(d.flags, line) != query_.family) return;
    const std::uint32_t point = query_.byPointCode ? d.points[0].curveNumber : 0;
    const std::uint64_t key = (std::uint64_t{line} << 32) | point;
    auto [it, added] = index_.try_emplace(key, outers_.size());
    if (added) {
      outers_.emplace_back();
      outers_.back().group.lineCode = line;
      outers_.back().group.pointCode = point;
    }
    Outer& outer = outers_[it->second];
    // The size is taken before the push, so a new text code maps to the slot the next line fills.
    auto [textIt, textAdded] = outer.textIndex.try_emplace(d.text.curveNumber, outer.group.textGroups.size());
    if (textAdded) outer.group.textGroups.push_back({d.text.curveNumber, {}});
    outer.group.textGroups[textIt->second].texts.push_back(d.text.text);
  }

  const DimensionGroupQuery& query_;
  std::vector<Outer> outers_;
  std::unordered_map<std::uint64_t, std::size_t> index_;
};

}  // namespace

std::vector<DimensionCodeGroup> CollectDimensionGroups(const EntityList& entities, const DimensionGroupQuery& query) {
  Grouper grouper(query);
  grouper.Visit(entities);
  return grouper.Result();
}
