// Per-entity text operations: prefixes, image texts, conversion, spacing, fonts, replacement, sizes and block numbers.
//
// An operation that changes a text lays its box out again (width measured
// with its size and spacing, the image values of an image text read anew)
// and answers 1; one that leaves the text as it was answers 0 and touches
// nothing, so the callers take an undo step only for real changes.

#include <algorithm>
#include <utility>

#include "geometry/util/CharacterWidth.h"
#include "geometry/util/Messages.h"
#include "model/CDataBlock.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSunpou.h"
#include "model/ImageText.h"
#include "platform/Cp932.h"

namespace {

bool IsImage(const CDataMoji& t) { return t.text.starts_with(kImageTextPrefix); }

/// Lays the box out again for the text as it is now (a text's box needs no
/// block definitions).
void RelayOut(CDataMoji& t) {
  static const BlockList kNoBlocks;
  t.ComputeExtent(kNoBlocks, nullptr);
}

/// Stores the text and lays it out again; false when it is the same.
bool StoreText(CDataMoji& t, std::string newText) {
  if (newText == t.text) return false;
  t.text = std::move(newText);
  RelayOut(t);
  return true;
}

/// Whether the text is written to a file and read back as it is.
bool SurvivesCodePage(const std::string& text) { return Cp932ToUtf8(Utf8ToCp932(text)) == text; }

/// Whether the character at `pos` is the tag of a character read from a
/// duplicate code; such a character and its tag are one code.
bool DuplicateTagAt(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return false;
  return IsCp932DuplicateTag(NextUtf8CodePoint(text, pos));
}

int ReplaceWhole(CDataMoji& t, const std::vector<std::string>& searchTexts, const std::string& replacement) {
  if (std::find(searchTexts.begin(), searchTexts.end(), t.text) == searchTexts.end()) return 0;
  return StoreText(t, replacement) ? 1 : 0;
}

/// Every occurrence, left to right without overlap; an occurrence never
/// takes a character away from its duplicate-code tag.
int ReplaceSubstringIn(CDataMoji& t, const std::string& search, const std::string& replacement) {
  if (search.empty()) return 0;
  const std::string& text = t.text;
  std::string out;
  std::size_t copied = 0;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(search, from)) != std::string::npos;) {
    const std::size_t end = at + search.size();
    if (DuplicateTagAt(text, end)) {
      from = at;
      NextUtf8CodePoint(text, from);
      continue;
    }
    out.append(text, copied, at - copied);
    out += replacement;
    copied = from = end;
  }
  if (copied == 0 && from == 0) return 0;
  out.append(text, copied, std::string::npos);
  return StoreText(t, std::move(out)) ? 1 : 0;
}

/// The image box of a resized image text: the picture's aspect ratio in the
/// old box (an old height that is not positive counts as 1).
std::pair<double, double> FitImageBox(double oldWidth, double oldHeight, double width, double height) {
  if (height > width) return {oldHeight * width / height, oldHeight};
  const double fitHeight = oldWidth * height / width;
  const double limit = oldHeight > 0 ? oldHeight : 1.0;
  if (fitHeight > limit) return {limit * width / height, limit};
  return {oldWidth, fitHeight};
}

template <class Op>
int SumMembers(const EntityList& members, Op op) {
  int sum = 0;
  for (const auto& member : members) sum += op(*member);
  return sum;
}

}  // namespace

int CData::CollectTextsByPrefix(std::string_view /*prefix*/, std::vector<std::string>& /*plainTexts*/,
                                std::vector<std::string>& /*imageTexts*/) {
  return 0;
}
int CData::ResizeImageText(std::string_view /*match*/, const std::string& /*newImagePath*/, double /*width*/,
                           double /*height*/) {
  return 0;
}
int CData::RefreshImageText(std::string_view /*prefix*/) { return 0; }
int CData::ConvertCharacters(int /*mode*/, const std::vector<std::string>& /*exceptions*/,
                             const BlockList& /*blocks*/) {
  return 0;
}
int CData::SetTextSpacing(double /*newSpacing*/, const BlockList& /*blocks*/) { return 0; }
int CData::ReplaceFont(const std::string& /*newFontName*/, const std::vector<std::string>& /*keepFonts*/,
                       const BlockList& /*blocks*/) {
  return 0;
}
int CData::ReplaceWholeText(const std::vector<std::string>& /*searchTexts*/, const std::string& /*replacement*/) {
  return 0;
}
int CData::ReplaceSubstring(const std::string& /*searchText*/, const std::string& /*replacement*/) { return 0; }
int CData::ResizeText(double /*deltaSizeX*/, double /*deltaSizeY*/, double /*deltaSpacing*/) { return 0; }
int CData::ChangeBlockNumber(std::uint32_t /*number*/, const BlockList& /*blocks*/) { return 0; }

// --- texts ---------------------------------------------------------------------------------------

int CDataMoji::CollectTextsByPrefix(std::string_view prefix, std::vector<std::string>& plainTexts,
                                    std::vector<std::string>& imageTexts) {
  if (!IsImage(*this)) {
    if (!text.starts_with(prefix)) return 0;
    plainTexts.push_back(text);
    return 1;
  }
  if (!std::string_view(text).substr(kImageTextPrefix.size()).starts_with(prefix)) return 0;
  imageTexts.push_back(text);
  return 1;
}

