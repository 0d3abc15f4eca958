// Per-entity text operations: prefixes, image texts, conversion, spacing, fonts, replacement, sizes and block numbers.

#include "model/CDataBlock.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSunpou.h"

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

int CDataMoji::CollectTextsByPrefix(std::string_view /*prefix*/, std::vector<std::string>& /*plainTexts*/,
                                    std::vector<std::string>& /*imageTexts*/) {
  return 0;
}
int CDataMoji::ResizeImageText(std::string_view /*match*/, const std::string& /*newImagePath*/, double /*width*/,
                               double /*height*/) {
  return 0;
}
int CDataMoji::RefreshImageText(std::string_view /*prefix*/) { return 0; }
int CDataMoji::ConvertCharacters(int /*mode*/, const std::vector<std::string>& /*exceptions*/,
                                 const BlockList& /*blocks*/) {
  return 0;
}
int CDataMoji::SetTextSpacing(double /*newSpacing*/, const BlockList& /*blocks*/) { return 0; }
int CDataMoji::ReplaceFont(const std::string& /*newFontName*/, const std::vector<std::string>& /*keepFonts*/,
                           const BlockList& /*blocks*/) {
  return 0;
}
int CDataMoji::ReplaceWholeText(const std::vector<std::string>& /*searchTexts*/, const std::string& /*replacement*/) {
  return 0;
}
int CDataMoji::ReplaceSubstring(const std::string& /*searchText*/, const std::string& /*replacement*/) { return 0; }
int CDataMoji::ResizeText(double /*deltaSizeX*/, double /*deltaSizeY*/, double /*deltaSpacing*/) { return 0; }

int CDataSunpou::ConvertCharacters(int /*mode*/, const std::vector<std::string>& /*exceptions*/,
                                   const BlockList& /*blocks*/) {
  return 0;
}
int CDataSunpou::SetTextSpacing(double /*newSpacing*/, const BlockList& /*blocks*/) { return 0; }
int CDataSunpou::ReplaceFont(const std::string& /*newFontName*/, const std::vector<std::string>& /*keepFonts*/,
                             const BlockList& /*blocks*/) {
  return 0;
}
int CDataSunpou::ReplaceWholeText(const std::vector<std::string>& /*searchTexts*/, const std::string& /*replacement*/) {
  return 0;
}
int CDataSunpou::ReplaceSubstring(const std::string& /*searchText*/, const std::string& /*replacement*/) { return 0; }
int CDataSunpou::ResizeText(double /*deltaSizeX*/, double /*deltaSizeY*/, double /*deltaSpacing*/) { return 0; }

int CDataBlock::ChangeBlockNumber(std::uint32_t /*number*/, const BlockList& /*blocks*/) { return 0; }

int CDataList::ConvertCharacters(int /*mode*/, const std::vector<std::string>& /*exceptions*/,
                                 const BlockList& /*blocks*/) {
  return 0;
}
int CDataList::SetTextSpacing(double /*newSpacing*/, const BlockList& /*blocks*/) { return 0; }
int CDataList::ReplaceFont(const std::string& /*newFontName*/, const std::vector<std::string>& /*keepFonts*/,
                           const BlockList& /*blocks*/) {
  return 0;
}
int CDataList::ReplaceWholeText(const std::vector<std::string>& /*searchTexts*/, const std::string& /*replacement*/) {
  return 0;
}
int CDataList::ReplaceSubstring(const std::string& /*searchText*/, const std::string& /*replacement*/) { return 0; }
