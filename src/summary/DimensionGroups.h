#pragma once
/// The takeoff dimensions of one layer grouped by their codes, in one pass
/// over the entity list, in the order the document's code queries give:
/// line codes (or line and point code pairs) in the order they first
/// occur, within each the text codes in the order they first occur, and
/// the dimension texts of each group in entity-list order.  Dimensions
/// inside block definitions of the entity list count as the queries count
/// them; insertions do not.

#include <cstdint>
#include <string>
#include <vector>

#include "model/EntityTypes.h"
#include "model/TakeoffCodes.h"

struct DimensionTextGroup {
  std::uint32_t textCode = 0;
  std::vector<std::string> texts;
};

struct DimensionCodeGroup {
  std::uint32_t lineCode = 0;
  std::uint32_t pointCode = 0;
  std::vector<DimensionTextGroup> textGroups;
};

struct DimensionGroupQuery {
  int group = 0;
  int layer = 0;
  /// The dimensions taken: those of this bar's family.
  SunpouGroupCode::SummaryFamily family = SunpouGroupCode::SummaryFamily::None;
  /// Group by line and point code (duct bar) instead of line code only.
  bool byPointCode = false;
};

std::vector<DimensionCodeGroup> CollectDimensionGroups(const EntityList& entities, const DimensionGroupQuery& query);
