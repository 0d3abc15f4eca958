/*
 * Turns a drawing's block definitions into text for a paged list and a list of used blocks. The
 * pages copy numbers and names into a map at construction; labels and rename texts come from that
 * copy, while HasBlock also asks the drawing. Rename writes to both, so they stay in step.
 */
#include "document/BlockLists.h"

#include <algorithm>
#include <set>

#include "geometry/util/Messages.h"
#include "model/CData.h"
#include "model/CDataBlock.h"
#include "model/CDataList.h"
#include "model/CJwwDoc.h"

const char* const kSummaryBlockMarker = "@@SfigorgFlag@@";

std::string ShownBlockName(const std::string& name) {
  const std::size_t at = name.find(kSummaryBlockMarker);
  return at == std::string::npos ? name : name.substr(0, at);
}

BlockThumbnailPages::BlockThumbnailPages(CJwwDoc* doc) : doc_(doc) {
  if (!doc) return;
  for (const auto& definition : doc->blocks) map_[static_cast<int>(definition->blockNumber)] = definition->name;
  const int count = static_cast<int>(doc->blocks.size());
  // Rounds up: 16 definitions give (16 + 15) / 16 = 1 page and 17 give 2; none would give 0, which
  // max lifts to 1.
  pages_ = std::max(1, (count + kPerPage - 1) / kPerPage);
}

void BlockThumbnailPages::NextPage() { page_ = page_ >= pages_ ? 1 : page_ + 1; }

void BlockThumbnailPages::PreviousPage() { page_ = page_ <= 1 ? pages_ : page_ - 1; }

bool BlockThumbnailPages::HasBlock(int k) const {
  return doc_ && k >= 0 && k < kPerPage && NumberAt(k) < static_cast<int>(doc_->blocks.size());
}

std::optional<std::string> BlockThumbnailPages::Label(int k) const {
  const auto found = map_.find(NumberAt(k));
  // The range test matters even after a hit: on page 1, k = 16 would find block 16, which belongs
  // to page 2.
  if (k < 0 || k >= kPerPage || found == map_.end()) return std::nullopt;
  return FormatString("[%d] %s", found->first, ShownBlockName(found->second).c_str());
}

std::optional<int> BlockThumbnailPages::Choose(int k) const {
  if (!HasBlock(k)) return std::nullopt;
  return NumberAt(k);
}

std::optional<std::string> BlockThumbnailPages::RenameText(int k) const {
  const auto found = map_.find(NumberAt(k));
  if (!doc_ || k < 0 || k >= kPerPage || found == map_.end()) return std::nullopt;
  return ShownBlockName(found->second);
}

bool BlockThumbnailPages::Rename(int k, const std::string& typed) {
  const auto found = map_.find(NumberAt(k));
  if (!doc_ || k < 0 || k >= kPerPage || found == map_.end()) return false;
  const std::size_t at = found->second.find(kSummaryBlockMarker);
  const std::string name = at == std::string::npos ? typed : typed + found->second.substr(at);
  for (const auto& definition : doc_->blocks) {
    // Full stored names are compared, marker tail included, so names that look alike may coexist
    // when their tails differ. Nothing is written yet, so a refusal leaves drawing and map
    // unchanged.
    if (definition->name == name) {
      MessagePrintf("%s", "同名があり、変更できませんでした！");
      return false;
    }
  }
  for (const auto& definition : doc_->blocks)
    if (static_cast<int>(definition->blockNumber) == found->first) definition->name = name;
  found->second = name;
  return true;
}

std::vector<UsedBlockRow> UsedBlockRows(const CJwwDoc* doc) {
  std::vector<UsedBlockRow> rows;
  if (!doc || doc->blocks.empty()) return rows;
  std::set<std::uint32_t> used;
  // Only insertions directly in the entity list count; those nested inside block definitions are
  // not looked at.
  for (const auto& entity : doc->entities)
    if (const auto* insertion = dynamic_cast<const CDataBlock*>(entity.get())) used.insert(insertion->blockNumber);
  for (const auto& definition : doc->blocks) {
    if (!used.contains(definition->blockNumber)) continue;
    rows.push_back({std::to_string(rows.size() + 1), ShownBlockName(definition->name),
                    std::to_string(definition->drawCounter), definition->blockNumber});
  }
  return rows;
}
