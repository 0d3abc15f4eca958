// Selection of takeoff dimensions by their codes.

#include "model/CDataSunpou.h"

int CData::SelectDimensionByCode(std::uint32_t /*textCode*/, std::uint32_t /*lineCode*/, int /*value*/,
                                 int /*enable*/) {
  return 0;
}
int CData::SelectAllDimensions(std::int32_t /*code*/, int /*value*/, int /*enable*/) { return 0; }

int CDataSunpou::SelectDimensionByCode(std::uint32_t /*textCode*/, std::uint32_t /*lineCode*/, int /*value*/,
                                       int /*enable*/) {
  return 0;
}
int CDataSunpou::SelectAllDimensions(std::int32_t /*code*/, int /*value*/, int /*enable*/) { return 0; }
