// The document loops of the summary queries: every entity of the entity
// list, whatever its layer state, from head to tail; callers restrict a
// query to one layer through its group and layer arguments.

#include "geometry/GeoRecords.h"
#include "model/BlockNumbers.h"
#include "model/CData.h"
#include "model/CDataSunpou.h"
#include "model/CJwwDoc.h"

namespace {

// Calls `ask` once per entity in list order and adds up the returned ints, so answers of 2, 0 and
// 3 give 5 and an empty list gives 0. The collected values travel through whatever the lambda
// captured by reference; the sum is only what the entities report.
template <class Ask>
int SumOver(const EntityList& entities, const BlockList& blocks, Ask ask) {
  // Has to be a named local: it then lasts until the sum is returned, while an unnamed temporary
  // would be destroyed before the first entity is asked.
  const BlockLookupScope lookup(blocks);
  int sum = 0;
  for (const auto& e : entities) sum += ask(*e);
  return sum;
}

}  // namespace

// With no count to return, this walks the list itself instead of going through `SumOver`, and so
// opens no lookup scope. The pointers gathered are raw and own nothing: use them before
// `DeleteSelection` or a read through `Serialize` destroys entities.
void CJwwDoc::CollectFlaggedTexts(int groupNo, int layerNo, std::uint16_t mask,
                                  std::vector<const CDataMoji*>& texts) const {
  for (const auto& e : entities) e->CollectFlaggedTexts(groupNo, layerNo, mask, texts, blocks);
}

// `names` is not cleared here, so entries from an earlier call are still present when the first
// entity is asked. The result is the sum of the entities' answers, not the size of the list.
int CJwwDoc::CollectFontNames(std::vector<std::string>& names) const {
  return SumOver(entities, blocks, [&](const CData& e) { return e.CollectFontNames(names, blocks); });
}

int CJwwDoc::CollectTexts(std::vector<std::string>& texts) const {
  return SumOver(entities, blocks, [&](const CData& e) { return e.CollectTexts(texts, blocks); });
}

// Both lists are handed to each entity in the same call, so one pass over the drawing serves
// folders and paths together.
int CJwwDoc::CollectImagePaths(std::vector<std::string>& folders, std::vector<std::string>& paths) const {
  return SumOver(entities, blocks, [&](const CData& e) { return e.CollectImagePaths(folders, paths, blocks); });
}

int CJwwDoc::CollectDimensionTexts(int groupNo, int layerNo, std::uint32_t textCode, std::uint32_t lineCode,
                                   std::vector<std::string>& texts) const {
  return SumOver(entities, blocks, [&](const CData& e) {
    return e.CollectDimensionTexts(groupNo, layerNo, textCode, lineCode, texts, blocks);
  });
}

int CJwwDoc::CollectDimensionTextsBySubcode(int groupNo, int layerNo, std::uint32_t textCode, std::uint32_t lineCode,
                                            std::uint32_t pointCode, std::vector<std::string>& texts) const {
  return SumOver(entities, blocks, [&](const CData& e) {
    return e.CollectDimensionTextsBySubcode(groupNo, layerNo, textCode, lineCode, pointCode, texts, blocks);
  });
}

int CJwwDoc::CollectTextCodesBySubcode(int groupNo, int layerNo, std::uint32_t lineCode, std::uint32_t pointCode,
                                       std::vector<std::uint32_t>& codes) const {
  return SumOver(entities, blocks, [&](const CData& e) {
    return e.CollectTextCodesBySubcode(groupNo, layerNo, lineCode, pointCode, codes, blocks);
  });
}

int CJwwDoc::CollectTextCodes(int groupNo, int layerNo, std::uint32_t lineCode,
                              std::vector<std::uint32_t>& codes) const {
  return SumOver(entities, blocks,
                 [&](const CData& e) { return e.CollectTextCodes(groupNo, layerNo, lineCode, codes, blocks); });
}

int CJwwDoc::CollectLineCodes(int groupNo, int layerNo, std::vector<std::uint32_t>& codes) const {
  return SumOver(entities, blocks, [&](const CData& e) { return e.CollectLineCodes(groupNo, layerNo, codes, blocks); });
}

int CJwwDoc::CollectLineWidths(int groupNo, int layerNo, std::vector<std::uint32_t>& widths) const {
  return SumOver(entities, blocks, [&](const CData& e) { return e.CollectLineWidths(groupNo, layerNo, widths, blocks); });
}

int CJwwDoc::CollectLineWidthsByColour(int groupNo, int layerNo, int lineColour,
                                       std::vector<std::uint32_t>& widths) const {
  return SumOver(entities, blocks, [&](const CData& e) {
    return e.CollectLineWidthsByColour(groupNo, layerNo, lineColour, widths, blocks);
  });
}

// As with the flagged texts, the pointers are borrowed and must not outlive the entities of the
// document.
int CJwwDoc::CollectDimensions(int groupNo, int layerNo, std::vector<const CDataSunpou*>& dimensions) const {
  return SumOver(entities, blocks,
                 [&](const CData& e) { return e.CollectDimensions(groupNo, layerNo, dimensions, blocks); });
}

// The code bounds are passed on as given; unlike the corners of the rectangle picks, they are not
// put in order first.
int CJwwDoc::CollectCodePairs(int groupNo, int layerNo, std::uint32_t lowestCode, std::uint32_t highestCode,
                              std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs) const {
  return SumOver(entities, blocks, [&](const CData& e) {
    return e.CollectCodePairs(groupNo, layerNo, lowestCode, highestCode, pairs, blocks);
  });
}

int CJwwDoc::CollectCodesInRange(int groupNo, int layerNo, std::uint32_t lowestCode, std::uint32_t highestCode,
                                 std::vector<std::uint32_t>& codes, std::vector<std::uint32_t>& pointCodes) const {
  return SumOver(entities, blocks, [&](const CData& e) {
    return e.CollectCodesInRange(groupNo, layerNo, lowestCode, highestCode, codes, pointCodes, blocks);
  });
}

// `counter` is one variable shared by all the calls: what one entity leaves in it is what the next
// one finds. It is not reset here, so the caller sets its starting value, and it is separate from
// the returned sum.
int CJwwDoc::CountBlockInstances(int groupNo, int layerNo, const std::string& blockName, int& counter) const {
  return SumOver(entities, blocks, [&](const CData& e) {
    return e.CountBlockInstances(groupNo, layerNo, blockName, counter, blocks);
  });
}

// Entities get no block list here, nor a group or layer to restrict the walk.
void CJwwDoc::CollectSegments(std::vector<CGeoLine>& segments) const {
  for (const auto& e : entities) e->CollectSegments(segments);
}

// The loop does not look at `selected` itself; each entity is asked and decides what it adds.
void CJwwDoc::CollectSelectedSegments(std::vector<CGeoLine>& segments) const {
  for (const auto& e : entities) e->CollectSelectedSegments(segments);
}
