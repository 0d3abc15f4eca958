// Queries of texts, fonts, takeoff codes, dimensions, block counts and segments for the summaries.

#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"

void CData::CollectFlaggedTexts(int /*groupNo*/, int /*layerNo*/, std::uint16_t /*mask*/,
                                std::vector<CDataMoji*>& /*texts*/, const BlockList& /*blocks*/) {}
int CData::CollectFontNames(std::vector<std::string>& /*names*/, const BlockList& /*blocks*/) const { return 0; }
int CData::CollectTexts(std::vector<std::string>& /*texts*/, const BlockList& /*blocks*/) const { return 0; }
int CData::CollectImagePaths(std::vector<std::string>& /*folders*/, std::vector<std::string>& /*paths*/,
                             const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectDimensionTexts(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*textCode*/,
                                 std::uint32_t /*lineCode*/, std::vector<std::string>& /*texts*/,
                                 const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectDimensionTextsBySubcode(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*textCode*/,
                                          std::uint32_t /*lineCode*/, std::uint32_t /*pointCode*/,
                                          std::vector<std::string>& /*texts*/, const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectTextCodesBySubcode(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*lineCode*/,
                                     std::uint32_t /*pointCode*/, std::vector<std::uint32_t>& /*codes*/,
                                     const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectTextCodes(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*lineCode*/,
                            std::vector<std::uint32_t>& /*codes*/, const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectLineCodes(int /*groupNo*/, int /*layerNo*/, std::vector<std::uint32_t>& /*codes*/,
                            const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectLineWidths(int /*groupNo*/, int /*layerNo*/, std::vector<std::uint32_t>& /*widths*/,
                             const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectLineWidthsByColour(int /*groupNo*/, int /*layerNo*/, int /*lineColour*/,
                                     std::vector<std::uint32_t>& /*widths*/, const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectDimensions(int /*groupNo*/, int /*layerNo*/, std::vector<CDataSunpou>& /*dimensions*/,
                             const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectCodePairs(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*lowestCode*/,
                            std::uint32_t /*highestCode*/,
                            std::vector<std::pair<std::uint32_t, std::uint32_t>>& /*pairs*/,
                            const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectCodesInRange(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*lowestCode*/,
                               std::uint32_t /*highestCode*/, std::vector<std::uint32_t>& /*codes*/,
                               std::vector<std::uint32_t>& /*pointCodes*/, const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CountBlockInstances(int /*groupNo*/, int /*layerNo*/, const std::string& /*blockName*/, int& /*counter*/,
                               const BlockList& /*blocks*/) const {
  return 0;
}
void CData::CollectSegments(std::vector<CGeoLine>& /*segments*/) const {}
void CData::CollectSelectedSegments(std::vector<CGeoLine>& /*segments*/) const {}

void CDataSen::CollectSegments(std::vector<CGeoLine>& /*segments*/) const {}
void CDataSen::CollectSelectedSegments(std::vector<CGeoLine>& /*segments*/) const {}

void CDataEnko::CollectSegments(std::vector<CGeoLine>& /*segments*/) const {}
void CDataEnko::CollectSelectedSegments(std::vector<CGeoLine>& /*segments*/) const {}

void CDataMoji::CollectFlaggedTexts(int /*groupNo*/, int /*layerNo*/, std::uint16_t /*mask*/,
                                    std::vector<CDataMoji*>& /*texts*/, const BlockList& /*blocks*/) {}
int CDataMoji::CollectFontNames(std::vector<std::string>& /*names*/, const BlockList& /*blocks*/) const { return 0; }
int CDataMoji::CollectTexts(std::vector<std::string>& /*texts*/, const BlockList& /*blocks*/) const { return 0; }
int CDataMoji::CollectImagePaths(std::vector<std::string>& /*folders*/, std::vector<std::string>& /*paths*/,
                                 const BlockList& /*blocks*/) const {
  return 0;
}

int CDataSunpou::CollectFontNames(std::vector<std::string>& /*names*/, const BlockList& /*blocks*/) const { return 0; }
int CDataSunpou::CollectDimensionTexts(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*textCode*/,
                                       std::uint32_t /*lineCode*/, std::vector<std::string>& /*texts*/,
                                       const BlockList& /*blocks*/) const {
  return 0;
}
int CDataSunpou::CollectDimensionTextsBySubcode(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*textCode*/,
                                                std::uint32_t /*lineCode*/, std::uint32_t /*pointCode*/,
                                                std::vector<std::string>& /*texts*/,
                                                const BlockList& /*blocks*/) const {
  return 0;
}
int CDataSunpou::CollectTextCodesBySubcode(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*lineCode*/,
                                           std::uint32_t /*pointCode*/, std::vector<std::uint32_t>& /*codes*/,
                                           const BlockList& /*blocks*/) const {
  return 0;
}
int CDataSunpou::CollectTextCodes(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*lineCode*/,
                                  std::vector<std::uint32_t>& /*codes*/, const BlockList& /*blocks*/) const {
  return 0;
}
int CDataSunpou::CollectLineCodes(int /*groupNo*/, int /*layerNo*/, std::vector<std::uint32_t>& /*codes*/,
                                  const BlockList& /*blocks*/) const {
  return 0;
}
int CDataSunpou::CollectLineWidths(int /*groupNo*/, int /*layerNo*/, std::vector<std::uint32_t>& /*widths*/,
                                   const BlockList& /*blocks*/) const {
  return 0;
}
int CDataSunpou::CollectLineWidthsByColour(int /*groupNo*/, int /*layerNo*/, int /*lineColour*/,
                                           std::vector<std::uint32_t>& /*widths*/, const BlockList& /*blocks*/) const {
  return 0;
}
int CDataSunpou::CollectDimensions(int /*groupNo*/, int /*layerNo*/, std::vector<CDataSunpou>& /*dimensions*/,
                                   const BlockList& /*blocks*/) const {
  return 0;
}
int CDataSunpou::CollectCodePairs(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*lowestCode*/,
                                  std::uint32_t /*highestCode*/,
                                  std::vector<std::pair<std::uint32_t, std::uint32_t>>& /*pairs*/,
                                  const BlockList& /*blocks*/) const {
  return 0;
}
int CDataSunpou::CollectCodesInRange(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*lowestCode*/,
                                     std::uint32_t /*highestCode*/, std::vector<std::uint32_t>& /*codes*/,
                                     std::vector<std::uint32_t>& /*pointCodes*/, const BlockList& /*blocks*/) const {
  return 0;
}

int CDataBlock::CollectDimensions(int /*groupNo*/, int /*layerNo*/, std::vector<CDataSunpou>& /*dimensions*/,
                                  const BlockList& /*blocks*/) const {
  return 0;
}
int CDataBlock::CountBlockInstances(int /*groupNo*/, int /*layerNo*/, const std::string& /*blockName*/,
                                    int& /*counter*/, const BlockList& /*blocks*/) const {
  return 0;
}

int CDataList::CollectFontNames(std::vector<std::string>& /*names*/, const BlockList& /*blocks*/) const { return 0; }
int CDataList::CollectTexts(std::vector<std::string>& /*texts*/, const BlockList& /*blocks*/) const { return 0; }
int CDataList::CollectImagePaths(std::vector<std::string>& /*folders*/, std::vector<std::string>& /*paths*/,
                                 const BlockList& /*blocks*/) const {
  return 0;
}
int CDataList::CollectDimensionTexts(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*textCode*/,
                                     std::uint32_t /*lineCode*/, std::vector<std::string>& /*texts*/,
                                     const BlockList& /*blocks*/) const {
  return 0;
}
int CDataList::CollectDimensionTextsBySubcode(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*textCode*/,
                                              std::uint32_t /*lineCode*/, std::uint32_t /*pointCode*/,
                                              std::vector<std::string>& /*texts*/, const BlockList& /*blocks*/) const {
  return 0;
}
int CDataList::CollectTextCodesBySubcode(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*lineCode*/,
                                         std::uint32_t /*pointCode*/, std::vector<std::uint32_t>& /*codes*/,
                                         const BlockList& /*blocks*/) const {
  return 0;
}
int CDataList::CollectTextCodes(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*lineCode*/,
                                std::vector<std::uint32_t>& /*codes*/, const BlockList& /*blocks*/) const {
  return 0;
}
int CDataList::CollectLineCodes(int /*groupNo*/, int /*layerNo*/, std::vector<std::uint32_t>& /*codes*/,
                                const BlockList& /*blocks*/) const {
  return 0;
}
int CDataList::CollectLineWidths(int /*groupNo*/, int /*layerNo*/, std::vector<std::uint32_t>& /*widths*/,
                                 const BlockList& /*blocks*/) const {
  return 0;
}
int CDataList::CollectLineWidthsByColour(int /*groupNo*/, int /*layerNo*/, int /*lineColour*/,
                                         std::vector<std::uint32_t>& /*widths*/, const BlockList& /*blocks*/) const {
  return 0;
}
int CDataList::CollectDimensions(int /*groupNo*/, int /*layerNo*/, std::vector<CDataSunpou>& /*dimensions*/,
                                 const BlockList& /*blocks*/) const {
  return 0;
}
int CDataList::CollectCodePairs(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*lowestCode*/,
                                std::uint32_t /*highestCode*/,
                                std::vector<std::pair<std::uint32_t, std::uint32_t>>& /*pairs*/,
                                const BlockList& /*blocks*/) const {
  return 0;
}
int CDataList::CollectCodesInRange(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*lowestCode*/,
                                   std::uint32_t /*highestCode*/, std::vector<std::uint32_t>& /*codes*/,
                                   std::vector<std::uint32_t>& /*pointCodes*/, const BlockList& /*blocks*/) const {
  return 0;
}
int CDataList::CountBlockInstances(int /*groupNo*/, int /*layerNo*/, const std::string& /*blockName*/, int& /*counter*/,
                                   const BlockList& /*blocks*/) const {
  return 0;
}