int CDataMoji::ResizeImageText(std::string_view match, const std::string& newImagePath, double width,
                               double height) {
  if (text != match) return 0;
  std::string folder, path;
  std::array<double, 8> values{};
  if (ParseImageText(text, folder, path, values) && width > 0 && height > 0) {
    const auto [boxWidth, boxHeight] = FitImageBox(values[0], values[1], width, height);
    text = FormatString("^@BM%s,%f,%f", newImagePath.c_str(), boxWidth, boxHeight);
  } else {
    text = newImagePath;
  }
  RelayOut(*this);
  return 1;
}

int CDataMoji::RefreshImageText(std::string_view prefix) {
  if (!text.starts_with(prefix)) return 0;
  text.assign(1, ' ');
  RelayOut(*this);
  return 1;
}

int CDataMoji::ConvertCharacters(int mode, const std::vector<std::string>& exceptions, const BlockList& /*blocks*/) {
  if (IsImage(*this)) return 0;
  std::string converted;
  if (ConvertCharactersByMode(mode, text, exceptions, converted) != 1) return 0;
  // A text that would not be saved as it is shown stays as it was.
  if (!SurvivesCodePage(converted)) return 0;
  return StoreText(*this, std::move(converted)) ? 1 : 0;
}

int CDataMoji::SetTextSpacing(double newSpacing, const BlockList& /*blocks*/) {
  if (IsImage(*this) || spacing == newSpacing) return 0;
  spacing = newSpacing;
  RelayOut(*this);
  return 1;
}

int CDataMoji::ReplaceFont(const std::string& newFontName, const std::vector<std::string>& keepFonts,
                           const BlockList& /*blocks*/) {
  if (IsImage(*this) || fontName == newFontName) return 0;
  if (std::find(keepFonts.begin(), keepFonts.end(), fontName) != keepFonts.end()) return 0;
  fontName = newFontName;
  RelayOut(*this);
  return 1;
}

int CDataMoji::ReplaceWholeText(const std::vector<std::string>& searchTexts, const std::string& replacement) {
  return selected != 0 ? ReplaceWhole(*this, searchTexts, replacement) : 0;
}

int CDataMoji::ReplaceSubstring(const std::string& searchText, const std::string& replacement) {
  return selected != 0 ? ReplaceSubstringIn(*this, searchText, replacement) : 0;
}

int CDataMoji::ResizeText(double deltaSizeX, double deltaSizeY, double deltaSpacing) {
  const double newX = sizeX + deltaSizeX;
  const double newY = sizeY + deltaSizeY;
  const double newSpacing = spacing + deltaSpacing;
  if (!(newX > 0 && newY > 0 && newSpacing >= 0)) return 0;
  if (newX == sizeX && newY == sizeY && newSpacing == spacing) return 0;
  sizeX = newX;
  sizeY = newY;
  spacing = newSpacing;
  RelayOut(*this);
  return 1;
}

// --- dimensions: the call goes to the text --------------------------------------------------------

int CDataSunpou::ConvertCharacters(int mode, const std::vector<std::string>& exceptions, const BlockList& blocks) {
  return text.ConvertCharacters(mode, exceptions, blocks);
}
int CDataSunpou::SetTextSpacing(double newSpacing, const BlockList& blocks) {
  return text.SetTextSpacing(newSpacing, blocks);
}
int CDataSunpou::ReplaceFont(const std::string& newFontName, const std::vector<std::string>& keepFonts,
                             const BlockList& blocks) {
  return text.ReplaceFont(newFontName, keepFonts, blocks);
}
// The dimension's own selected flag decides, not its text's.
int CDataSunpou::ReplaceWholeText(const std::vector<std::string>& searchTexts, const std::string& replacement) {
  return selected != 0 ? ReplaceWhole(text, searchTexts, replacement) : 0;
}
int CDataSunpou::ReplaceSubstring(const std::string& searchText, const std::string& replacement) {
  return selected != 0 ? ReplaceSubstringIn(text, searchText, replacement) : 0;
}
int CDataSunpou::ResizeText(double deltaSizeX, double deltaSizeY, double deltaSpacing) {
  return text.ResizeText(deltaSizeX, deltaSizeY, deltaSpacing);
}

// --- block insertions and definitions -------------------------------------------------------------

int CDataBlock::ChangeBlockNumber(std::uint32_t number, const BlockList& blocks) {
  if (selected == 0 || number == blockNumber || number >= blocks.size()) return 0;
  blockNumber = number;
  return 1;
}

int CDataList::ConvertCharacters(int mode, const std::vector<std::string>& exceptions, const BlockList& blocks) {
  return SumMembers(members, [&](CData& e) { return e.ConvertCharacters(mode, exceptions, blocks); });
}
int CDataList::SetTextSpacing(double newSpacing, const BlockList& blocks) {
  return SumMembers(members, [&](CData& e) { return e.SetTextSpacing(newSpacing, blocks); });
}
int CDataList::ReplaceFont(const std::string& newFontName, const std::vector<std::string>& keepFonts,
                           const BlockList& blocks) {
  return SumMembers(members, [&](CData& e) { return e.ReplaceFont(newFontName, keepFonts, blocks); });
}
int CDataList::ReplaceWholeText(const std::vector<std::string>& searchTexts, const std::string& replacement) {
  return SumMembers(members, [&](CData& e) { return e.ReplaceWholeText(searchTexts, replacement); });
}
int CDataList::ReplaceSubstring(const std::string& searchText, const std::string& replacement) {
  return SumMembers(members, [&](CData& e) { return e.ReplaceSubstring(searchText, replacement); });
}
