// Selection of takeoff dimensions by their codes.

#include "model/CDataSunpou.h"

namespace {

/// Line codes match on their lowest 20 bits; the bits above are ignored.
constexpr std::uint32_t kLineCodeMask = 0xFFFFF;

}  // namespace

int CData::SelectDimensionByCode(std::uint32_t /*textCode*/, std::uint32_t /*lineCode*/, int /*value*/,
                                 int /*enable*/) {
  return 0;
}
int CData::SelectAllDimensions(std::int32_t /*code*/, int /*value*/, int /*enable*/) { return 0; }

// Every dimension counts 1, matched or not.
int CDataSunpou::SelectDimensionByCode(std::uint32_t textCode, std::uint32_t lineCode, int value, int enable) {
  if (enable != 0 && text.curveNumber == textCode && (line.curveNumber & kLineCodeMask) == (lineCode & kLineCodeMask))
    selected = value;
  return 1;
}
// Only the code -1 (every dimension) changes the flag.
int CDataSunpou::SelectAllDimensions(std::int32_t code, int value, int enable) {
  if (enable != 0 && code == -1) selected = value;
  return 1;
}
