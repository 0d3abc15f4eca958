// Document operations of the file commands: the block purge, the
// attribute-tag conversion of drawings of earlier generations and the
// relative image paths.

#include <string>
#include <string_view>
#include <typeinfo>

#include "model/BlockNumbers.h"
#include "model/CDataMoji.h"
#include "model/CDataSunpou.h"
#include "model/CJwwDoc.h"
#include "model/ImageText.h"

namespace {

/// The first sub-item colour number; items are numbered per place from it.
constexpr std::uint32_t kFirstSubItemCode = 142;
/// Places of the sub-item table and items per place of each generation.
constexpr std::uint32_t kSubItemPlaces = 8;
constexpr std::uint32_t kCurrentItemsPerPlace = 45;
constexpr std::uint32_t kThirdGenerationItemsPerPlace = 43;
/// A fourth-generation drawing is converted only from a table smaller
/// than the current one.
constexpr int kCurrentSubItemRows = static_cast<int>(kSubItemPlaces * kCurrentItemsPerPlace);

constexpr std::string_view kTag3 = "<VESKAR3>";
constexpr std::string_view kTag4 = "<VESKAR4>";
constexpr std::string_view kTag5 = "<VESKAR5>";

/// Embedded pictures live in the drawing's image folder under this prefix.
constexpr std::string_view kEmbeddedImagePrefix = "%temp%";

/// Moves every sub-item code of the old layout (`oldItems` items per place)
/// to the same place and item of the current one.
void RespreadSubItemCodes(EntityList& entities, std::uint32_t oldItems) {
  for (const auto& entity : entities) {
    if (const CData& e = *entity; typeid(e) != typeid(CDataSunpou)) continue;
    std::uint32_t& code = static_cast<CDataSunpou&>(*entity).text.curveNumber;
    // Codes below the table or beyond the old layout (the packed wiring
    // codes) are not sub-items and keep their value.
    if (code < kFirstSubItemCode) continue;
    const std::uint32_t v = code - kFirstSubItemCode;
    if (v >= kSubItemPlaces * oldItems) continue;
    code = v % oldItems + v / oldItems * kCurrentItemsPerPlace + kFirstSubItemCode;
  }
}

}  // namespace

void CJwwDoc::PurgeUnusedBlocks() { ::PurgeUnusedBlocks(entities, blocks); }

int CJwwDoc::ConvertAttributeTags(int subItemRows) {
  const std::string_view tag = std::string_view(Memo).substr(0, kTag4.size());
  if (tag == kTag4 && subItemRows < kCurrentSubItemRows) {
    // A table of fewer than 8 rows has no item per place to convert from.
    if (subItemRows < static_cast<int>(kSubItemPlaces)) return 0;
    Memo.replace(0, kTag4.size(), kTag5);  // the tag only: the author's text after the table stays
    RespreadSubItemCodes(entities, static_cast<std::uint32_t>(subItemRows) / kSubItemPlaces);
    return 1;
  }
  if (tag == kTag3) {
    Memo.replace(0, kTag3.size(), kTag4);
    RespreadSubItemCodes(entities, kThirdGenerationItemsPerPlace);
    return 1;
  }
  return 0;
}

int CJwwDoc::StripImageTextFolders() {
  int changed = 0;
  for (const auto& entity : entities) {
    if (const CData& e = *entity; typeid(e) != typeid(CDataMoji)) continue;
    auto& text = static_cast<CDataMoji&>(*entity);
    std::string folder, path;
    std::array<double, 8> values{};
    if (!ParseImageText(text.text, folder, path, values) || folder.empty()) continue;
    if (path.starts_with(kEmbeddedImagePrefix)) continue;
    // Only the leading folder goes: the same characters later in the file
    // name or the numbers stay.
    const std::size_t at = kImageTextPrefix.size();
    if (text.text.compare(at, folder.size(), folder) != 0) continue;
    text.text.erase(at, folder.size());
    text.ParseImage();
    ++changed;
  }
  return changed;
}
