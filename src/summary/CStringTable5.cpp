/*
 * Builds a row of five texts, keyed by the first three and ordered by two codes.
 */
#include "summary/CStringTable5.h"

#include <tuple>

CStringTable5::CStringTable5(std::string text1, std::string text2, std::string text3, std::string text4, std::string text5,
                 double value, std::uint32_t firstCode, std::uint32_t secondCode)
    : Texts{std::move(text1), std::move(text2), std::move(text3), std::move(text4), std::move(text5)},
      Value(value),
      FirstCode(firstCode),
      SecondCode(secondCode) {
  Key = Texts[0] + Texts[1] + Texts[2];
}

bool CStringTable5::operator<(const CStringTable5& other) const {
  const auto mine = std::tie(FirstCode, SecondCode);
  const auto theirs = std::tie(other.FirstCode, other.SecondCode);
  // SecondCode decides only between equal FirstCode values: (1, 9) precedes (2, 0), unless this
  // row's Descending is non-zero.
  return Descending == 0 ? mine < theirs : theirs < mine;
}
